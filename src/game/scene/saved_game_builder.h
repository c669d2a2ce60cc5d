// The title's Continue button and the question asked before a new game replaces a saved one.
#pragma once

namespace Platform {
class GameObject;
class UiRect;
}  // namespace Platform

namespace Bagwright {

struct SceneBuild;
class ButtonColumn;
class SavedGameOffer;

/// Adds Continue to the title's column of mode buttons (first, so it stands on top while it is
/// shown) and the question asked before a new game replaces a saved one.
SavedGameOffer& AddSavedGameOffer(SceneBuild& build, Platform::GameObject& title, ButtonColumn& modes);

}  // namespace Bagwright

// The title's Continue button and the question asked before a new game replaces a saved one.
#pragma once

namespace Platform {
class GameObject;
class UiRect;
}  // namespace Platform

namespace Bagwright {

struct SceneBuild;
class SavedGameOffer;

/// Adds Continue above the mode buttons (whose block has its bottom `modeBottom` above the
/// screen's and is `modeHeight` high) and the question's panel; `art` is made shorter while
/// Continue is shown.
SavedGameOffer& AddSavedGameOffer(SceneBuild& build, Platform::GameObject& title, Platform::UiRect& art,
                                  float modeBottom, float modeHeight);

}  // namespace Bagwright

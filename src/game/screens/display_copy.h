// Display copies: the screen cards the story screens show under a loot button or a holder, and
// the loot button's target graphic, which must always be a live picture so its pressed and
// disabled tints show.
#pragma once

#include "game/data/card.h"

namespace Platform {
class Button;
class GameObject;
class Graphic;
class UiRect;
}  // namespace Platform

namespace Bagwright {

/// Destroys every child of `holder` (at the end of the frame).
void ClearDisplayCopies(Platform::GameObject& holder);

/// A screen card of `card` under `holder`, `scale` pixels a cell, centred, unturned and drawn
/// last among its siblings. With `button`, the copy's face becomes the button's target graphic.
/// Null when no screen card can be made.
Platform::UiRect* PlaceDisplayCopy(const Data::Card& card, Platform::GameObject& holder, float scale,
                                   Platform::Button* button = nullptr);

/// Points the button's tints back at its own picture (an empty pile shows the bare slot).
void ResetTargetGraphic(Platform::Button& button, Platform::Graphic* own);

}  // namespace Bagwright

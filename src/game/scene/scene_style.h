// The look the screens share, so menus, panels and cards read as one game: the palette of the
// card art, the text sizes of the 540 × 960 reference canvas, and the few control shapes.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/color.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_factory.h"

namespace Platform {
class GameObject;
class Image;
class UiRect;
}  // namespace Platform

namespace Bagwright::Style {

inline constexpr Platform::Color Ink = Platform::Color::FromBytes(0x2b, 0x24, 0x20);
inline constexpr Platform::Color Parchment = Platform::Color::FromBytes(0xfb, 0xf4, 0xe2);
inline constexpr Platform::Color ParchmentPressed = Platform::Color::FromBytes(0xe3, 0xdd, 0xd3);
inline constexpr Platform::Color Leather = Platform::Color::FromBytes(0x7a, 0x4a, 0x28);
inline constexpr Platform::Color LeatherLight = Platform::Color::FromBytes(0xb0, 0x78, 0x45);
inline constexpr Platform::Color Gold = Platform::Color::FromBytes(0xf2, 0xc1, 0x4e);
inline constexpr Platform::Color GoldDeep = Platform::Color::FromBytes(0xd9, 0xa4, 0x41);
inline constexpr Platform::Color Indigo = Platform::Color::FromBytes(0x34, 0x34, 0x6e);
inline constexpr Platform::Color Ice = Platform::Color::FromBytes(0xbf, 0xe9, 0xf5);
inline constexpr Platform::Color Good = Platform::Color::FromBytes(0x00, 0x6b, 0x50);
inline constexpr Platform::Color Bad = Platform::Color::FromBytes(0xd1, 0x49, 0x5b);
inline constexpr Platform::Color BadText = Platform::Color::FromBytes(0xa3, 0x41, 0x0a);
inline constexpr Platform::Color MutedOnParchment = Platform::Color::FromBytes(0x5e, 0x53, 0x46);
inline constexpr Platform::Color MutedOnDark = Platform::Color::FromBytes(0x8d, 0x99, 0xa6);

inline constexpr float TitleSize = 44;
inline constexpr float HeadingSize = 30;
inline constexpr float BodySize = 22;
inline constexpr float CaptionSize = 16;
/// Distance of content from the canvas edge, and the step of every spacing.
inline constexpr float Margin = 24;
inline constexpr float Step = 12;
/// The smallest thing a finger presses.
inline constexpr float MinTouch = 72;
inline constexpr glm::vec2 WideButton{400, 96};
/// How far under the top edge a question's title stands.
inline constexpr float QuestionTop = 16;
/// A labelled button in a corner of the top row.
inline constexpr glm::vec2 CornerButton{160, MinTouch};
/// The reference canvas every screen is laid out on.
inline constexpr glm::vec2 Canvas{540, 960};
/// The width of panels (the canvas less its margins) and of the text blocks inside them.
inline constexpr float ContentWidth = Canvas.x - 2 * Margin;
inline constexpr float TextWidth = ContentWidth - 2 * Margin;
/// The room a text of `lines` lines of `size` type takes, with the leading the type needs.
constexpr float TextHeight(float size, int lines) { return lines > 1 ? float(lines) * size * 1.5f : size * 1.25f; }

inline constexpr const char* BackgroundPicture = "art/ui/background.svg";
inline constexpr const char* ButtonPicture = "art/ui/button.svg";
inline constexpr const char* MainButtonPicture = "art/ui/button_main.svg";
inline constexpr const char* PanelPicture = "art/ui/panel.svg";

/// A picture stretched over the whole of `parent`, behind what follows it.
Platform::Image& Backdrop(Platform::GameObject& parent, const char* picture = BackgroundPicture);
/// A parchment button with an ink outline; `main` makes it the screen's gold main action.
Platform::Ui::ButtonParts MakeButton(Platform::GameObject& parent, std::string name, std::string text,
                                     bool main = false, glm::vec2 size = WideButton);
/// A label in the game's type: ink by default, bold for headings and titles.
Platform::TextLabel& MakeLabel(Platform::GameObject& parent, std::string name, std::string text, float size,
                               glm::vec2 box, Platform::Color color = Ink, bool bold = false,
                               Platform::TextAlign align = Platform::TextAlign::MiddleCenter);

/// Keeps `label`'s text inside its box: it starts at the label's size and steps down to
/// `smallest`; a `singleLine` label shrinks to its width instead of wrapping.
Platform::TextLabel& Fit(Platform::TextLabel& label, float smallest = CaptionSize, bool singleLine = false);

/// Fixed-size placements inside a parent: centred `top` below its top edge or `bottom` above
/// its bottom edge (moved `x` sideways), or with the top left corner at `topLeft` (y down).
void PlaceFromTop(Platform::UiRect& rect, float top, glm::vec2 size, float x = 0);
void PlaceFromBottom(Platform::UiRect& rect, float bottom, glm::vec2 size, float x = 0);
void PlaceAt(Platform::UiRect& rect, glm::vec2 topLeft, glm::vec2 size);

}  // namespace Bagwright::Style

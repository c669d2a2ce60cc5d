// Builders for common control trees (canvas, panel, label, button, toggle, scroll view with
// bars), so scene builders and tests wire them the same way. Each returns its parts.
#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/color.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_label.h"

namespace Platform {

class Button;
class GameObject;
class Image;
class Scene;
class ScrollView;
class Toggle;
class UiRect;

namespace Ui {

/// A root canvas with its rectangle.
Canvas& CreateCanvas(Scene& scene, std::string name, CanvasMode mode = CanvasMode::ScreenSpace,
                     int sortOrder = 0);
/// A UI element below `parent`, centred on it, of the given size.
UiRect& CreateElement(GameObject& parent, std::string name, glm::vec2 size = {100, 100});
/// Places a rectangle: anchors, pivot, anchored position and size difference in one call.
void Place(UiRect& rect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
           glm::vec2 position, glm::vec2 sizeDelta);
/// Stretches a rectangle over its parent, inset by `inset` on every side.
void Fill(UiRect& rect, float inset = 0);

Image& CreateImage(GameObject& parent, std::string name, Color color, glm::vec2 size = {100, 100},
                   Sprite sprite = {});
TextLabel& CreateLabel(GameObject& parent, std::string name, std::string text, float fontSize = 24,
                       TextAlign align = TextAlign::MiddleCenter, glm::vec2 size = {200, 40});

struct ButtonParts {
    Button& button;
    Image& background;
    TextLabel& label;
};
ButtonParts CreateButton(GameObject& parent, std::string name, std::string text,
                         glm::vec2 size = {200, 60});
/// The same with a button of the caller's kind, which `add` puts on the given object.
ButtonParts CreateButtonWith(GameObject& parent, std::string name, std::string text, glm::vec2 size,
                             const std::function<Button&(GameObject&)>& add);

struct ToggleParts {
    Toggle& toggle;
    Image& box;
    Image& check;
    TextLabel& label;
};
ToggleParts CreateToggle(GameObject& parent, std::string name, std::string text,
                         glm::vec2 size = {240, 50});

struct ScrollBarParts {
    ScrollBar& bar;
    Image& track;
    Image& handle;
};
ScrollBarParts CreateScrollBar(GameObject& parent, std::string name, ScrollBarDirection direction,
                               glm::vec2 size = {20, 200});

struct ScrollViewParts {
    ScrollView& view;
    Image& background;
    UiRect& viewport;
    UiRect& content;
    ScrollBar* horizontalBar;
    ScrollBar* verticalBar;
};
/// A scroll view with a clipping viewport and a content rectangle anchored to the viewport's
/// top left; bars along the axes it scrolls.
ScrollViewParts CreateScrollView(GameObject& parent, std::string name, bool horizontal,
                                 bool vertical, glm::vec2 size = {300, 300}, float barWidth = 16);

}  // namespace Ui
}  // namespace Platform

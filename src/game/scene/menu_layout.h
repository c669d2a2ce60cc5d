// A menu screen declared rather than placed by hand: the backdrop, the back arrow and the
// heading, then blocks from the top down, each centred a gap under the one before, and a foot
// that stands on the bottom margin. Every size and distance comes from the style, so a block
// that grows moves those under it, and a new screen is a list of what it shows.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "game/scene/scene_builder.h"
#include "game/scene/scene_style.h"

namespace Platform {
class Canvas;
class GameObject;
class Image;
class TextLabel;
class UiRect;
}  // namespace Platform

namespace Bagwright {

class ButtonColumn;

/// Blocks laid from the top of a parent down, centred across it.
class Stack {
public:
    Stack(Platform::GameObject& parent, float top) : parent(&parent), top(top) {}

    /// Room of `steps` spacing steps before the next block.
    Stack& Gap(float steps = 1);
    /// Room of `height` before the next block.
    Stack& Space(float height);
    /// Puts `rect` at the cursor, `size` large, and moves the cursor under it.
    Platform::UiRect& Add(Platform::UiRect& rect, glm::vec2 size);
    /// A label of `lines` lines of `size` type across `width`; more than one line wraps.
    Platform::TextLabel& Text(std::string name, std::string text, float size, int lines = 1,
                              Platform::Color color = Style::Ink, bool bold = false, float width = Style::TextWidth);
    /// A picture that keeps its shape inside `size` and lets touches through.
    Platform::Image& Picture(std::string name, const char* picture, glm::vec2 size);
    /// A button standing alone.
    Platform::Ui::ButtonParts Button(std::string name, std::string text, bool main = false,
                                     glm::vec2 size = Style::WideButton);
    /// Puts `rect` from the cursor down to `bottom` above the parent's foot, across the parent
    /// less its margins and `beside` more on each side, on a screen of any shape; nothing goes
    /// under it.
    Platform::UiRect& Rest(Platform::UiRect& rect, float beside = 0, float bottom = Style::Margin);
    /// A column of buttons; `fill` adds them, and the cursor moves under all it holds.
    Platform::UiRect& Column(std::string name, const std::function<void(ButtonColumn&)>& fill);
    /// A panel across the parent less its margins whose height is what `fill` stacks inside it,
    /// with a margin all round.
    Platform::Image& Panel(std::string name, const std::function<void(Stack&)>& fill);
    /// A panel across the parent less its margins, of a set height, for contents laid out
    /// their own way.
    Platform::Image& Panel(std::string name, float height);
    /// Puts `rect`, `height` high, across the parent less its margins however wide it is.
    Platform::UiRect& Across(Platform::UiRect& rect, float height);

    Platform::GameObject& Parent() const { return *parent; }
    /// Where the next block starts, below the parent's top.
    float Top() const { return top; }

private:
    Platform::GameObject* parent;
    float top;
};

/// A column of buttons, and the notes that explain them, a step apart; its height follows the
/// children it shows (one that is hidden takes no room).
class ButtonColumn {
public:
    explicit ButtonColumn(Platform::UiRect& rect) : rect(&rect) {}

    Platform::Ui::ButtonParts Button(std::string name, std::string text, bool main = false,
                                     glm::vec2 size = Style::WideButton);
    /// A note of `lines` lines under the button before it.
    Platform::TextLabel& Note(std::string name, std::string text, int lines);
    Platform::UiRect& Rect() const { return *rect; }
    Platform::GameObject& Object() const;
    /// The height of what it shows now, without waiting for its layout.
    static float Height(const Platform::UiRect& column);

private:
    Platform::UiRect* rect;
};

class MenuLayout {
public:
    /// A hidden screen canvas drawn in `order` among the screens, with its backdrop.
    MenuLayout(SceneBuild& build, std::string_view name, int order = 1,
               const char* backdrop = Style::BackgroundPicture);

    Platform::Canvas& Canvas() const { return *canvas; }
    Platform::GameObject& Root() const;
    SceneBuild& Build() const { return *build; }

    /// The back arrow in the top left corner and the heading between it and the control in the
    /// corner across, `across` wide (gold, on one line that shrinks to fit); the body starts
    /// under them.
    Platform::TextLabel& Heading(std::string text, float across = Style::MinTouch);
    /// A question's title at the title size, `top` steps below the top edge; the body goes on under it.
    Platform::TextLabel& Title(std::string text, float steps);
    /// What the screen shows from the top down.
    Stack& Body() { return body; }
    /// A column standing on the foot: it grows upward as its buttons are shown.
    Platform::UiRect& FootColumn(std::string name, const std::function<void(ButtonColumn&)>& fill);
    /// A button of the foot: the first stands on the bottom margin, each next one above it.
    Platform::Ui::ButtonParts FootButton(std::string name, std::string text, bool main = false,
                                         glm::vec2 size = Style::WideButton);
    /// A note of the foot, above the buttons.
    Platform::TextLabel& FootNote(std::string name, std::string text, int lines);
    /// Room of `steps` spacing steps above what the foot holds.
    MenuLayout& FootGap(float steps);

private:
    SceneBuild* build;
    Platform::Canvas* canvas;
    Stack body;
    float foot;
};

/// The back arrow of a screen: top left, goes back one screen.
void MakeBackArrow(SceneBuild& build, Platform::GameObject& screen);

}  // namespace Bagwright

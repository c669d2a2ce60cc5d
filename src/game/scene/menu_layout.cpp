/*
 * Lays out a menu screen with two running cursors: a Stack's top, which moves down as blocks are
 * added, and MenuLayout's foot, which moves up from the bottom margin. A block is made, placed at
 * the cursor and then stepped over, so the order of calls is the order on screen; Rest alone fills
 * what is left without moving the cursor. The cursors are settled while the screen is built, and a
 * column re-fits its own height later through its layout and size fitter. Heading and Title start
 * the body afresh, so they come before any body block.
 */
#include "game/scene/menu_layout.h"

#include "game/screens/ui_screens_manager.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/size_fitter.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

constexpr const char* BackArrowArt = "art/menu/back_arrow.svg";
// Between the buttons of a column, and between a column's or the foot's blocks.
constexpr float ColumnSpacing = 2 * Style::Step;

// The column starts with no height: the fitter takes it from the children, while the width stays
// as set here. The layout leaves each child its own size, so a button keeps the size it was made
// with. `growsUp` gathers the children at the lower edge, for a column that stands on the foot.
Platform::UiRect& NewColumn(Platform::GameObject& parent, std::string name, bool growsUp) {
    Platform::UiRect& column = Platform::Ui::CreateElement(parent, std::move(name), {Style::WideButton.x, 0});
    Platform::VerticalLayout& layout = column.GetGameObject().AddComponent<Platform::VerticalLayout>();
    layout.SetSpacing(ColumnSpacing);
    layout.SetControlChildSize(false, false);
    layout.SetAlignment(growsUp ? Platform::ChildAlignment::LowerCenter : Platform::ChildAlignment::UpperCenter);
    column.GetGameObject().AddComponent<Platform::SizeFitter>(Platform::FitMode::Unconstrained,
                                                               Platform::FitMode::PreferredSize);
    return column;
}

// The box height comes from `lines`, not from the text, so the caller must allow enough lines for
// the words. Labels are no raycast target, so a press on one reaches what lies behind it.
Platform::TextLabel& NewText(Platform::GameObject& parent, std::string name, std::string text, float size, int lines,
                             Platform::Color color, bool bold, float width) {
    Platform::TextLabel& label =
        Style::MakeLabel(parent, std::move(name), std::move(text), size, {width, Style::TextHeight(size, lines)},
                         color, bold);
    label.SetWrap(lines > 1);
    label.SetRaycastTarget(false);
    return label;
}

Platform::Image& NewPanel(Platform::GameObject& parent, std::string name, float height) {
    Platform::Image& panel =
        Platform::Ui::CreateImage(parent, std::move(name), Platform::Color::White(), {Style::ContentWidth, height},
                                  Platform::Sprite::FromTexture(Style::PanelPicture));
    panel.SetRaycastTarget(false);
    return panel;
}

}  // namespace

// ---- Stack -------------------------------------------------------------------------------------

Stack& Stack::Gap(float steps) {
    top += steps * Style::Step;
    return *this;
}

Stack& Stack::Space(float height) {
    top += height;
    return *this;
}

// The cursor stops at the block's lower edge with no spacing added; callers ask for that with Gap
// or Space. From top 100, a block 60 high leaves top at 160.
Platform::UiRect& Stack::Add(Platform::UiRect& rect, glm::vec2 size) {
    Style::PlaceFromTop(rect, top, size);
    top += size.y;
    return rect;
}

Platform::TextLabel& Stack::Text(std::string name, std::string text, float size, int lines, Platform::Color color,
                                 bool bold, float width) {
    // The label already has its final size, so the cursor moves by the height NewText worked out.
    Platform::TextLabel& label = NewText(*parent, std::move(name), std::move(text), size, lines, color, bold, width);
    Add(*label.Rect(), label.Rect()->SizeDelta());
    return label;
}

Platform::Image& Stack::Picture(std::string name, const char* picture, glm::vec2 size) {
    Platform::Image& image = Platform::Ui::CreateImage(*parent, std::move(name), Platform::Color::White(), size,
                                                       Platform::Sprite::FromTexture(picture));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    Add(*image.Rect(), size);
    return image;
}

Platform::Ui::ButtonParts Stack::Button(std::string name, std::string text, bool main, glm::vec2 size) {
    Platform::Ui::ButtonParts parts = Style::MakeButton(*parent, std::move(name), std::move(text), main, size);
    Add(*parts.background.Rect(), size);
    return parts;
}

// The anchors span the whole parent, so the size given is a difference from the parent's. With top
// 100 and bottom 20 in a parent 800 high, the rect is 680 high and ends 20 above the foot. A
// positive `beside` eats into the side margins; at Style::Margin the rect is as wide as the
// parent.
Platform::UiRect& Stack::Rest(Platform::UiRect& rect, float beside, float bottom) {
    Platform::Ui::Place(rect, {0, 0}, {1, 1}, {0.5f, 1}, {0, -top}, {2 * (beside - Style::Margin), -(top + bottom)});
    return rect;
}

Platform::UiRect& Stack::Column(std::string name, const std::function<void(ButtonColumn&)>& fill) {
    Platform::UiRect& rect = NewColumn(*parent, std::move(name), false);
    ButtonColumn column(rect);
    if (fill) fill(column);
    // Measured after `fill`, since the cursor needs the height now and can't wait for a layout
    // pass.
    return Add(rect, {Style::WideButton.x, ButtonColumn::Height(rect)});
}

// The contents decide the height, so `fill` runs on an inner stack before the panel is placed. The
// inner cursor starts a margin and a step down, and the same is added below: contents 200 high
// give 200 + 2 * (Margin + Step). This stack's own cursor moves only afterwards, in Across.
Platform::Image& Stack::Panel(std::string name, const std::function<void(Stack&)>& fill) {
    Platform::Image& panel = NewPanel(*parent, std::move(name), 0);
    Stack inside(panel.GetGameObject(), Style::Margin + Style::Step);
    if (fill) fill(inside);
    Across(*panel.Rect(), inside.Top() + Style::Margin + Style::Step);
    return panel;
}

Platform::Image& Stack::Panel(std::string name, float height) {
    Platform::Image& panel = NewPanel(*parent, std::move(name), height);
    Across(*panel.Rect(), height);
    return panel;
}

Platform::UiRect& Stack::Across(Platform::UiRect& rect, float height) {
    // `top` counts downward while positions count upward, hence the minus. Both anchors lie on the
    // top edge, so the height is taken as it is and only the width follows the parent.
    Platform::Ui::Place(rect, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * Style::Margin, height});
    top += height;
    return rect;
}

// ---- ButtonColumn ------------------------------------------------------------------------------

Platform::GameObject& ButtonColumn::Object() const { return rect->GetGameObject(); }

Platform::Ui::ButtonParts ButtonColumn::Button(std::string name, std::string text, bool main, glm::vec2 size) {
    return Style::MakeButton(Object(), std::move(name), std::move(text), main, size);
}

Platform::TextLabel& ButtonColumn::Note(std::string name, std::string text, int lines) {
    return NewText(Object(), std::move(name), std::move(text), Style::CaptionSize + 2, lines, Style::Parchment, false,
                   Style::TextWidth);
}

// Asks the layout what its children need instead of reading the rect, which is still at its
// starting height during the build. A rect without a vertical layout gives its set height.
float ButtonColumn::Height(const Platform::UiRect& column) {
    const auto* layout = column.GetGameObject().GetComponent<Platform::VerticalLayout>();
    return layout ? layout->Measure(Platform::RectAxis::Vertical).preferred : column.SizeDelta().y;
}

// ---- MenuLayout --------------------------------------------------------------------------------

MenuLayout::MenuLayout(SceneBuild& build, std::string_view name, int order, const char* backdrop)
    : build(&build), canvas(&MakeScreen(build, name, order)), body(canvas->GetGameObject(), Style::Margin),
      foot(Style::Margin) {
    Style::Backdrop(Root(), backdrop);
}

Platform::GameObject& MenuLayout::Root() const { return canvas->GetGameObject(); }

Platform::TextLabel& MenuLayout::Heading(std::string text, float across) {
    // Between the arrow and the control across, a step clear of each; on one line, shrinking
    // on a narrow screen.
    const float left = Style::Margin + Style::MinTouch + Style::Step, right = Style::Margin + across + Style::Step;
    const glm::vec2 box{Style::Canvas.x - left - right, Style::MinTouch};
    Platform::TextLabel& title =
        Style::MakeLabel(Root(), "Heading", std::move(text), Style::HeadingSize, box, Style::Gold, true);
    // `across` may differ from the arrow's width, and then the box is off centre: 40 wider makes
    // it 40 narrower and shifts it 20 left, so its left edge stays put.
    Style::Fit(title, Style::CaptionSize, true);
    // As wide as the row leaves it on a canvas of any width.
    Platform::Ui::Place(*title.Rect(), {0, 1}, {1, 1}, {0.5f, 1}, {(left - right) / 2, -Style::Margin},
                        {-(left + right), box.y});
    MakeBackArrow(*build, Root());
    // Replaces the body's cursor, which starts right under the heading row with no gap.
    body = Stack(Root(), Style::Margin + box.y);
    return title;
}

Platform::TextLabel& MenuLayout::Title(std::string text, float steps) {
    // Counted from the top edge itself, not from the margin. Unlike Heading, this adds no back
    // arrow.
    body = Stack(Root(), steps * Style::Step);
    return body.Text("Title", std::move(text), Style::TitleSize, 1, Style::Leather, true, Style::ContentWidth);
}

Platform::UiRect& MenuLayout::FootColumn(std::string name, const std::function<void(ButtonColumn&)>& fill) {
    Platform::UiRect& rect = NewColumn(Root(), std::move(name), true);
    Style::PlaceFromBottom(rect, foot, {Style::WideButton.x, 0});
    ButtonColumn column(rect);
    if (fill) fill(column);
    // The foot moves once, by what the column shows when `fill` returns.
    foot += ButtonColumn::Height(rect) + ColumnSpacing;
    return rect;
}

Platform::Ui::ButtonParts MenuLayout::FootButton(std::string name, std::string text, bool main, glm::vec2 size) {
    Platform::Ui::ButtonParts parts = Style::MakeButton(Root(), std::move(name), std::move(text), main, size);
    Style::PlaceFromBottom(*parts.background.Rect(), foot, size);
    // The foot already includes the spacing to the next block: from 16, a button 60 high with a
    // spacing of 16 leaves it at 92.
    foot += size.y + ColumnSpacing;
    return parts;
}

Platform::TextLabel& MenuLayout::FootNote(std::string name, std::string text, int lines) {
    Platform::TextLabel& label = NewText(Root(), std::move(name), std::move(text), Style::CaptionSize + 2, lines,
                                         Style::Parchment, false, Style::TextWidth);
    const glm::vec2 size = label.Rect()->SizeDelta();
    Style::PlaceFromBottom(*label.Rect(), foot, size);
    foot += size.y + ColumnSpacing;
    return label;
}

// Comes on top of the spacing each foot block leaves behind it, so one step after a button makes
// three in all.
MenuLayout& MenuLayout::FootGap(float steps) {
    foot += steps * Style::Step;
    return *this;
}

void MakeBackArrow(SceneBuild& build, Platform::GameObject& screen) {
    Platform::Image& arrow = Platform::Ui::CreateImage(screen, "BackButton", Platform::Color::White(),
                                                       {Style::MinTouch, Style::MinTouch},
                                                       Platform::Sprite::FromTexture(BackArrowArt));
    Style::PlaceAt(*arrow.Rect(), {Style::Margin, Style::Margin}, {Style::MinTouch, Style::MinTouch});
    Platform::Button& button = arrow.GetGameObject().AddComponent<Platform::Button>();
    button.SetTargetGraphic(&arrow);
    Platform::ControlTints tints;
    tints.pressed = Style::ParchmentPressed;
    button.SetTints(tints);
    // The click holds its own reference to the manager, since `build` is a local of the scene's
    // builder and is gone by the time anyone presses.
    Platform::Ref<UIScreensManager> screens(&build.screens);
    button.Clicked().Add([screens] {
        if (UIScreensManager* s = screens.Get()) s->Back();
    });
}

}  // namespace Bagwright

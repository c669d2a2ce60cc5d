/*
 * Builds ready-to-use interface objects in a scene: canvases, images, labels, buttons, toggles and
 * scroll views. Apart from canvases, they all start in CreateElement, which makes a child object
 * with a centred rectangle; Place or Fill then re-anchors the parts that must follow their
 * parent's size. The larger builders are made from the smaller ones, add the control to the outer
 * object and hand it the graphics and rectangles it drives.
 */
#include "platform/ui/ui_factory.h"

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace Platform::Ui {

Canvas& CreateCanvas(Scene& scene, std::string name, CanvasMode mode, int sortOrder) {
    GameObject& o = scene.CreateObject(std::move(name));
    o.AddComponent<UiRect>();
    Canvas& canvas = o.AddComponent<Canvas>(mode);
    canvas.SetSortOrder(sortOrder);
    return canvas;
}

// The anchors coincide at the parent's centre, so the size is absolute and does not follow the
// parent. Callers that want stretching call Place or Fill afterwards.
UiRect& CreateElement(GameObject& parent, std::string name, glm::vec2 size) {
    GameObject& o = parent.GetScene().CreateObject(std::move(name), &parent);
    UiRect& rect = o.AddComponent<UiRect>();
    Place(rect, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0), size);
    return rect;
}

// The meaning of sizeDelta depends on the anchors: where they coincide it is the size itself, and
// where they are apart it is added to the span between them. Anchors 0 to 1 in a parent 200 wide
// with a delta of -10 give a width of 190.
void Place(UiRect& rect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
           glm::vec2 position, glm::vec2 sizeDelta) {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
}

void Fill(UiRect& rect, float inset) {
    // The inset is taken from both sides, hence the factor of two: an inset of 5 shrinks each
    // dimension by 10 around the centre.
    Place(rect, glm::vec2(0), glm::vec2(1), glm::vec2(0.5f), glm::vec2(0), glm::vec2(-2 * inset));
}

Image& CreateImage(GameObject& parent, std::string name, Color color, glm::vec2 size,
                   Sprite sprite) {
    UiRect& rect = CreateElement(parent, std::move(name), size);
    Image& image = rect.GetGameObject().AddComponent<Image>(std::move(sprite));
    image.SetColor(color);
    return image;
}

TextLabel& CreateLabel(GameObject& parent, std::string name, std::string text, float fontSize,
                       TextAlign align, glm::vec2 size) {
    UiRect& rect = CreateElement(parent, std::move(name), size);
    TextLabel& label = rect.GetGameObject().AddComponent<TextLabel>(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(align);
    // Text takes no presses, so they reach the control it is drawn on.
    label.SetRaycastTarget(false);
    return label;
}

ButtonParts CreateButton(GameObject& parent, std::string name, std::string text, glm::vec2 size) {
    // The return type is spelled out because a deduced one would drop the reference and return a
    // Button by value.
    return CreateButtonWith(parent, std::move(name), std::move(text), size,
                            [](GameObject& o) -> Button& { return o.AddComponent<Button>(); });
}

// The callback chooses which kind of Button is added. It must add it to the object it is given,
// which already carries the background image, and return a reference that outlives the call.
ButtonParts CreateButtonWith(GameObject& parent, std::string name, std::string text, glm::vec2 size,
                             const std::function<Button&(GameObject&)>& add) {
    Image& background = CreateImage(parent, std::move(name), Color::White(), size);
    GameObject& o = background.GetGameObject();
    Button& button = add(o);
    button.SetTargetGraphic(&background);
    TextLabel& label = CreateLabel(o, "Label", std::move(text), 24, TextAlign::MiddleCenter, size);
    // Replaces the fixed size given above, so the label follows the button when it is resized.
    Fill(*label.Rect());
    label.SetColor(Color::FromBytes(30, 30, 40));
    return {button, background, label};
}

ToggleParts CreateToggle(GameObject& parent, std::string name, std::string text, glm::vec2 size) {
    UiRect& rect = CreateElement(parent, std::move(name), size);
    GameObject& o = rect.GetGameObject();
    Image& hit = o.AddComponent<Image>();
    hit.SetColor(Color::Clear());  // catches touches over the whole row
    // The box is a square as high as the row, fixed to the middle of its left edge.
    const float side = size.y;
    Image& box = CreateImage(o, "Box", Color::White(), {side, side});
    Place(*box.Rect(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {side, side});
    Image& check =
        CreateImage(box.GetGameObject(), "Check", Color::FromBytes(40, 160, 70), {side, side});
    // A fifth of the side is left free all round: a box of 40 gets a check of 24.
    Fill(*check.Rect(), side * 0.2f);
    check.SetRaycastTarget(false);
    TextLabel& label = CreateLabel(o, "Label", std::move(text), 24, TextAlign::MiddleLeft, size);
    // The label is narrowed by the box and a gap of 10, then moved right by half of that so its
    // right edge stays on the row's. In a row of 300 by 40 it is 250 wide, shifted by 25, and
    // covers 50 to 300.
    Place(*label.Rect(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {(side + 10) * 0.5f, 0}, {-(side + 10), 0});
    Toggle& toggle = o.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&box);
    toggle.SetCheckGraphic(&check);
    return {toggle, box, check, label};
}

ScrollBarParts CreateScrollBar(GameObject& parent, std::string name, ScrollBarDirection direction,
                               glm::vec2 size) {
    Image& track = CreateImage(parent, std::move(name), Color::FromBytes(0, 0, 0, 60), size);
    GameObject& o = track.GetGameObject();
    // The handle needs a parent of its own, because the bar takes the rectangle of the handle's
    // parent as the track.
    UiRect& area = CreateElement(o, "Sliding Area", size);
    Fill(area);
    Image& handle =
        CreateImage(area.GetGameObject(), "Handle", Color::FromBytes(220, 220, 230), size);
    // With no size delta and no offset, the anchors alone decide how much of the area the handle
    // covers; at first that is all of it.
    Place(*handle.Rect(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    ScrollBar& bar = o.AddComponent<ScrollBar>();
    bar.SetDirection(direction);
    bar.SetTargetGraphic(&handle);
    bar.SetHandleRect(handle.Rect());
    return {bar, track, handle};
}

ScrollViewParts CreateScrollView(GameObject& parent, std::string name, bool horizontal,
                                 bool vertical, glm::vec2 size, float barWidth) {
    Image& background = CreateImage(parent, std::move(name), Color::FromBytes(0, 0, 0, 40), size);
    GameObject& o = background.GetGameObject();
    UiRect& viewport = CreateElement(o, "Viewport", size);
    const float right = vertical ? barWidth : 0;
    const float bottom = horizontal ? barWidth : 0;
    // The pivot in the top-left corner makes the room for the bars come off the right and the
    // bottom. A view of 300 by 200 with two bars of 20 leaves 280 by 180.
    Place(viewport, {0, 0}, {1, 1}, {0, 1}, {0, 0}, {-right, -bottom});
    viewport.SetAnchoredPosition({0, 0});
    // The mask is on the viewport while the bars are children of the outer object, so they stay
    // outside it.
    viewport.GetGameObject().AddComponent<UiMask>();
    UiRect& content = CreateElement(viewport.GetGameObject(), "Content", size);
    // Pinned by its top-left corner, the content grows to the right and downwards when a caller
    // resizes it.
    Place(content, {0, 1}, {0, 1}, {0, 1}, {0, 0}, size);

    ScrollView& view = o.AddComponent<ScrollView>();
    // Content, viewport and axes are set before the bars, because attaching a bar reads them
    // straight away to set its handle.
    view.SetContent(&content);
    view.SetViewport(&viewport);
    view.SetHorizontal(horizontal);
    view.SetVertical(vertical);
    // These stay null for an axis that does not scroll and are returned that way, so callers must
    // check them.
    ScrollBar* hBar = nullptr;
    ScrollBar* vBar = nullptr;
    if (horizontal) {
        ScrollBarParts bar = CreateScrollBar(o, "Scrollbar Horizontal",
                                             ScrollBarDirection::LeftToRight, {size.x, barWidth});
        // Lies along the bottom edge and stops short of the vertical bar, leaving the corner free
        // when both are present.
        Place(*bar.track.Rect(), {0, 0}, {1, 0}, {0, 0}, {0, 0}, {-right, barWidth});
        hBar = &bar.bar;
        view.SetHorizontalBar(hBar);
    }
    if (vertical) {
        // Bottom to top matches the vertical position, where 1 is the top of the content.
        ScrollBarParts bar = CreateScrollBar(o, "Scrollbar Vertical",
                                             ScrollBarDirection::BottomToTop, {barWidth, size.y});
        Place(*bar.track.Rect(), {1, 0}, {1, 1}, {1, 1}, {0, 0}, {barWidth, -bottom});
        vBar = &bar.bar;
        view.SetVerticalBar(vBar);
    }
    return {view, background, viewport, content, hBar, vBar};
}

}  // namespace Platform::Ui

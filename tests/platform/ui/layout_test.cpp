// Layout groups, layout hints and size fitters, with the immediate rebuild.
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/layout_item.h"
#include "platform/ui/layout_rebuild.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/size_fitter.h"
#include "platform/ui/text_label.h"
#include "support/ui_fixture.h"

namespace {

using Platform::ChildAlignment;
using Platform::LayoutItem;
using Platform::UiRect;

// Places children under a panel with rows, columns and size fitters and checks the rectangles that
// come out. Panel makes a canvas and a panel with the wanted group and keeps it in `panel`; Child
// and FromTopLeft use that pointer, so Panel has to be called first. Changes show only after a
// layout pass, which the tests start with LayoutRebuild::Now, with a frame step or with
// UpdateLayout. The last test needs no group: it checks how a canvas scales with the screen.
class LayoutTest : public UiTest::UiFixture {
protected:
    // A panel of `size` with a layout group and children with preferred widths/heights.
    template <class Group>
    Group& Panel(glm::vec2 size) {
        panel = &Platform::Ui::CreateElement(MakeCanvas().GetGameObject(), "Panel", size);
        return panel->GetGameObject().AddComponent<Group>();
    }
    // A hint of -1 counts as not given: a child with flexible -1 gets no share of spare room
    // unless the group forces expansion.
    UiRect& Child(const char* name, glm::vec2 preferred, glm::vec2 flexible = {-1, -1},
                  glm::vec2 min = {-1, -1}) {
        // Starts at 10 by 10, unlike the sizes the tests expect, so a layout that did nothing
        // would be noticed.
        UiRect& r = Platform::Ui::CreateElement(panel->GetGameObject(), name, {10, 10});
        LayoutItem& item = r.GetGameObject().AddComponent<LayoutItem>();
        item.SetPreferredSize(preferred.x, preferred.y);
        item.SetFlexibleSize(flexible.x, flexible.y);
        item.SetMinSize(min.x, min.y);
        return r;
    }
    // A child's rectangle relative to the panel's top-left corner, y growing downward.
    Platform::Rect FromTopLeft(const UiRect& child) const {
        Platform::Rect pr = panel->GetRect();
        Platform::Rect r = child.GetRect();
        // GetRect is relative to the element's own origin, so the local position is added to bring
        // it into the panel's space. This holds for children that are neither scaled nor turned.
        glm::vec3 p = child.GetTransform().LocalPosition();
        float left = r.x + p.x - pr.x;
        // Measures from top edge to top edge, because y grows upward here: a panel top at 50 and a
        // child top at 20 give 30.
        float top = (pr.y + pr.height) - (r.y + r.height + p.y);
        return {left, top, r.width, r.height};
    }
    UiRect* panel = nullptr;
};

// Evaluates its argument once, then names the expression and the side in each failure. As a macro
// it reports the line of the test that uses it.
#define EXPECT_RECT(actual, ex, ey, ew, eh)               \
    do {                                                  \
        Platform::Rect r_ = (actual);                     \
        EXPECT_NEAR(r_.x, ex, 0.01) << #actual " x";      \
        EXPECT_NEAR(r_.y, ey, 0.01) << #actual " y";      \
        EXPECT_NEAR(r_.width, ew, 0.01) << #actual " w";  \
        EXPECT_NEAR(r_.height, eh, 0.01) << #actual " h"; \
    } while (0)

TEST_F(LayoutTest, HorizontalRowWithPaddingSpacingAndAlignment) {
    auto& row = Panel<Platform::HorizontalLayout>({400, 100});
    // The order is left, right, top, bottom.
    row.SetPadding({10, 20, 5, 5});
    row.SetSpacing(8);
    // The height left by the padding is 90, so A starts at 5 + (90 - 40) / 2 = 30 and B at 5 + (90
    // - 60) / 2 = 20.
    row.SetAlignment(ChildAlignment::MiddleRight);
    UiRect& a = Child("A", {50, 40});
    UiRect& b = Child("B", {70, 60});
    Platform::LayoutRebuild::Now(*panel);
    // Room 370 (400 - 10 - 20); used 50 + 8 + 70 = 128; right-aligned: starts at 10 + 242.
    EXPECT_RECT(FromTopLeft(a), 252, 30, 50, 40);
    EXPECT_RECT(FromTopLeft(b), 310, 20, 70, 60);
}

TEST_F(LayoutTest, VerticalColumnSharesSpareRoomByFlexibility) {
    auto& column = Panel<Platform::VerticalLayout>({200, 400});
    column.SetSpacing(10);
    UiRect& fixed = Child("Fixed", {100, 50});
    // Flexible 1 and 3 make four parts of the spare height; the width has no such hint and stays
    // at 100.
    UiRect& one = Child("One", {100, 50}, {-1, 1});
    UiRect& three = Child("Three", {100, 50}, {-1, 3});
    Platform::LayoutRebuild::Now(*panel);
    // Spare room 400 - 150 - 20 = 230: a quarter to One, three quarters to Three.
    EXPECT_RECT(FromTopLeft(fixed), 0, 0, 100, 50);
    EXPECT_RECT(FromTopLeft(one), 0, 60, 100, 50 + 57.5f);
    // Starts at 177.5 and is 222.5 high, so the column ends exactly at the panel's 400.
    EXPECT_RECT(FromTopLeft(three), 0, 60 + 107.5f + 10, 100, 50 + 172.5f);
}

TEST_F(LayoutTest, ForceExpandAndCrossAxisControl) {
    auto& row = Panel<Platform::HorizontalLayout>({300, 80});
    // Neither child is flexible, yet the spare 300 - 150 = 150 is split evenly, 75 each, and both
    // are stretched from 20 to the full height of 80.
    row.SetForceExpand(true, true);
    UiRect& a = Child("A", {50, 20});
    UiRect& b = Child("B", {100, 20});
    Platform::LayoutRebuild::Now(*panel);
    EXPECT_RECT(FromTopLeft(a), 0, 0, 50 + 75, 80);
    EXPECT_RECT(FromTopLeft(b), 125, 0, 100 + 75, 80);
}

TEST_F(LayoutTest, ShrinksFromPreferredTowardMinimumWhenShort) {
    Panel<Platform::HorizontalLayout>({150, 50});
    UiRect& a = Child("A", {100, 50}, {-1, -1}, {50, -1});
    UiRect& b = Child("B", {100, 50}, {-1, -1}, {50, -1});
    Platform::LayoutRebuild::Now(*panel);
    EXPECT_NEAR(a.Size().x, 75, 0.01)
        << "halfway between minimum (100 total) and preferred (200 total)";
    EXPECT_NEAR(b.Size().x, 75, 0.01);
    // 80 is less than the 100 the two minimums need; A stays at 50, so the children may stick out
    // of the panel.
    panel->SetSizeDelta({80, 50});
    Platform::LayoutRebuild::Now(*panel);
    EXPECT_NEAR(a.Size().x, 50, 0.01) << "never below the minimum";
}

TEST_F(LayoutTest, UncontrolledChildrenKeepTheirSizeAndIgnoredOnesTheirPlace) {
    auto& row = Panel<Platform::HorizontalLayout>({400, 100});
    // The row only places the children now; their own rectangles give the sizes, which is why they
    // need no LayoutItem.
    row.SetControlChildSize(false, false);
    row.SetSpacing(5);
    UiRect& a = Platform::Ui::CreateElement(panel->GetGameObject(), "A", {30, 30});
    UiRect& floating = Platform::Ui::CreateElement(panel->GetGameObject(), "Floating", {10, 10});
    floating.GetGameObject().AddComponent<LayoutItem>().SetIgnoreLayout(true);
    floating.SetAnchoredPosition({123, 45});
    UiRect& hidden = Platform::Ui::CreateElement(panel->GetGameObject(), "Hidden", {500, 500});
    // At 500 wide it would push B far to the right if it were counted; B starts at 30 + 5 = 35
    // instead.
    hidden.GetGameObject().SetActive(false);
    UiRect& b = Platform::Ui::CreateElement(panel->GetGameObject(), "B", {40, 60});
    Platform::LayoutRebuild::Now(*panel);
    EXPECT_RECT(FromTopLeft(a), 0, 0, 30, 30);
    EXPECT_RECT(FromTopLeft(b), 35, 0, 40, 60);  // ignored and inactive children take no room
    EXPECT_EQ(floating.AnchoredPosition(), glm::vec2(123, 45));
}

TEST_F(LayoutTest, SizeFitterGrowsWithItsContentAtOnce) {
    auto& column = Panel<Platform::VerticalLayout>({200, 10});
    column.SetPadding({0, 0, 4, 6});
    column.SetSpacing(2);
    panel->GetGameObject().AddComponent<Platform::SizeFitter>(Platform::FitMode::PreferredSize,
                                                              Platform::FitMode::PreferredSize);
    Child("A", {120, 30});
    Child("B", {80, 30});
    Platform::LayoutRebuild::Now(*panel);
    // The widest child sets the width of a column, so the panel shrinks here from 200 to 120 while
    // its height grows from 10.
    EXPECT_NEAR(panel->Size().x, 120, 0.01);
    EXPECT_NEAR(panel->Size().y, 4 + 30 + 2 + 30 + 6, 0.01);
    Child("C", {60, 50});
    EXPECT_NEAR(panel->Size().y, 72, 0.01) << "nothing moves until a rebuild";
    Platform::LayoutRebuild::Now(*panel);
    EXPECT_NEAR(panel->Size().y, 72 + 2 + 50, 0.01) << "an immediate rebuild reads the new child";
}

TEST_F(LayoutTest, WrappedTextIsAsTallAsItsWidthMakesIt) {
    auto& column = Panel<Platform::VerticalLayout>({120, 10});
    column.SetControlChildSize(true, true);
    // The width is left at 120 and only the height is fitted. That order matters: the label can
    // tell its height only once its width has fixed the number of lines.
    panel->GetGameObject().AddComponent<Platform::SizeFitter>(Platform::FitMode::Unconstrained,
                                                              Platform::FitMode::PreferredSize);
    Platform::TextLabel& label = Platform::Ui::CreateLabel(
        panel->GetGameObject(), "Text", "several words that cannot fit on one short line");
    Platform::LayoutRebuild::Now(*panel);
    // One line stands for all, since the whole text has the same size.
    const float lineHeight = label.Layout().Lines()[0].height;
    EXPECT_NEAR(label.Rect()->Size().x, 120, 0.01) << "the column sets the label's width";
    EXPECT_GE(label.Layout().Lines().size(), 3u);
    EXPECT_NEAR(panel->Size().y, lineHeight * float(label.Layout().Lines().size()), 0.5);
}

TEST_F(LayoutTest, CanvasesRelayoutAfterEveryFrame) {
    auto& row = Panel<Platform::HorizontalLayout>({400, 100});
    row.SetControlChildSize(false, false);
    UiRect& a = Platform::Ui::CreateElement(panel->GetGameObject(), "A", {30, 30});
    test.Step();
    // Added after the first frame and without a rebuild, so only the next step can put it beside
    // A.
    UiRect& b = Platform::Ui::CreateElement(panel->GetGameObject(), "B", {30, 30});
    test.Step();
    EXPECT_RECT(FromTopLeft(a), 0, 0, 30, 30);
    EXPECT_RECT(FromTopLeft(b), 30, 0, 30, 30);
}

TEST_F(LayoutTest, ScreenCanvasKeepsItsLayoutOnAnyScreen) {
    Platform::Canvas& canvas = MakeCanvas();
    UiRect& corner = Platform::Ui::CreateElement(canvas.GetGameObject(), "Corner", {100, 50});
    // Anchored by its own top-right corner to that of the canvas, 10 units in on both axes.
    Platform::Ui::Place(corner, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
    struct Case {
        int w, h;
    };
    // The first two have the same shape at two sizes; the others are wider and taller in
    // proportion, so the scale is read from the canvas and not written down.
    for (Case c : {Case{540, 960}, Case{1080, 1920}, Case{720, 960}, Case{540, 1170}}) {
        Platform::Screen::Set(c.w, c.h, 160);
        // No frame runs after the screen changes, so the new layout has to be asked for.
        canvas.UpdateLayout();
        const float s = canvas.ScaleFactor();
        // Corners 0 and 2 lie opposite each other, so their x values differ by the drawn width.
        auto corners = corner.WorldCorners();  // screen pixels on a screen canvas
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_NEAR(corners[2].x, c.w - 10 * s, 0.01) << "top-right corner stays 10 units in";
        EXPECT_NEAR(corners[2].y, c.h - 10 * s, 0.01);
        EXPECT_NEAR(corners[2].x - corners[0].x, 100 * s, 0.01);
    }
    // The factor is read without UpdateLayout, so it must follow the new screen by itself.
    Platform::Screen::Set(1080, 1920, 320);
    EXPECT_NEAR(canvas.ScaleFactor(), 2, 1e-5)
        << "twice the reference resolution draws twice as large";
}

}  // namespace

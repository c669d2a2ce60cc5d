// Rectangles under anchor presets and parent resizes, offsets, pivots and reparenting.
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_rect.h"
#include "support/test_scene.h"

namespace {

using Platform::Rect;
using Platform::UiRect;

// The child's rectangle in its parent's space (the parent's pivot at its centre).
Rect InParent(const UiRect& child) {
    // GetRect is measured from the child's own pivot, so adding the pivot's local position gives
    // the rectangle in the parent's space. The sum is only right while the child is neither
    // rotated nor scaled, which holds in these tests.
    Rect r = child.GetRect();
    glm::vec3 p = child.GetTransform().LocalPosition();
    return {r.x + p.x, r.y + p.y, r.width, r.height};
}

// The checks are non-fatal, so one wrong side still lets the other three report. A failure points
// at these lines rather than at the caller, so the text in `what` has to tell which step failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

// One row of the preset table: the values handed to Place and the rectangle expected before and
// after the parent grows.
struct PresetCase {
    const char* name;
    // Anchors are fractions of the parent and the pivot a fraction of the child, with y pointing
    // up, so {0, 1} is the top left. The position runs from the anchor point to the pivot, and
    // sizeDelta is added to the span between the anchors.
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    // x and y are the lower-left corner. For "top left" the anchor lies at (-200, 100), the
    // position puts the pivot at (-190, 80), and the 30 high child hangs below it, giving y = 50.
    Rect in400x200;  // child rectangle in a 400 × 200 parent centred on its origin
    Rect in800x600;  // after the parent grows to 800 × 600
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in
// failures; without it the struct would be shown as raw bytes.
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

class RectPresets : public ::testing::TestWithParam<PresetCase> {};

// Every preset is checked at two parent sizes without running a frame between them, so a resize
// must show in the child's rectangle at once.
TEST_P(RectPresets, HoldUnderParentResize) {
    const PresetCase& c = GetParam();
    TestSupport::TestScene test;
    UiRect& parent =
        Platform::Ui::CreateElement(test.Scene().CreateObject("Root"), "Parent", {400, 200});
    // The 10 × 10 size is only a start value; Place replaces it with the size from the table row.
    UiRect& child = Platform::Ui::CreateElement(parent.GetGameObject(), "Child", {10, 10});
    Platform::Ui::Place(child, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
    ExpectRect(InParent(child), c.in400x200, std::string(c.name) + " in 400x200");
    // Taken by value before the resize, so the later comparison is against the old number.
    glm::vec2 anchored = child.AnchoredPosition();
    parent.SetSizeDelta({800, 600});
    ExpectRect(InParent(child), c.in800x600, std::string(c.name) + " in 800x600");
    EXPECT_NEAR(child.AnchoredPosition().x, anchored.x, 1e-4)
        << "a resize keeps the anchored position";
    EXPECT_NEAR(child.AnchoredPosition().y, anchored.y, 1e-4);
}

// Point anchors keep the size and stretched ones follow the parent. "stretch inset 10" has
// sizeDelta -20, so its width goes from 400 - 20 = 380 to 800 - 20 = 780. "top stretch" mixes
// both: its width follows the parent while its height stays 40.
INSTANTIATE_TEST_SUITE_P(Presets, RectPresets,
                         ::testing::Values(PresetCase{"top left",
                                                      {0, 1},
                                                      {0, 1},
                                                      {0, 1},
                                                      {10, -20},
                                                      {50, 30},
                                                      {-190, 50, 50, 30},
                                                      {-390, 250, 50, 30}},
                                           PresetCase{"centre",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {5, 5},
                                                      {50, 30},
                                                      {-20, -10, 50, 30},
                                                      {-20, -10, 50, 30}},
                                           PresetCase{"bottom right",
                                                      {1, 0},
                                                      {1, 0},
                                                      {1, 0},
                                                      {-10, 10},
                                                      {50, 30},
                                                      {140, -90, 50, 30},
                                                      {340, -290, 50, 30}},
                                           PresetCase{"stretch inset 10",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {-20, -20},
                                                      {-190, -90, 380, 180},
                                                      {-390, -290, 780, 580}},
                                           PresetCase{"top stretch",
                                                      {0, 1},
                                                      {1, 1},
                                                      {0.5f, 1},
                                                      {0, 0},
                                                      {0, 40},
                                                      {-200, 60, 400, 40},
                                                      {-400, 260, 800, 40}},
                                           PresetCase{"left column",
                                                      {0, 0},
                                                      {0, 1},
                                                      {0, 0.5f},
                                                      {0, 0},
                                                      {60, 0},
                                                      {-200, -100, 60, 200},
                                                      {-400, -300, 60, 600}}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameterised test names, and they must be unique within the suite,
                             // so "top left" becomes "top_left". Two rows whose names differ only
                             // in punctuation would collide.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

TEST(UiRectTest, OffsetsMoveOneEdgeOnly) {
    TestSupport::TestScene test;
    UiRect& parent =
        Platform::Ui::CreateElement(test.Scene().CreateObject("Root"), "Parent", {400, 200});
    UiRect& child = Platform::Ui::CreateElement(parent.GetGameObject(), "Child");
    // Stretches the child over the parent with offsets (10, 10) and (-10, -10), the starting point
    // for both edge moves below.
    Platform::Ui::Fill(child, 10);
    ExpectRect(InParent(child), {-190, -90, 380, 180}, "filled with inset 10");
    // The right edge goes from 190 to 200 + 10 = 210 while the left stays at -190, so the width
    // becomes 400.
    child.SetOffsetMax({10, -10});  // right edge 10 outward, top edge still inset
    ExpectRect(InParent(child), {-190, -90, 400, 180}, "right edge moved out");
    // The left edge returns to -200 and the bottom to -100. With the right edge at 210 and the top
    // at 90, the size is 410 × 190.
    child.SetOffsetMin({0, 0});
    ExpectRect(InParent(child), {-200, -100, 410, 190}, "left and bottom edges at the anchors");
    EXPECT_EQ(child.OffsetMax(), glm::vec2(10, -10))
        << "setting the minimum corner keeps the maximum";
}

TEST(UiRectTest, SizeWithCurrentAnchorsKeepsThePivotInPlace) {
    TestSupport::TestScene test;
    UiRect& parent =
        Platform::Ui::CreateElement(test.Scene().CreateObject("Root"), "Parent", {400, 200});
    UiRect& child = Platform::Ui::CreateElement(parent.GetGameObject(), "Child");
    // Anchored along the parent's whole bottom edge with the pivot at the lower left, the child
    // starts 400 wide and 30 high.
    Platform::Ui::Place(child, {0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 30});
    // The anchors stay stretched, so a width of 100 in a 400 wide parent is held as a difference
    // of 100 - 400 = -300.
    child.SetSizeWithCurrentAnchors(Platform::RectAxis::Horizontal, 100);
    ExpectRect(InParent(child), {-200, -100, 100, 30}, "stretched anchors, width set to 100");
    // With the difference of -300 unchanged, the width becomes 600 - 300 = 300.
    parent.SetSizeDelta({600, 200});
    EXPECT_NEAR(child.Size().x, 300, 1e-3)
        << "the anchors still stretch: width = parent width - 500";
}

TEST(UiRectTest, ReparentingKeepsTheWorldPlaceAndAnchorsFollowTheNewParent) {
    TestSupport::TestScene test;
    Platform::GameObject& root = test.Scene().CreateObject("Root");
    UiRect& a = Platform::Ui::CreateElement(root, "A", {400, 400});
    UiRect& b = Platform::Ui::CreateElement(root, "B", {200, 200});
    b.SetAnchoredPosition({300, 0});
    UiRect& child = Platform::Ui::CreateElement(a.GetGameObject(), "Child", {50, 50});
    child.SetAnchoredPosition({20, 20});
    // A copy of the lower-left corner at (-5, -5): the centre is at (20, 20) and the child is 50
    // wide and high.
    const glm::vec3 before = child.WorldCorners()[0];
    // B's centre is 300 to the right of A's, so staying in place in the world means a new local
    // position, -280 instead of 20 in x.
    child.GetGameObject().SetParent(&b.GetGameObject());
    EXPECT_NEAR(glm::distance(child.WorldCorners()[0], before), 0, 1e-3);
    b.SetSizeDelta({300, 300});  // centred anchors: the child does not move
    EXPECT_NEAR(glm::distance(child.WorldCorners()[0], before), 0, 1e-3);
    child.SetAnchors({0, 0}, {0, 0});  // anchored to B's lower-left corner now
    // Measured again after the anchors change, so the check below covers only the effect of the
    // resize.
    const glm::vec3 anchoredLow = child.WorldCorners()[0];
    // B grows about its centre from 300 to 500, which takes its lower-left corner, and the child
    // with it, 100 left and 100 down.
    b.SetSizeDelta({500, 500});
    EXPECT_NEAR(child.WorldCorners()[0].x - anchoredLow.x, -100, 1e-3)
        << "B grew by 100 on each side";
    EXPECT_NEAR(child.WorldCorners()[0].y - anchoredLow.y, -100, 1e-3);
}

// A rectangle keeps its parent's rectangle between frames; it must follow one coming or going.
TEST(UiRectTest, ARectangleFollowsItsParentsRectangleComingAndGoing) {
    // The holder starts without a rectangle, so the child exists before its parent rectangle does
    // and has to notice one added later.
    TestSupport::TestScene test;
    Platform::GameObject& holder = test.Scene().CreateObject("Holder");
    UiRect& child = Platform::Ui::CreateElement(holder, "Child", {0, 0});
    // With no parent rectangle there is nothing to stretch over, so the size is the size delta
    // alone, here zero.
    child.SetAnchors({0, 0}, {1, 1});  // stretched over its parent
    EXPECT_EQ(child.ParentRect(), nullptr);
    EXPECT_EQ(child.Size(), glm::vec2(0));

    UiRect& parent = holder.AddComponent<UiRect>();
    parent.SetSizeDelta({300, 200});
    EXPECT_EQ(child.ParentRect(), &parent);
    EXPECT_EQ(child.Size(), glm::vec2(300, 200));

    // Destroys only the rectangle component; the holder object stays as the child's parent. The
    // reference `parent` must not be used once the next step has run.
    test.Scene().Destroy(parent);
    EXPECT_EQ(child.ParentRect(), nullptr) << "a rectangle marked for destruction is gone at once";
    test.Step();  // freed: what the child kept of it must not be read again
    // The anchors are still stretched, so a leftover 300 × 200 parent would show up as 310 × 210
    // instead of 10 × 10.
    child.SetSizeDelta({10, 10});
    EXPECT_EQ(child.ParentRect(), nullptr);
    EXPECT_EQ(child.Size(), glm::vec2(10, 10));
}

TEST(UiRectTest, MovingTheTransformMovesTheRectangle) {
    TestSupport::TestScene test;
    UiRect& parent =
        Platform::Ui::CreateElement(test.Scene().CreateObject("Root"), "Parent", {400, 200});
    UiRect& child = Platform::Ui::CreateElement(parent.GetGameObject(), "Child", {10, 10});
    Platform::Ui::Place(child, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
    // The top-left anchor is at (-200, 100) in the parent, so a pivot moved to the origin lies
    // (200, -100) away from it.
    child.GetTransform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child.AnchoredPosition().x, 200, 1e-3)
        << "the anchored position is read from the transform";
    EXPECT_NEAR(child.AnchoredPosition().y, -100, 1e-3);
}

}  // namespace

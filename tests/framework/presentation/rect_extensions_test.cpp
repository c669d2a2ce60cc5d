// The layout operations on UI rectangles: insets from the anchors, the anchor presets, sizes
// under current anchors and positions that keep the coordinates they are not given.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "framework/presentation/rect_extensions.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_factory.h"
#include "support/test_scene.h"

namespace {

using Pellmont::RectExtensions;
using Pellmont::Utility::Extensions::AnchorType;
using Platform::Rect;
using Platform::UiRect;

// Gives every test a fresh 50 by 20 child inside a 400 by 200 parent. Expected rectangles are
// written in the parent's space with the origin at its centre, so the parent itself runs from -200
// to 200 across and from -100 to 100 up.
class RectExtensionsTest : public ::testing::Test {
protected:
    TestSupport::TestScene test;
    UiRect* parent = nullptr;
    UiRect* child = nullptr;

    void SetUp() override {
        parent = &Platform::Ui::CreateElement(test.Scene().CreateObject("Root"), "Parent", {400, 200});
        child = &Platform::Ui::CreateElement(parent->GetGameObject(), "Child", {50, 20});
    }

    // The child's rectangle in its parent's space, the parent's pivot at its centre.
    Rect InParent() const {
        // GetRect is measured from the child's own pivot, so the local position is added to bring
        // its corner into the parent's space. The size needs no change.
        const Rect r = child->GetRect();
        const glm::vec3 p = child->GetTransform().LocalPosition();
        return {r.x + p.x, r.y + p.y, r.width, r.height};
    }
    void Expect(const Rect& expected, const char* what) const {
        const Rect r = InParent();
        // The layout arithmetic is done in floats, so each edge and size is compared within a
        // small tolerance, and the text in what tells which step failed.
        EXPECT_NEAR(r.x, expected.x, 1e-3) << what;
        EXPECT_NEAR(r.y, expected.y, 1e-3) << what;
        EXPECT_NEAR(r.width, expected.width, 1e-3) << what;
        EXPECT_NEAR(r.height, expected.height, 1e-3) << what;
    }
};

TEST_F(RectExtensionsTest, StretchedAnchorsAndZeroInsetsFillTheParent) {
    RectExtensions::SetAnchors(*child, AnchorType::Stretch);
    RectExtensions::SetStretchPositions(*child, 0, 0, 0, 0);
    Expect({-200, -100, 400, 200}, "filled");
    RectExtensions::SetStretchPositions(*child, 10, 10, 10, 10);
    // The left edge is -200 + 10 and the width 400 - 2 × 10. Positive values move every edge
    // inwards here.
    Expect({-190, -90, 380, 180}, "inset by 10 on every side");
    // SetRight has the opposite sign to the call above: the left edge stays at -190 and the right
    // edge goes to 200 + 10 = 210, which makes the width 400.
    RectExtensions::SetRight(*child, 10);
    Expect({-190, -90, 400, 180}, "the right edge 10 outside the parent");
    // The padding replaces the insets set before instead of adding to them: -200 + 5 is -195, and
    // 400 - 10 is 390.
    RectExtensions::StretchToFill(*child, 5);
    Expect({-195, -95, 390, 190}, "stretched with padding");
    RectExtensions::SetHorizontalStretchPositions(*child, 20, -30);
    RectExtensions::SetVerticalStretchPositions(*child, -40, 50);
    // The per-axis values are plain offsets from the parent's edges. Across, the left edge is -200
    // + 20 = -180 and the right 200 - 30 = 170, so the width is 350. Upwards, the first value
    // moves the top to 100 - 40 = 60 and the second the bottom to -100 + 50 = -50, so the height
    // is 110.
    Expect({-180, -50, 350, 110}, "insets not negated per axis");
}

TEST_F(RectExtensionsTest, EveryAnchorPresetSetsItsTwoAnchors) {
    struct Preset {
        AnchorType type;
        glm::vec2 min, max;
    };
    // Anchors are fractions of the parent, from (0, 0) at the bottom left to (1, 1) at the top
    // right. Equal minimum and maximum pin the child to a point; an axis running from 0 to 1
    // stretches with the parent.
    const Preset presets[] = {
        {AnchorType::TopLeft, {0, 1}, {0, 1}},           {AnchorType::TopCenter, {0.5f, 1}, {0.5f, 1}},
        {AnchorType::TopRight, {1, 1}, {1, 1}},          {AnchorType::TopStretch, {0, 1}, {1, 1}},
        {AnchorType::MiddleLeft, {0, 0.5f}, {0, 0.5f}},  {AnchorType::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {AnchorType::MiddleRight, {1, 0.5f}, {1, 0.5f}}, {AnchorType::MiddleStretch, {0, 0.5f}, {1, 0.5f}},
        {AnchorType::BottomLeft, {0, 0}, {0, 0}},        {AnchorType::BottomCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorType::BottomRight, {1, 0}, {1, 0}},       {AnchorType::BottomStretch, {0, 0}, {1, 0}},
        {AnchorType::StretchLeft, {0, 0}, {0, 1}},       {AnchorType::StretchCenter, {0.5f, 0}, {0.5f, 1}},
        {AnchorType::StretchRight, {1, 0}, {1, 1}},      {AnchorType::Stretch, {0, 0}, {1, 1}},
    };
    for (const Preset& p : presets) {
        RectExtensions::SetAnchors(*child, p.type);
        EXPECT_EQ(child->AnchorMin(), p.min) << Platform::EnumName(p.type);
        EXPECT_EQ(child->AnchorMax(), p.max) << Platform::EnumName(p.type);
    }
}

TEST_F(RectExtensionsTest, SizesKeepTheAnchorsAndPositionsKeepWhatTheyAreNotGiven) {
    RectExtensions::SetAnchors(*child, AnchorType::StretchCenter);
    RectExtensions::SetSize(*child, 60, 30);
    // The anchors span the parent's full height of 200, yet the size read back is 30: SetSize
    // takes the final size, not an amount added to the span.
    EXPECT_EQ(RectExtensions::GetSize(*child), glm::vec2(60, 30));
    EXPECT_EQ(child->AnchorMax(), glm::vec2(0.5f, 1)) << "the anchors stay";
    RectExtensions::SetWidth(*child, 70);
    EXPECT_FLOAT_EQ(RectExtensions::GetWidth(*child), 70);
    EXPECT_FLOAT_EQ(RectExtensions::GetHeight(*child), 30);

    RectExtensions::SetAnchoredPosition(*child, 1, 2, 3);
    RectExtensions::SetXPos(*child, 5);
    EXPECT_EQ(child->AnchoredPosition3D(), glm::vec3(5, 2, 3));
    RectExtensions::SetYPos(*child, -4);
    EXPECT_EQ(child->AnchoredPosition3D(), glm::vec3(5, -4, 3));
    // NaN marks a coordinate as not given, so zero and negative numbers stay usable as real
    // positions.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The call returns the rectangle it was given, which allows calls to be chained.
    EXPECT_EQ(&RectExtensions::SetAnchoredPosition(*child, nan, nan, 7), child);
    EXPECT_EQ(child->AnchoredPosition3D(), glm::vec3(5, -4, 7));

    RectExtensions::SetAnchors(*child, 0.5f, 0.5f);
    RectExtensions::TransformToRect(*child, Rect{10, 20, 40, 60});
    EXPECT_EQ(RectExtensions::GetSize(*child), glm::vec2(40, 60));
    // The position is the centre of the given rectangle, not its corner: 10 + 40 / 2 = 30 and 20 +
    // 60 / 2 = 50.
    EXPECT_EQ(child->AnchoredPosition(), glm::vec2(30, 50));
}

}  // namespace

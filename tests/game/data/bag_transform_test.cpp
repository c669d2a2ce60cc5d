// The cells a placed item covers under each quarter turn, and an item's extent.
#include <gtest/gtest.h>

#include "game/data/bag_transform.h"

namespace {

using namespace Bagwright::Data;
using Bagwright::Constants::ItemOrientation;

// Places a two-cell bar at (1, 1) and checks the covered cells and the angle for each quarter
// turn. The anchor cell stays covered throughout while the other cell swings around it. With y
// growing downward, a clockwise quarter turn takes offset (x, y) to (-y, x), so (1, 0) becomes (0,
// 1) and the cell lands on (1, 2).
TEST(BagTransformTest, CellsTurnClockwiseAboutTheAnchor) {
    const Item bar("Bar", {.Bounds = {{0, 0, 2, 1}}});
    struct Case {
        ItemOrientation orientation;
        std::vector<Cell> cells;
        float angle;
    };
    const Case cases[] = {
        {ItemOrientation::Zero, {{1, 1}, {2, 1}}, 0.0f},
        {ItemOrientation::Ninety, {{1, 1}, {1, 2}}, 90.0f},
        {ItemOrientation::OneEighty, {{1, 1}, {0, 1}}, 180.0f},
        {ItemOrientation::TwoSeventy, {{1, 1}, {1, 0}}, 270.0f},
    };
    for (const Case& c : cases) {
        const BagTransform placed(bar, {1, 1}, c.orientation);
        EXPECT_EQ(placed.Cells(), c.cells) << Platform::EnumName(c.orientation);
        EXPECT_EQ(placed.OrientationAngle(), c.angle);
    }
}

TEST(BagTransformTest, MaxSizeIsTheFarthestEdgesFromTheOrigin) {
    EXPECT_EQ(Item().GetMaxSize(), (Cell{0, 0}));
    // The first rectangle reaches x 1 and y 2, the second x 2 and y 2, so the larger of each gives
    // (2, 2).
    EXPECT_EQ(Item("L", {.Bounds = {{0, 0, 1, 2}, {1, 1, 1, 1}}}).GetMaxSize(), (Cell{2, 2}));
}

}  // namespace

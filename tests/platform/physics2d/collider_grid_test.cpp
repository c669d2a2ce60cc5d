// The collider grid against the scan it stands in for: the same colliders in the same order,
// cut short alike, for boxes on a lattice and off it, turned, strung out far apart, oversized
// or out of reach; and the bounds a box keeps, which must follow every change to it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/physics2d/collider_grid.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/scene/scene.h"
#include "support/test_scene.h"

namespace {

using Platform::BoxCollider2D;
using Platform::ColliderGrid;
using Platform::ContactFilter;
using Platform::GameObject;
using Platform::LayerMask;
using Platform::Physics2D;

// Boxes are laid out in a scene, and the same area queries go to a ColliderGrid and to
// Physics2D::OverlapArea, whose answer counts as the right one. Box makes the colliders, Build
// gathers them into a grid, and ExpectSameAnswer compares the two results in order. A grid is
// built after its layout is complete and queried with the filter it was built with. The last test
// leaves the grid aside and compares the bounds of a long-lived box with those of a newly added
// one. Rotations are in degrees about the z axis.
glm::quat Turn(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

class ColliderGridTest : public ::testing::Test {
public:
    // The card carries position and rotation, and the collider sits on a child. The child's shift
    // of 0.25 in x and the collider's offset of -0.25 cancel before the rotation applies, so the
    // box is centred on the given x and y at any angle, while its bounds still depend on two
    // transforms and an offset.
    BoxCollider2D& Box(glm::vec3 position, glm::vec2 size, float degrees = 0, int layer = 0) {
        GameObject& parent = scene.CreateObject("card");
        parent.GetTransform().SetLocalPosition(position);
        parent.GetTransform().SetLocalRotation(Turn(degrees));
        GameObject& o = scene.CreateObject("box " + std::to_string(boxes.size()), &parent);
        o.GetTransform().SetLocalPosition({0.25f, 0, -0.1f});
        BoxCollider2D& box = o.AddComponent<BoxCollider2D>(glm::vec2(-0.25f, 0), size);
        box.SetLayer(layer);
        // The scene owns the collider; this pointer is good only until its card is destroyed.
        boxes.push_back(&box);
        return box;
    }

protected:
    /// What the scan reports and what the grid reports for one area, as colliders.
    void ExpectSameAnswer(const ColliderGrid& grid, glm::vec2 a, glm::vec2 b, const ContactFilter& filter,
                          size_t capacity, const std::string& what) {
        // Both buffers hold 64 entries, so capacity must not exceed 64: taking a longer first part
        // of a span is undefined.
        std::array<BoxCollider2D*, 64> scanned{};
        std::array<uint32_t, 64> found{};
        const int scanCount = Physics2D::OverlapArea(a, b, filter, std::span(scanned).first(capacity));
        const int gridCount = grid.OverlapArea(a, b, filter, std::span(found).first(capacity));
        std::vector<BoxCollider2D*> fromScan(scanned.begin(), scanned.begin() + scanCount);
        std::vector<BoxCollider2D*> fromGrid;
        // The grid answers with indices of its own where the scan gives pointers, so they are
        // translated before comparing.
        for (int i = 0; i < gridCount; ++i) fromGrid.push_back(&grid.ColliderAt(found[static_cast<size_t>(i)]));
        // Vector equality covers order as well as content, so with a small capacity both sides
        // must also keep the same first colliders. A failed ASSERT leaves this helper only, and
        // the calling test goes on.
        ASSERT_EQ(fromGrid, fromScan) << what << ": area (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y
                                      << "), room for " << capacity;
        hits += fromScan.size();
    }

    TestSupport::TestScene test;
    // Refers into test, which must therefore be declared first.
    Platform::Scene& scene = test.Scene();
    std::vector<BoxCollider2D*> boxes;
    // Counts the colliders found in matching answers, so that a test cannot pass on empty results
    // alone.
    size_t hits = 0;
};

TEST_F(ColliderGridTest, AnswersEveryAreaAsTheScanDoes) {
    struct Layout {
        const char* what;
        std::function<void(ColliderGridTest&, std::mt19937&)> lay;
    };
    const Layout layouts[] = {
        {"cell boxes on a lattice, some two cells long, upright and turned",
         [](ColliderGridTest& t, std::mt19937& random) {
             for (int y = 0; y < 8; ++y) {
                 for (int x = 0; x < 8; ++x) {
                     const bool tall = random() % 4 == 0;
                     // The quarter turns lay some of the 1.8 long boxes on their side, so long
                     // boxes reach across neighbours in both directions.
                     t.Box({x, y + 0.5f, -0.01f * (x + y)}, {0.9f, tall ? 1.8f : 0.9f}, 90.0f * (random() % 4));
                 }
             }
         }},
        {"boxes off the lattice at any angle, on two layers, some triggers, some switched off",
         [](ColliderGridTest& t, std::mt19937& random) {
             std::uniform_real_distribution<float> at(-6, 6), size(0.1f, 2.5f), angle(0, 360);
             for (int i = 0; i < 80; ++i) {
                 // C++ leaves the order in which these arguments draw from random to the compiler,
                 // so layouts may differ between builds. Both answers come from the same layout,
                 // so the comparison still holds.
                 BoxCollider2D& box = t.Box({at(random), at(random), 0}, {size(random), size(random)}, angle(random),
                                            static_cast<int>(random() % 2));
                 box.IsTrigger = random() % 5 == 0;
                 if (random() % 7 == 0) box.SetEnabled(false);
             }
         }},
        {"a staircase strung out far apart, with a few boxes far larger than a cell",
         [](ColliderGridTest& t, std::mt19937& random) {
             // The steps run from (0, 0) to (531, 413), so the rectangle around them is almost
             // entirely empty.
             for (int i = 0; i < 60; ++i) t.Box({i * 9.0f, i * 7.0f, 0}, {0.9f, 0.9f});
             for (int i = 0; i < 4; ++i) t.Box({i * 120.0f, i * 90.0f, 0}, {40.0f + random() % 20, 30.0f});
         }},
        {"boxes far out and boxes lost to bad numbers",
         [](ColliderGridTest& t, std::mt19937&) {
             // 3e9 is beyond a signed 32-bit integer, and floats there are 256 apart, so a box of
             // width 1 has both edges rounded to the same x.
             t.Box({3e9f, 0, 0}, {1, 1});
             t.Box({-3e9f, 5, 0}, {1e9f, 1});
             // Every ordered comparison with NaN is false, so this box tests whether grid and scan
             // reject or accept it alike.
             t.Box({std::numeric_limits<float>::quiet_NaN(), 0, 0}, {1, 1});
             t.Box({0, 0, 0}, {std::numeric_limits<float>::infinity(), 1});
             for (int i = 0; i < 10; ++i) t.Box({i * 0.5f, 0.3f * i, 0}, {0.9f, 0.9f});
         }},
    };
    for (const Layout& layout : layouts) {
        boxes.clear();
        hits = 0;
        // Seeded anew for each layout, so changing one layout does not alter the random numbers
        // the others get.
        std::mt19937 random(20261223);
        layout.lay(*this, random);
        for (const ContactFilter& filter :
             {ContactFilter(LayerMask::All()), ContactFilter(LayerMask::FromLayer(1)), ContactFilter(LayerMask::All(), false)}) {
            ColliderGrid grid;
            grid.Build(filter, 1.0f);
            std::uniform_int_distribution<size_t> pick(0, boxes.size() - 1);
            std::uniform_real_distribution<float> jitter(-1.5f, 1.5f), reach(0, 2.5f);
            for (int q = 0; q < 300; ++q) {
                // Areas around a box, so most of them meet something.
                const Platform::Bounds near = boxes[pick(random)]->GetBounds();
                glm::vec2 centre = glm::vec2(near.Center()) + glm::vec2(jitter(random), jitter(random));
                // Boxes with bad or huge bounds give no usable centre, so the area moves near the
                // origin. The isfinite test is needed because NaN > 1e6 is false.
                if (!std::isfinite(centre.x) || std::abs(centre.x) > 1e6f) centre = {jitter(random), jitter(random)};
                const glm::vec2 half(reach(random), reach(random));
                ExpectSameAnswer(grid, centre - half, centre + half, filter, 64, layout.what);
                // The corners are swapped and there is room for two, so this checks both that
                // corner order does not matter and that a full buffer is cut at the same place.
                ExpectSameAnswer(grid, centre + half, centre - half, filter, 2, layout.what);
            }
            // An area that takes in everything, and one far outside.
            ExpectSameAnswer(grid, {-1e7f, -1e7f}, {1e7f, 1e7f}, filter, 64, layout.what);
            // In float, 5e8 + 1 rounds back to 5e8, so this area is a single point.
            ExpectSameAnswer(grid, {5e8f, 5e8f}, {5e8f + 1, 5e8f + 1}, filter, 64, layout.what);
        }
        // Each layout gets 3 filters with 602 areas apiece; fewer hits than boxes would mean that
        // the areas mostly miss.
        EXPECT_GT(hits, boxes.size()) << layout.what << ": the areas should meet boxes";
        // Destroying the card takes its box with it, and Flush completes that before the next
        // layout. Leftover boxes would mix into the next round's answers.
        for (BoxCollider2D* box : boxes) Platform::Destroy(*box->GetGameObject().GetParent());
        scene.Flush();
    }
}

TEST_F(ColliderGridTest, SharedEdgesAndTheGridsOwnCellBordersDoNotMatter) {
    // Boxes sharing edges exactly, and areas ending on cell borders of the grid (which lines up
    // with the first box's centre): the scan's touching-is-not-overlapping rule must carry over.
    Box({0.5f, 0.5f, 0}, {1, 1});
    // The first box covers 0 to 1 in x and this one 1 to 2, so x = 1 belongs to the edges of both.
    // The third box meets the first at y = 1 in the same way.
    Box({1.5f, 0.5f, 0}, {1, 1});
    Box({0.5f, 1.5f, 0}, {1, 1});
    Box({2.0f, 2.0f, 0}, {1, 1});
    ColliderGrid grid;
    grid.Build(ContactFilter(), 1.0f);
    // Some pairs have from above to, such as 2 and 0, which reverses the corners, and equal pairs
    // shrink the diagonal area to a point. The values 0.9999 and 1.0001 fall just either side of
    // the shared edge.
    for (float from : {-1.0f, -0.5f, 0.0f, 0.5f, 0.9999f, 1.0f, 1.0001f, 1.5f, 2.0f}) {
        for (float to : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}) {
            ExpectSameAnswer(grid, {from, from}, {to, to}, {}, 64, "diagonal areas");
            ExpectSameAnswer(grid, {from, 0.25f}, {to, 0.75f}, {}, 64, "flat areas");
        }
    }
    EXPECT_GT(hits, 0u);
}

TEST_F(ColliderGridTest, AnEmptySceneAndAnUnbuiltGridFindNothing) {
    ColliderGrid unbuilt;
    std::array<uint32_t, 4> found{};
    // A query before Build is allowed and reports nothing.
    EXPECT_EQ(unbuilt.OverlapArea({-1, -1}, {1, 1}, {}, found), 0);
    ColliderGrid grid;
    grid.Build(ContactFilter(), 1.0f);
    EXPECT_EQ(grid.Size(), 0u);
    EXPECT_EQ(grid.OverlapArea({-1, -1}, {1, 1}, {}, found), 0);
}

TEST_F(ColliderGridTest, KeptBoundsFollowEveryChange) {
    BoxCollider2D& box = Box({1, 2, -0.5f}, {0.9f, 1.8f}, 90);
    GameObject& object = box.GetGameObject();
    GameObject& card = *object.GetParent();
    GameObject& elsewhere = scene.CreateObject("elsewhere");
    elsewhere.GetTransform().SetLocalPosition({10, -3, -1});
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes add up, each starting from the state the one before it left, so their order
    // matters: the last one moves a parent that the box has only since the step before. The first
    // entry changes nothing, so bounds are already read once before the first real change.
    const Change changes[] = {
        {"nothing", [] {}},
        {"the card moves", [&] { card.GetTransform().SetLocalPosition({4, -1, -0.25f}); }},
        {"the card turns", [&] { card.GetTransform().SetLocalRotation(Turn(180)); }},
        {"the box's object is scaled flat", [&] { object.GetTransform().SetLocalScale({2, 1, 0}); }},
        {"the offset changes", [&] { box.Offset = {0.5f, -0.25f}; }},
        {"the size changes", [&] { box.Size = {3, 0.5f}; }},
        {"the object moves to another parent", [&] { object.SetParent(&elsewhere, false); }},
        {"the new parent moves", [&] { elsewhere.GetTransform().SetPosition({-7, 7, 0}); }},
    };
    for (const Change& change : changes) {
        change.make();
        // A box made now works its bounds out afresh.
        BoxCollider2D& fresh = object.AddComponent<BoxCollider2D>(box.Offset, box.Size);
        const Platform::Bounds kept = box.GetBounds(), expected = fresh.GetBounds();
        for (int i = 0; i < 3; ++i) {
            // Exact equality, not nearness: the same inputs should go through the same arithmetic,
            // so a difference points to bounds that were not refreshed.
            EXPECT_EQ(kept.Min[i], expected.Min[i]) << change.what;
            EXPECT_EQ(kept.Max[i], expected.Max[i]) << change.what;
        }
        // Removed within the round, so the object does not gather extra colliders and the next
        // comparison gets a box without earlier bounds.
        Platform::Destroy(fresh);
        scene.Flush();
    }
}

}  // namespace

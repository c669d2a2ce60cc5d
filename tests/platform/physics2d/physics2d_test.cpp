// The 2D queries: world bounds under turns, scale and parenting; who takes part; layers and
// filters; buffers; the touching-is-not-overlapping rule; rays by depth; liveness.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/physics2d/collider_registry.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/scene/scene.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using Platform::BoxCollider2D;
using Platform::ContactFilter;
using Platform::GameObject;
using Platform::LayerMask;
using Platform::LogLevel;
using Platform::Physics2D;
using Platform::RaycastHit2D;

// Builds small scenes of box colliders, asks Physics2D about them and compares the names that come
// back with lists worked out by hand. A shared fixture gives each test its own scene and helpers
// that turn a query's buffer into names, in the order the query wrote them. That order is part of
// what is tested: the overlap forms that fill a buffer answer in the order the colliders were
// enabled, so the order of creation matters, while rays answer by distance. Layer names and the
// collider registry are static and outlast a single test's scene.
constexpr int CardsLayer = 8;
constexpr int ItemsLayer = 9;

// A quarter turn clockwise as the viewer sees it, the way cards turn.
glm::quat Clockwise(int quarterTurns) {
    // Seen with x to the right and y up, a positive angle about +z turns counterclockwise, hence
    // the minus. One turn carries (1, 0) to (0, -1); the expected numbers in the tables below rely
    // on that direction.
    return glm::angleAxis(glm::radians(-90.0f * quarterTurns), glm::vec3(0, 0, 1));
}

// Fixture for the overlap and point tests and the base of the ray tests. GoogleTest makes a new
// instance per test, so boxes from one test do not reach the next.
class Physics2DTest : public ::testing::Test {
protected:
    // Runs once per test suite, and RayTest inherits it, so the same two names are registered
    // again for that suite. This works because registering an index with the name it already has
    // succeeds.
    static void SetUpTestSuite() {
        LayerMask::RegisterLayer(CardsLayer, "Cards");
        LayerMask::RegisterLayer(ItemsLayer, "Items");
    }

    // Adds an object with a box centred on it. The position is local, so under a parent it is
    // relative to that parent. The scene keeps the object; the returned reference is for changing
    // the collider afterwards. Successive calls set the enabled order that the expected name lists
    // follow.
    BoxCollider2D& Box(const std::string& name, glm::vec3 position, glm::vec2 size, GameObject* parent = nullptr,
                       int layer = 0) {
        GameObject& o = scene.CreateObject(name, parent);
        o.GetTransform().SetLocalPosition(position);
        BoxCollider2D& c = o.AddComponent<BoxCollider2D>(glm::vec2(0), size);
        c.SetLayer(layer);
        return c;
    }

    // Keeps the order of the span, so a comparison checks order as well as membership. It
    // dereferences each entry, so callers pass just the part of the buffer that the query filled.
    std::vector<std::string> NamesOf(std::span<BoxCollider2D* const> found) {
        std::vector<std::string> names;
        for (BoxCollider2D* c : found) names.push_back(c->GetGameObject().GetName());
        return names;
    }

    // The buffer holds 16 colliders and a query stops when its buffer is full, so a test that
    // expects more names than that needs a larger one here. The slots past n stay null and are cut
    // off before the names are read.
    std::vector<std::string> OverlapNames(const BoxCollider2D& c, const ContactFilter& filter = {}) {
        std::array<BoxCollider2D*, 16> buffer{};
        int n = Physics2D::OverlapCollider(c, filter, buffer);
        return NamesOf(std::span(buffer).first(n));
    }

    // Unlike OverlapNames there is no asking collider to leave out, so a box that a test calls
    // "self" or "query" shows up in these results while it is enabled.
    std::vector<std::string> AreaNames(glm::vec2 a, glm::vec2 b, const ContactFilter& filter = {}) {
        std::array<BoxCollider2D*, 16> buffer{};
        int n = Physics2D::OverlapArea(a, b, filter, buffer);
        return NamesOf(std::span(buffer).first(n));
    }

    // Must stay above the scene reference: members are initialised in the order they are declared,
    // and the reference is taken from this object.
    TestSupport::TestScene test;
    Platform::Scene& scene = test.Scene();
};

using Names = std::vector<std::string>;

// Compares the corners axis by axis, z included, and puts the label into the failure text, since
// the callers run many cases through this one place.
void ExpectBounds(const Platform::Bounds& b, glm::vec3 min, glm::vec3 max, const std::string& label) {
    // Turns go through sines and cosines in float, and expected values such as 0.7071068 are
    // themselves rounded, so exact equality would be too strict.
    constexpr float eps = 1e-5f;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.Min[i], min[i], eps) << label << " min[" << i << "]";
        EXPECT_NEAR(b.Max[i], max[i], eps) << label << " max[" << i << "]";
    }
}

// ---- World bounds ------------------------------------------------------------------------

TEST_F(Physics2DTest, BoundsFollowOffsetTurnsScaleAndParents) {
    // A row gives the parent's local transform, the object's transform under it, the box in the
    // object's own frame, and the world corners expected. The rows are filled by position, so a
    // field added in the middle shifts the values after it.
    struct Case {
        const char* label;
        glm::vec3 parentPosition;
        glm::quat parentRotation;
        glm::vec3 parentScale;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
        glm::vec2 offset, size;
        glm::vec3 min, max;
    };
    const glm::quat none = Clockwise(0);
    // The row with a turned and scaled parent shows the order of steps. The local position (1, 0,
    // -0.1) is scaled by 2 to (2, 0, -0.2), turned clockwise to (0, -2, -0.2), then moved by (10,
    // 0, -0.25) to (10, -2, -0.45). The 1 x 0.5 box becomes 2 x 1 by the scale and 1 x 2 by the
    // turn, which gives x from 9.5 to 10.5 and y from -3 to -1.
    const Case cases[] = {
        {"offset only", {0, 0, 0}, none, {1, 1, 1}, {1, 2, -0.5f}, none, {1, 1, 1}, {0.5f, 0}, {2, 1},
         {0.5f, 1.5f, -0.5f}, {2.5f, 2.5f, -0.5f}},
        {"a 3x4 card a quarter turn", {0, 0, 0}, none, {1, 1, 1}, {0, 0, 0}, Clockwise(1), {1, 1, 1}, {0, 0}, {3, 4},
         {-2, -1.5f, 0}, {2, 1.5f, 0}},
        {"the offset turns with the object", {0, 0, 0}, none, {1, 1, 1}, {0, 0, 0}, Clockwise(1), {1, 1, 1}, {1, 0},
         {1, 1}, {-0.5f, -1.5f, 0}, {0.5f, -0.5f, 0}},
        {"two turns", {0, 0, 0}, none, {1, 1, 1}, {0, 0, 0}, Clockwise(2), {1, 1, 1}, {1, 0}, {1, 1},
         {-1.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}},
        {"four turns are upright", {0, 0, 0}, none, {1, 1, 1}, {0, 0, 0}, Clockwise(4), {1, 1, 1}, {1, 0}, {1, 2},
         {0.5f, -1, 0}, {1.5f, 1, 0}},
        {"scale stretches offset and size", {0, 0, 0}, none, {1, 1, 1}, {0, 0, 0}, none, {2, 3, 0}, {0.5f, 0.5f},
         {1, 1}, {0, 0, 0}, {2, 3, 0}},
        {"parent turned and scaled", {10, 0, -0.25f}, Clockwise(1), {2, 2, 2}, {1, 0, -0.1f}, none, {1, 1, 1},
         {0, 0}, {1, 0.5f}, {9.5f, -3, -0.45f}, {10.5f, -1, -0.45f}},
        {"an eighth turn takes the rotated corners", {0, 0, 0}, none, {1, 1, 1}, {0, 0, 0},
         glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)), {1, 1, 1}, {0, 0}, {1, 1},
         {-0.7071068f, -0.7071068f, 0}, {0.7071068f, 0.7071068f, 0}},
    };
    for (const Case& c : cases) {
        GameObject& parent = scene.CreateObject("parent");
        parent.GetTransform().SetLocalPosition(c.parentPosition);
        parent.GetTransform().SetLocalRotation(c.parentRotation);
        parent.GetTransform().SetLocalScale(c.parentScale);
        GameObject& o = scene.CreateObject("o", &parent);
        o.GetTransform().SetLocalPosition(c.position);
        o.GetTransform().SetLocalRotation(c.rotation);
        o.GetTransform().SetLocalScale(c.scale);
        BoxCollider2D& box = o.AddComponent<BoxCollider2D>(c.offset, c.size);
        ExpectBounds(box.GetBounds(), c.min, c.max, c.label);
        // No frame is stepped inside the loop, so finished cases stay in the scene marked for
        // destruction. That does not disturb the next case, because GetBounds is asked of one box
        // and not of the scene.
        Platform::Destroy(parent);
    }
}

// The nesting an in-play item gets: card root, item plane, turned anchor, item object scaled
// (width, height, 0) carrying a box in its scaled frame.
TEST_F(Physics2DTest, ItemBoxUnderACardLandsOnItsCellsAtEveryOrientation) {
    // The expected centre and size are in world units. The card stays at the origin, so they are
    // also positions in the card's frame.
    struct Case {
        int quarterTurns;
        glm::vec2 center, size;
    };
    // The anchor stands at (-1.5 + 0.5, 2 - 0.5) = (-1, 1.5). In its frame the box centre is
    // (-0.5, 0.5) plus the offset scaled to (1, -0.5), so (0.5, 0), and its size is 1.8 x 0.9.
    // Unturned, the centre lands on (-0.5, 1.5). A quarter turn carries (0.5, 0) to (0, -0.5), so
    // the centre is (-1, 1) and width and height swap.
    const Case cases[] = {{0, {-0.5f, 1.5f}, {1.8f, 0.9f}}, {1, {-1, 1}, {0.9f, 1.8f}},
                          {2, {-1.5f, 1.5f}, {1.8f, 0.9f}}, {3, {-1, 2}, {0.9f, 1.8f}}};
    for (const Case& c : cases) {
        GameObject& card = scene.CreateObject("card");
        GameObject& items = scene.CreateObject("card_items", &card);
        items.GetTransform().SetLocalPosition({-1.5f, 2, -0.1f});
        GameObject& anchor = scene.CreateObject("item_root", &items);
        anchor.GetTransform().SetLocalPosition({0.5f, -0.5f, 0});
        GameObject& item = scene.CreateObject("item", &anchor);
        item.GetTransform().SetLocalPosition({-0.5f, 0.5f, 0});
        // The zero z scale flattens the item's own frame; the depth of -0.1 expected below comes
        // from the item plane above it in the hierarchy.
        item.GetTransform().SetLocalScale({2, 1, 0});
        BoxCollider2D& box = item.AddComponent<BoxCollider2D>(glm::vec2(0.5f, -0.5f), glm::vec2(0.9f, 0.9f));
        // The turn is applied after the box was added, two levels above it, so the bounds have to
        // be worked out from the present chain of transforms and not from the one at the time of
        // adding.
        anchor.GetTransform().SetLocalRotation(Clockwise(c.quarterTurns));
        const std::string label = std::to_string(c.quarterTurns) + " quarter turns";
        ExpectBounds(box.GetBounds(), glm::vec3(c.center - c.size * 0.5f, -0.1f),
                     glm::vec3(c.center + c.size * 0.5f, -0.1f), label);
        Platform::Destroy(card);
    }
}

// ---- Touching is not overlapping ---------------------------------------------------------

TEST_F(Physics2DTest, CardsSharingAnEdgeOrCornerDoNotOverlap) {
    // A quarter turn makes the 3x4 card 4 wide, so at x = 3.5 its left side is at 3.5 - 2 = 1.5,
    // exactly the query card's right side; at x = 3 it is at 1 and overlaps. The hair case reaches
    // in by 0.001, so a tolerance for touching has to be smaller than that. The different depth of
    // -0.25 plays no part in overlap.
    struct Case {
        const char* label;
        glm::vec3 otherPosition;
        int otherTurns;
        bool overlaps;
    };
    // The query card is a 3x4 card upright at the origin: x in [-1.5, 1.5], y in [-2, 2].
    const Case cases[] = {
        {"side by side", {3, 0, -0.25f}, 0, false},
        {"stacked above", {0, 4, -0.25f}, 0, false},
        {"corner to corner", {3, 4, -0.25f}, 0, false},
        {"a quarter-turned neighbour on the lattice", {3.5f, 0.5f, -0.25f}, 1, false},
        {"three quarter turns, same edge", {3.5f, 0.5f, -0.25f}, 3, false},
        {"one column over the edge", {2, 0, -0.25f}, 0, true},
        {"a hair over the edge", {2.999f, 0, -0.25f}, 0, true},
        {"a quarter-turned card half a cell over", {3, 0.5f, -0.25f}, 1, true},
        {"exactly on top", {0, 0, -0.25f}, 0, true},
    };
    // Stays for the whole loop while the other card is replaced in each round.
    BoxCollider2D& card = Box("card", {0, 0, 0}, {3, 4});
    for (const Case& c : cases) {
        BoxCollider2D& other = Box("other", c.otherPosition, {3, 4});
        other.GetTransform().SetLocalRotation(Clockwise(c.otherTurns));
        // Asked from both sides, because the answer must not depend on which box is the query.
        // Comparing whole lists also shows that the asking box does not report itself.
        EXPECT_EQ(OverlapNames(card), c.overlaps ? Names{"other"} : Names{}) << c.label;
        EXPECT_EQ(OverlapNames(other), c.overlaps ? Names{"card"} : Names{}) << c.label << " (other way round)";
        // The card is only marked here, as no frame is stepped. Queries skip marked colliders at
        // once, and the next round depends on it: otherwise its list could hold the earlier
        // "other" too.
        Platform::Destroy(other.GetGameObject());
    }
}

// Item boxes are 0.9 of a cell; stretching one by half a cell reaches the next cell's box in a
// straight line and never the diagonal one.
TEST_F(Physics2DTest, HalfCellStretchReachesStraightNeighboursOnly) {
    // Boxes on a lattice of one unit, 0.9 wide, leave gaps of 0.1 between straight neighbours. The
    // order of these lines gives the order in the expected names.
    Box("self", {0, 0, 0}, {0.9f, 0.9f});
    Box("right", {1, 0, 0}, {0.9f, 0.9f});
    Box("below", {0, -1, 0}, {0.9f, 0.9f});
    Box("diagonal", {1, 1, 0}, {0.9f, 0.9f});
    Box("two away", {2, 0, 0}, {0.9f, 0.9f});
    // The single-number constructors fill both x and y. Stretched vertically, the area runs from y
    // = -0.95 to 0.95 and meets "below", whose top is at -0.55, while x stops at 0.45, short of
    // the diagonal box at 0.55. Stretched sideways it reaches x = 0.95, past the start of "right"
    // at 0.55 but short of "two away" at 1.55.
    const glm::vec2 min(-0.45f), max(0.45f), vertical(0, 0.5f), horizontal(0.5f, 0);
    EXPECT_EQ(AreaNames(min - vertical, max + vertical), (Names{"self", "below"}));
    EXPECT_EQ(AreaNames(min - horizontal, max + horizontal), (Names{"self", "right"}));
    EXPECT_EQ(AreaNames(max + horizontal, min - horizontal), (Names{"self", "right"})) << "corners in any order";
}

TEST_F(Physics2DTest, CircleOverlapMeasuresTrueDistanceAndNotTouching) {
    Box("card", {0, 0, 0}, {2, 2});  // x, y in [-1, 1]
    // The radius 0.125 and the centre 1.125 are exact in binary, so the touching case compares
    // equal distances with no rounding to blur it.
    struct Case {
        const char* label;
        glm::vec2 center;
        float radius;
        bool overlaps;
    };
    // Comes to about 1.0707 on both axes, 0.1 from the corner and inside the radius of 0.125. The
    // last row's 1.09 is 0.09 * 1.414 = 0.127 away and so outside, although a square of the same
    // half width would reach in to 0.965.
    const float nearCorner = 1 + 0.1f / 1.41421356f;  // 0.1 from the corner along the diagonal
    const Case cases[] = {
        {"centre inside", {0.5f, 0}, 0.125f, true},
        {"a point-sized circle inside", {0.5f, 0}, 0, true},
        {"just reaching the side", {1.1f, 0}, 0.125f, true},
        {"touching the side", {1.125f, 0}, 0.125f, false},
        {"clear of the side", {1.2f, 0}, 0.125f, false},
        {"within reach of the corner", {nearCorner, nearCorner}, 0.125f, true},
        {"past the corner though its square would reach", {1.09f, 1.09f}, 0.125f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Physics2D::OverlapCircle(c.center, c.radius) != nullptr, c.overlaps) << c.label;
    }
    // Opened after the table so that the count below covers the negative radius alone. Such a
    // radius gives no hit and one error, even though the centre lies inside the card.
    TestSupport::LogCapture log;
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, -1), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "radius"), 1u) << log.Dump();
}

TEST_F(Physics2DTest, TurnedBoxUsesItsOwnAxes) {
    // The 4 x 0.2 box turned by 45 degrees has an upright hull of about 1.485 to each side, which
    // contains "off the diagonal" with its far corner at (1.45, -1.45). A test against the hull
    // alone would therefore report that box too.
    Box("on the diagonal", {1, 1, 0}, {0.5f, 0.5f});
    Box("off the diagonal", {1.2f, -1.2f, 0}, {0.5f, 0.5f});
    Box("above", {0, 1.25f, 0}, {0.5f, 0.5f});  // bottom edge at y = 1
    // Reused by the three calls, so older pointers may remain in it; n from the latest call says
    // how many slots count.
    std::array<BoxCollider2D*, 4> buffer{};
    // A long thin box along the diagonal: its axis-aligned hull would reach both diagonal boxes.
    int n = Physics2D::OverlapBox({0, 0}, {4, 0.2f}, 45, {}, buffer);
    EXPECT_EQ(NamesOf(std::span(buffer).first(n)), (Names{"on the diagonal"}));
    // A quarter turn lays a 2x1 box upright, reaching y = 1 exactly: touching, not overlapping.
    n = Physics2D::OverlapBox({0, 0}, {2, 1}, 90, {}, buffer);
    // The text after << is evaluated only when the check fails, which means n is not 0 and front()
    // has a name to return.
    EXPECT_EQ(n, 0) << NamesOf(std::span(buffer).first(n)).front();
    // -270 degrees is the same stance as 90, and the longer side now reaches y = 1.1, past the
    // bottom edge at 1, so the same layout turns from touching into overlapping.
    n = Physics2D::OverlapBox({0, 0}, {2.2f, 1}, -270, {}, buffer);
    EXPECT_EQ(NamesOf(std::span(buffer).first(n)), (Names{"above"}));
}

TEST_F(Physics2DTest, PointsHitBordersIncluded) {
    // "left" covers x from -1 to 1 and "right" from 1 to 3, so x = 1 belongs to both. A point on
    // the border counts as a hit, the opposite of the rule for two boxes that share an edge.
    Box("left", {0, 0, 0}, {2, 2});
    Box("right", {2, 0, -0.25f}, {2, 2});
    EXPECT_EQ(Physics2D::OverlapPoint({-1, 0.5f})->GetGameObject().GetName(), "left");
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0})->GetGameObject().GetName(), "right")
        << "on the shared edge both are hit; the nearer to the viewer wins";
    EXPECT_EQ(Physics2D::OverlapPoint({3.01f, 0}), nullptr);
}

// ---- Who takes part ----------------------------------------------------------------------

TEST_F(Physics2DTest, OnlyActiveEnabledCollidersTakePart) {
    // The 2x2 query covers the two smaller boxes throughout, so a name missing from a list below
    // is due to activity or enabling and not to position.
    BoxCollider2D& query = Box("query", {0, 0, 0}, {2, 2});
    GameObject& parent = scene.CreateObject("parent");
    BoxCollider2D& child = Box("child", {0, 0, 0}, {1, 1}, &parent);
    BoxCollider2D& plain = Box("plain", {0.5f, 0, 0}, {1, 1});
    EXPECT_EQ(OverlapNames(query), (Names{"child", "plain"})) << "the query's own box is left out";

    parent.SetActive(false);
    EXPECT_EQ(OverlapNames(query), (Names{"plain"})) << "an inactive parent hides its children's boxes";
    plain.SetEnabled(false);
    EXPECT_EQ(OverlapNames(query), Names{});
    // A point query has no asking collider to leave out, so with the other two gone the query's
    // own box is what it finds.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->GetGameObject().GetName(), "query");

    // The parent comes back before "plain" is enabled, and the expected list has the same order.
    // Swapping these two lines would change the order in which the colliders rejoin.
    parent.SetActive(true);
    plain.SetEnabled(true);
    EXPECT_EQ(OverlapNames(query), (Names{"child", "plain"})) << "back in enabled order";
    // Disabling while the object is inactive must be remembered: when the object is active again,
    // the collider's own enabled flag still keeps it out.
    child.GetGameObject().SetActive(false);
    child.SetEnabled(false);
    child.GetGameObject().SetActive(true);
    EXPECT_EQ(OverlapNames(query), (Names{"plain"})) << "activation does not enable a disabled collider";

    query.SetEnabled(false);
    EXPECT_EQ(OverlapNames(query), (Names{"plain"})) << "a disabled collider can still ask with its box";
}

TEST_F(Physics2DTest, DestroyedCollidersLeaveQueriesAtOnceAndTheRegistryAtTheFlush) {
    // The registry is static and not tied to this scene, so the test compares against its size at
    // the start and not against a fixed number.
    const size_t before = Platform::ColliderRegistry::Colliders().size();
    BoxCollider2D& query = Box("query", {0, 0, 0}, {2, 2});
    BoxCollider2D& doomed = Box("doomed", {0, 0, 0}, {1, 1});
    BoxCollider2D& doomedComponent = Box("doomed component", {0, 0, 0}, {1, 1});
    Box("kept", {0, 0, 0}, {1, 1});
    // Covers both forms of Destroy: the whole object, and the collider component alone.
    Platform::Destroy(doomed.GetGameObject());
    Platform::Destroy(doomedComponent);
    EXPECT_EQ(OverlapNames(query), (Names{"kept"})) << "marked for destruction is gone for queries";
    // Stepping a frame carries out the marked destructions. Of the four boxes added since the
    // start, the query and "kept" remain, hence before + 2.
    test.Step();
    EXPECT_EQ(OverlapNames(query), (Names{"kept"}));
    EXPECT_EQ(Platform::ColliderRegistry::Colliders().size(), before + 2);

    {
        // A newly made scene becomes the active one. The first scene still has boxes over (0, 0),
        // so the name found tells which scene was asked. When the block ends this scene goes, and
        // the last check finds the first one answering again.
        Platform::Scene other;
        GameObject& o = other.CreateObject("elsewhere");
        o.AddComponent<BoxCollider2D>(glm::vec2(0), glm::vec2(1));
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->GetGameObject().GetName(), "elsewhere")
            << "only the active scene is queried";
    }
    EXPECT_EQ(Platform::ColliderRegistry::Colliders().size(), before + 2) << "a scene's end takes its boxes along";
    EXPECT_EQ(OverlapNames(query), (Names{"kept"}));
}

TEST_F(Physics2DTest, QueriesSeeMovesMadeInTheSameFrame) {
    BoxCollider2D& card = Box("card", {0, 0, 0}, {1, 1});
    GameObject& parent = scene.CreateObject("parent");
    BoxCollider2D& item = Box("item", {0, 0, 0}, {1, 1}, &parent);
    test.Step();  // world matrices cached
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);

    // No frame is stepped from here on, so each query has to notice the change made just before
    // it, despite the matrices cached above.
    card.GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), &card);
    parent.GetTransform().SetPosition({0, 5, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), &item) << "moving a parent moves its children's boxes";
    // With the parent at (0, 5) and turned clockwise, the offset (2, 0) points down as (0, -2),
    // which puts the box's centre at (0, 3).
    parent.GetTransform().SetLocalRotation(Clockwise(1));
    item.Offset = {2, 0};
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), &item) << "turn and offset read afresh";
    // The half width drops from 0.5 to 0.05. The point 0.3 to the side was inside the old size, so
    // a miss shows that the new one was read.
    item.Size = {0.1f, 0.1f};
    EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 3}), nullptr);
}

// ---- Layers, masks and filters -----------------------------------------------------------

TEST_F(Physics2DTest, LayerMasksSelectColliders) {
    BoxCollider2D& query = Box("query", {0, 0, 0}, {2, 2});
    Box("card", {0, 0, 0}, {1, 1}, nullptr, CardsLayer);
    Box("item", {0, 0, 0}, {1, 1}, nullptr, ItemsLayer);
    Box("default", {0, 0, 0}, {1, 1});
    query.SetEnabled(false);  // asks with its box without being found by the area queries
    // The names are listed in the order the boxes were enabled; naming the layers as "Items",
    // "Cards" in a mask does not change it.
    struct Case {
        const char* label;
        LayerMask mask;
        Names found;
    };
    const Case cases[] = {
        {"cards", LayerMask::GetMask("Cards"), {"card"}},
        {"cards and items", LayerMask::GetMask("Items", "Cards"), {"card", "item"}},
        {"one layer by index", LayerMask::FromLayer(0), {"default"}},
        {"union", LayerMask::FromLayer(0) | LayerMask::GetMask("Items"), {"item", "default"}},
        {"all", LayerMask::All(), {"card", "item", "default"}},
        {"none", LayerMask::None(), {}},
        {"default-constructed selects nothing", LayerMask(), {}},
    };
    // The mask converts to a ContactFilter. A default LayerMask selects nothing, whereas the {}
    // passed as a filter in other tests lets every layer through, so the two are not
    // interchangeable.
    for (const Case& c : cases) {
        EXPECT_EQ(OverlapNames(query, c.mask), c.found) << c.label;
        EXPECT_EQ(AreaNames({-1, -1}, {1, 1}, c.mask), c.found) << c.label;
    }
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, LayerMask::GetMask("Items"))->GetGameObject().GetName(), "item");
    // The three boxes lie at the same depth, so the mask has to decide which one the ray reports.
    EXPECT_EQ(Physics2D::GetRayIntersection({0, 0, -10}, {0, 0, 1}, Physics2D::Infinity, LayerMask::GetMask("Cards"))
                  .Collider->GetGameObject()
                  .GetName(),
              "card");
}

TEST_F(Physics2DTest, NamedLayerRegistry) {
    EXPECT_EQ(LayerMask::NameToLayer("Cards"), CardsLayer);
    // The type can also be reached through Physics2D, and masks made by name and by index compare
    // equal.
    EXPECT_EQ(Physics2D::LayerMask::GetMask("Cards"), LayerMask::FromLayer(CardsLayer));
    EXPECT_EQ(LayerMask::LayerToName(ItemsLayer), "Items");
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";

    TestSupport::LogCapture log;
    // The same index with the same name is accepted without a log entry, which lets repeated
    // set-up code run freely.
    EXPECT_TRUE(LayerMask::RegisterLayer(CardsLayer, "Cards")) << "a rebuilt scene names its layers again";
    EXPECT_EQ(log.Entries().size(), 0u) << log.Dump();

    // The third field is a piece of the expected error text. It tells the reasons for refusal
    // apart, which the returned false alone could not.
    struct Refused {
        int index;
        const char* name;
        const char* says;
    };
    // The last two rows are the two kinds of clash: a name that belongs to another index, and an
    // index that has another name. Index 10 is otherwise free, so the empty name is the sole
    // reason for refusal in its row.
    const Refused refused[] = {
        {32, "Board", "outside 0..31"},
        {-1, "Board", "outside 0..31"},
        {10, "", "the name is empty"},
        {10, "Cards", "already layer 8"},
        {ItemsLayer, "Board", "already \"Items\""},
    };
    for (const Refused& r : refused) {
        // Emptied per row, so that the count of one refers to this refusal and not to earlier ones
        // with the same text.
        log.Clear();
        EXPECT_FALSE(LayerMask::RegisterLayer(r.index, r.name)) << r.says;
        EXPECT_EQ(log.Count(LogLevel::Error, r.says), 1u) << log.Dump();
    }
    EXPECT_EQ(LayerMask::NameToLayer("Board"), -1);
    EXPECT_EQ(LayerMask::LayerToName(ItemsLayer), "Items");

    log.Clear();
    // The unknown name adds nothing to the mask while the known one is kept, so a partly wrong
    // call still yields a usable mask.
    EXPECT_EQ(LayerMask::GetMask("Cards", "Nowhere"), LayerMask::FromLayer(CardsLayer));
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Nowhere\""), 1u) << "an unknown name is reported, not lost quietly";
}

TEST_F(Physics2DTest, ColliderLayerIsValidated) {
    BoxCollider2D& box = Box("box", {0, 0, 0}, {1, 1});
    box.SetLayer("Items");
    EXPECT_EQ(box.Layer(), ItemsLayer);
    // Started after the valid change. The two bad calls below, one by index and one by name, must
    // then give one error apiece, with the object's name in quotes.
    TestSupport::LogCapture log;
    box.SetLayer(32);
    box.SetLayer("Nowhere");
    EXPECT_EQ(box.Layer(), ItemsLayer) << "bad layers leave the old one";
    EXPECT_EQ(log.Count(LogLevel::Error, "\"box\""), 2u) << log.Dump();
}

TEST_F(Physics2DTest, FilterCanLeaveTriggersOut) {
    BoxCollider2D& query = Box("query", {0, 0, 0}, {2, 2});
    Box("solid", {0, 0, 0}, {1, 1});
    Box("trigger", {0, 0, 0}, {1, 1}).IsTrigger = true;
    EXPECT_EQ(OverlapNames(query, ContactFilter::NoFilter()), (Names{"solid", "trigger"}));
    // The second argument says whether triggers are included; the mask still lets every layer
    // through, so the trigger flag alone makes the difference.
    EXPECT_EQ(OverlapNames(query, ContactFilter(LayerMask::All(), false)), (Names{"solid"}));
}

// ---- Buffers -----------------------------------------------------------------------------

TEST_F(Physics2DTest, BufferFormsTruncateInEnabledOrder) {
    BoxCollider2D& query = Box("query", {0, 0, 0}, {2, 2});
    for (int i = 0; i < 5; ++i) Box("b" + std::to_string(i), {0, 0, 0.1f * i}, {1, 1});
    std::array<BoxCollider2D*, 4> buffer{};
    // Stands alone without a game object and serves purely as a recognisable address in the fourth
    // slot. It must not be passed to NamesOf, which asks for the object's name.
    BoxCollider2D sentinel;
    buffer[3] = &sentinel;
    auto three = std::span(buffer).first(3);

    // Five boxes overlap but the result is 3: the count is of entries written, not of matches, so
    // a full buffer may mean that more were left out.
    EXPECT_EQ(Physics2D::OverlapCollider(query, {}, three), 3);
    EXPECT_EQ(NamesOf(three), (Names{"b0", "b1", "b2"}));
    EXPECT_EQ(buffer[3], &sentinel) << "nothing is written past the span";
    // The area form has no asking collider, so "query" takes the first slot and "b2" no longer
    // fits.
    EXPECT_EQ(Physics2D::OverlapArea({-1, -1}, {1, 1}, {}, three), 3);
    EXPECT_EQ(NamesOf(three), (Names{"query", "b0", "b1"}));
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {1, 1}, 0, {}, three), 3);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1, {}, three), 3);
    // An empty span is a valid buffer with no room, and the answer is 0.
    EXPECT_EQ(Physics2D::OverlapCollider(query, {}, std::span<BoxCollider2D*>()), 0);
    EXPECT_EQ(buffer[3], &sentinel);
}

// ---- Rays along the view axis ------------------------------------------------------------

class RayTest : public Physics2DTest {
protected:
    // Rays travel towards +z, so a smaller z is nearer to the viewer: the item at -0.6, then top,
    // middle and bottom at 0. The item covers x from 0.55 to 1.45, so a ray at x = 1 meets it and
    // one at x = 0 passes it by.
    void SetUp() override {
        // Listed out of depth order, so the answers cannot come from enabled order.
        Box("middle", {0, 0, -0.25f}, {3, 4}, nullptr, CardsLayer);
        Box("bottom", {0, 0, 0}, {3, 4}, nullptr, CardsLayer);
        Box("top", {0, 0, -0.5f}, {3, 4}, nullptr, CardsLayer);
        Box("top item", {1, 0, -0.6f}, {0.9f, 0.9f}, nullptr, ItemsLayer);
    }

    // The ray counterpart of NamesOf. It needs entries with a collider, so callers cut the buffer
    // to the returned count first.
    std::vector<std::string> HitNames(std::span<const RaycastHit2D> hits) {
        std::vector<std::string> names;
        for (const RaycastHit2D& h : hits) names.push_back(h.Collider->GetGameObject().GetName());
        return names;
    }

    const glm::vec3 forward{0, 0, 1};
};

TEST_F(RayTest, NearestByDepthAlongTheViewAxis) {
    // Distances follow from depth: from z = -10 the top card at -0.5 is 9.5 away and its item at
    // -0.6 is 9.4. The reach is inclusive, so 9.5 still meets the top card and 9 does not.
    struct Case {
        const char* label;
        glm::vec3 origin;
        float maxDistance;
        LayerMask mask;
        const char* expected;  // null: no hit
        float distance;
    };
    const Case cases[] = {
        {"from a camera far in front", {0, 0, -10}, Physics2D::Infinity, LayerMask::All(), "top", 9.5f},
        {"over the item", {1, 0, -10}, Physics2D::Infinity, LayerMask::All(), "top item", 9.4f},
        {"cards only", {1, 0, -10}, Physics2D::Infinity, LayerMask::GetMask("Cards"), "top", 9.5f},
        {"boxes behind the origin are not met", {0, 0, -0.4f}, Physics2D::Infinity, LayerMask::All(), "middle", 0.15f},
        {"a box at the origin's depth is met", {0, 0, -0.25f}, Physics2D::Infinity, LayerMask::All(), "middle", 0},
        {"out of reach", {0, 0, -10}, 9, LayerMask::All(), nullptr, 0},
        {"just in reach", {0, 0, -10}, 9.5f, LayerMask::All(), "top", 9.5f},
        {"on the border", {1.5f, 2, -10}, Physics2D::Infinity, LayerMask::All(), "top", 9.5f},
        {"beside the cards", {1.6f, 0, -10}, Physics2D::Infinity, LayerMask::All(), nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit2D hit = Physics2D::GetRayIntersection(c.origin, forward, c.maxDistance, c.mask);
        // A miss carries no collider, so the row ends here before anything is read from the hit.
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.label;
            continue;
        }
        // Asserts instead of expecting, since the lines below would follow a null collider if the
        // ray had missed.
        ASSERT_TRUE(hit) << c.label;
        EXPECT_EQ(hit.Collider->GetGameObject().GetName(), c.expected) << c.label;
        EXPECT_NEAR(hit.Distance, c.distance, 1e-5f) << c.label;
        // Holds because the direction is the unit z axis; along a slanted ray, depth and distance
        // would differ.
        EXPECT_NEAR(hit.Point.z, c.origin.z + c.distance, 1e-5f) << c.label;
    }
}

TEST_F(RayTest, AllHitsSortedByDistanceKeepingTheNearest) {
    std::array<RaycastHit2D, 8> hits{};
    // The direction is three units long, yet the bottom card at z = 0 is still reported 10 away,
    // so the length must not scale the distance.
    int n = Physics2D::GetRayIntersectionAll({1, 0, -10}, forward * 3.0f, Physics2D::Infinity, {}, hits);
    EXPECT_EQ(HitNames(std::span(hits).first(n)), (Names{"top item", "top", "middle", "bottom"}));
    EXPECT_NEAR(hits[3].Distance, 10, 1e-5f) << "distances are in world units, whatever the direction's length";

    // A short buffer differs here from the overlap queries, which keep the first colliders
    // enabled. That rule would give "middle" and "bottom"; the ray form has to compare all hits
    // before it drops the farther ones.
    std::array<RaycastHit2D, 2> two{};
    n = Physics2D::GetRayIntersectionAll({1, 0, -10}, forward, Physics2D::Infinity, {}, two);
    EXPECT_EQ(HitNames(std::span(two).first(n)), (Names{"top item", "top"})) << "a short buffer keeps the nearest";

    // A reach of 9.8 takes in top at 9.5 and middle at 9.75 and leaves out bottom at 10.
    n = Physics2D::GetRayIntersectionAll({0, 0, -10}, forward, 9.8f, LayerMask::GetMask("Cards"), hits);
    EXPECT_EQ(HitNames(std::span(hits).first(n)), (Names{"top", "middle"}));
}

TEST_F(RayTest, RaysOfOtherDirections) {
    // Slanted: it crosses top's plane at x = -1.7, beside it, and middle's at x = -1.45.
    RaycastHit2D hit = Physics2D::GetRayIntersection({-2.2f, 0, -1}, {1, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.Collider->GetGameObject().GetName(), "middle");
    EXPECT_NEAR(hit.Distance, 0.75f * 1.41421356f, 1e-5f);
    // A ray lying in a box's plane enters it from the side.
    hit = Physics2D::GetRayIntersection({-5, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.Collider->GetGameObject().GetName(), "bottom");
    EXPECT_NEAR(hit.Distance, 3.5f, 1e-5f);
    EXPECT_FALSE(Physics2D::GetRayIntersection({0, 0, 10}, forward)) << "everything is behind it";

    TestSupport::LogCapture log;
    // A zero vector has no direction. Both forms report no hit and log one error each, which makes
    // the two counted below.
    EXPECT_FALSE(Physics2D::GetRayIntersection({0, 0, -10}, glm::vec3(0)));
    std::array<RaycastHit2D, 2> hits{};
    EXPECT_EQ(Physics2D::GetRayIntersectionAll({0, 0, -10}, glm::vec3(0), 1, {}, hits), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "direction"), 2u) << log.Dump();
}

}  // namespace

// A card's geometry on the tableau: quarter turns and the lattice offset they bring, snapping
// to the lattice (halfway points go to the even line), the glide onto it, and the depth and
// sort orders of a layer. Also the two box tests the placement rules rest on.
#include <cmath>

#include <gtest/gtest.h>

#include "game/data/shared_float.h"
#include "game/tableau/box_containment.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/card_orientation.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "support/test_scene.h"

namespace {

using namespace Bagwright;

class CardGeometryTest : public ::testing::Test {
protected:
    TestSupport::TestScene scene;
    SharedFloat pitch{"Snap Distance", 1.0f};

    struct BareCard {
        Platform::GameObject* root;
        CardOrientation* orientation;
        CardGrid* grid;
        Platform::SpriteRenderer* background;
        Platform::SpriteRenderer* picture;
        Platform::GameObject* item;
    };

    // A card root as the template lays it out, without the in-play card on it.
    BareCard Make(glm::vec3 position = glm::vec3(0), bool autoSnap = false) {
        Platform::Scene::ConstructionScope scope(scene.Scene());
        BareCard c{};
        c.root = &scene.Scene().CreateObject("card");
        c.root->GetTransform().SetPosition(position);
        c.orientation = &c.root->AddComponent<CardOrientation>();
        c.grid = &c.root->AddComponent<CardGrid>();
        c.grid->snapDist = &pitch;
        c.grid->autoSnap = autoSnap;
        c.root->AddComponent<Platform::BoxCollider2D>(glm::vec2(0), glm::vec2(3, 4));
        Platform::GameObject& bg = scene.Scene().CreateObject("background", c.root);
        c.background = &bg.AddComponent<Platform::SpriteRenderer>();
        c.orientation->background = c.background;
        c.item = &scene.Scene().CreateObject("item", c.root);
        c.picture = &scene.Scene().CreateObject("picture", c.item).AddComponent<Platform::SpriteRenderer>();
        return c;
    }
};

TEST_F(CardGeometryTest, QuarterTurnsSetTheLatticeOffsetAndComeBackUpright) {
    struct Turns {
        std::vector<float> directions;
        glm::vec2 offset;
        glm::vec3 up;
        int quarters;
    };
    const Turns cases[] = {
        {{1}, {0.5f, 0.5f}, {1, 0, 0}, 1},          // clockwise: up points right
        {{0}, {0.5f, 0.5f}, {1, 0, 0}, 1},          // a zero direction turns clockwise too
        {{-1}, {0.5f, 0.5f}, {-1, 0, 0}, 3},
        {{1, 1}, {0, 0}, {0, -1, 0}, 2},
        {{1, 1, 1}, {0.5f, 0.5f}, {-1, 0, 0}, 3},
        {{1, 1, 1, 1}, {0, 0}, {0, 1, 0}, 0},
        {{1, 1, -1, -1}, {0, 0}, {0, 1, 0}, 0},
        {{-1, 1, 1, -1, -1, -1}, {0, 0}, {0, -1, 0}, 2},
    };
    for (const Turns& t : cases) {
        BareCard c = Make();
        int raised = 0;
        c.orientation->OnOrientationChanged.Add([&raised] { ++raised; });
        for (float d : t.directions) c.orientation->Rotate(d);
        const glm::vec3 up = c.root->GetTransform().Up();
        EXPECT_EQ(c.grid->Offset, t.offset) << "after " << t.directions.size() << " turns";
        EXPECT_NEAR(up.x, t.up.x, 1e-6f);
        EXPECT_NEAR(up.y, t.up.y, 1e-6f);
        EXPECT_EQ(raised, static_cast<int>(t.directions.size())) << "raised once per turn";
        EXPECT_EQ(c.orientation->QuarterTurns(), t.quarters) << "after " << t.directions.size() << " turns";
        // Turned quietly back, the card lies upright again, as the placement hints leave it.
        c.orientation->TurnQuietlyTo(0);
        EXPECT_EQ(c.orientation->QuarterTurns(), 0);
        EXPECT_NEAR(c.root->GetTransform().Up().y, 1.0f, 1e-6f);
        EXPECT_EQ(c.grid->Offset, glm::vec2(0));
    }
}

TEST_F(CardGeometryTest, ManyTurnsLeaveTheCardBoxExactlyOnItsCells) {
    BareCard c = Make({0.5f, 0.5f, 0});
    for (int i = 0; i < 1001; ++i) c.orientation->Rotate(i % 3 == 0 ? -1.0f : 1.0f);
    // 1001 turns: 667 clockwise, 334 counter-clockwise, net 333 clockwise: a quarter from upright.
    const Platform::Bounds b = c.orientation->Collider()->GetBounds();
    EXPECT_FLOAT_EQ(b.Min.x, -1.5f);
    EXPECT_FLOAT_EQ(b.Max.x, 2.5f);
    EXPECT_FLOAT_EQ(b.Min.y, -1.0f);
    EXPECT_FLOAT_EQ(b.Max.y, 2.0f);
}

TEST_F(CardGeometryTest, SnappingGoesToTheNearestLatticePointAndHalvesToTheEvenOne) {
    struct Snap {
        float pitch;
        glm::vec2 offset;
        glm::vec2 in;
        glm::vec2 out;
    };
    const Snap cases[] = {
        {1, {0, 0}, {2.5f, -0.5f}, {2, 0}},
        {1, {0, 0}, {3.5f, 1.49f}, {4, 1}},
        {1, {0, 0}, {-2.5f, 0.5f}, {-2, 0}},
        {1, {0, 0}, {-3.5f, 1.51f}, {-4, 2}},
        {1, {0.5f, 0.5f}, {1.0f, 1.0f}, {0, 0}},  // (0.5, 0.5) after the offset: both to 0
        {1, {0.5f, 0.5f}, {2.0f, 0.0f}, {2, 0}},  // (1.5, -0.5): to 2 and to 0
        {2, {0, 0}, {3, -1}, {4, 0}},             // 1.5 and -0.5 pitches
        {0.5f, {0, 0}, {0.75f, 0.25f}, {1, 0}},
        {0, {0.5f, 0.5f}, {0.9f, 0.2f}, {0.9f, 0.2f}},  // no pitch: unchanged (offset times 0)
    };
    for (const Snap& s : cases) {
        SharedFloat p("pitch", s.pitch);
        BareCard c = Make();
        c.grid->snapDist = &p;
        c.grid->Offset = s.offset;
        const glm::vec2 snapped = c.grid->SnapToGrid(s.in);
        EXPECT_FLOAT_EQ(snapped.x, s.out.x) << "pitch " << s.pitch << " at " << s.in.x << ", " << s.in.y;
        EXPECT_FLOAT_EQ(snapped.y, s.out.y) << "pitch " << s.pitch << " at " << s.in.x << ", " << s.in.y;
    }
}

TEST_F(CardGeometryTest, ATurnedCardReleasedOffTheLatticeGlidesOntoIt) {
    struct Release {
        glm::vec3 at;
        glm::vec3 rest;
    };
    const Release cases[] = {
        {{0.9f, 0.2f, 0}, {0.5f, 0.5f, 0}},
        {{1.1f, 0.2f, 0}, {1.5f, 0.5f, 0}},
    };
    for (const Release& r : cases) {
        BareCard c = Make({0, 0, 0}, true);
        c.orientation->Rotate(1);
        c.root->GetTransform().SetPosition(r.at);
        c.orientation->SetLayer(2);  // the glide keeps whatever depth the layer gives
        scene.Step(60);
        EXPECT_LT(glm::length(c.root->GetTransform().Position() - glm::vec3(r.rest.x, r.rest.y, -0.5f)), 0.01f)
            << "a second after release the card is all but there";
        scene.Step(60);
        EXPECT_EQ(c.root->GetTransform().Position(), glm::vec3(r.rest.x, r.rest.y, -0.5f))
            << "released at " << r.at.x << ", " << r.at.y;
    }
}

TEST_F(CardGeometryTest, LayersSetDepthAndSortOrdersOfActivePicturesOnly) {
    BareCard c = Make({4, -2, 0});
    c.orientation->SetLayer(3);
    EXPECT_EQ(c.root->GetTransform().Position(), glm::vec3(4, -2, -0.75f));
    EXPECT_EQ(c.picture->SortOrder(), 6);
    EXPECT_EQ(c.background->SortOrder(), 5);

    c.item->SetActive(false);  // an item taken out of play keeps what it had
    c.orientation->SetLayer(0);
    EXPECT_FLOAT_EQ(c.root->GetTransform().Position().z, 0);
    EXPECT_EQ(c.background->SortOrder(), -1);
    EXPECT_EQ(c.picture->SortOrder(), 6);

    c.item->SetActive(true);
    Platform::GameObject& tableau = scene.Scene().CreateObject("Player 1 inventory");
    c.root->SetParent(&tableau, true);
    tableau.SetActive(false);  // a hidden tableau still gets its orders
    c.orientation->SetLayer(1);
    EXPECT_EQ(c.picture->SortOrder(), 2);
    EXPECT_EQ(c.background->SortOrder(), 1);
}

TEST_F(CardGeometryTest, BordersCountAsInsideAndAnythingVisiblyOutsideDoesNot) {
    BareCard c = Make({0, 0, -0.5f});
    const Platform::BoxCollider2D& box = *c.orientation->Collider();
    struct PointCase {
        glm::vec3 point;
        bool inside;
    };
    const PointCase points[] = {
        {{0, 0, 0}, true},           // the centre, at another depth: only x and y decide
        {{1.5f, 2, 7}, true},        // a corner
        {{-1.5f, 0.3f, 0}, true},    // a left border point
        {{1.5f + 1e-6f, 0, 0}, true},  // float noise off a border still touches it
        {{1.5f + 1e-3f, 0, 0}, false},
        {{0, -2.01f, 0}, false},
    };
    for (const PointCase& p : points) {
        EXPECT_EQ(BoxContainment::ContainsOrTouchesPoint(box, p.point), p.inside) << p.point.x << ", " << p.point.y;
    }

    BareCard neighbour = Make({3, 0, 0});  // shares the edge x = 1.5, lies outside
    BareCard same = Make({0, 0, 0});
    BareCard inner = Make({0, 0, 0});
    inner.root->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    const auto* neighbourBox = neighbour.orientation->Collider();
    EXPECT_FALSE(BoxContainment::IsFullyContainedBy(*neighbourBox, box));
    EXPECT_TRUE(BoxContainment::IsFullyContainedBy(*same.orientation->Collider(), box));
    EXPECT_TRUE(BoxContainment::IsFullyContainedBy(*inner.orientation->Collider(), box));
    EXPECT_FALSE(BoxContainment::IsFullyContainedBy(box, *inner.orientation->Collider()));
}

}  // namespace

// The small components of a card's look and its movement bounds: a picture inheriting its
// ancestor's sort order, a renderer pinned to authored sorting values, and the position clamp.
#include <gtest/gtest.h>

#include "game/tableau/clamp_position.h"
#include "game/tableau/inherit_sort_order.h"
#include "game/tableau/mesh_sorting_order.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "support/test_scene.h"

namespace {

using namespace Bagwright;

// The nearest ancestor with a renderer is the card, two levels up, since the holder is passed
// over. The badge then gets 6 + 2 = 8 and, once the face drops to -1, gets 1; the second step
// shows that the order is not read just once.
TEST(LookHelpersTest, APictureFollowsItsNearestAncestorsOrderEveryFrame) {
    TestSupport::TestScene scene;
    Platform::GameObject& card = scene.Scene().CreateObject("card");
    auto& face = card.AddComponent<Platform::SpriteRenderer>();
    face.SetSortOrder(6);
    Platform::GameObject& holder = scene.Scene().CreateObject("holder", &card);  // no picture of its own
    Platform::GameObject& badge = scene.Scene().CreateObject("badge", &holder);
    auto& picture = badge.AddComponent<Platform::SpriteRenderer>();
    badge.AddComponent<InheritSortOrder>().Offset = 2;
    scene.Step();
    EXPECT_EQ(picture.SortOrder(), 8);
    face.SetSortOrder(-1);
    scene.Step();
    EXPECT_EQ(picture.SortOrder(), 1);
}

TEST(LookHelpersTest, APinnedRendererGetsItsAuthoredValuesBack) {
    TestSupport::TestScene scene;
    Platform::SortingLayers::Register("Overlay", 5);
    Platform::GameObject& o = scene.Scene().CreateObject("glow");
    auto& renderer = o.AddComponent<Platform::SpriteRenderer>();
    {
        // The fields must be filled in before the scope closes: the checks right after it expect
        // the pinned values without any frame having run.
        Platform::Scene::ConstructionScope scope(scene.Scene());
        auto& pin = o.AddComponent<MeshSortingOrder>();
        pin.layerName = "Overlay";
        pin.order = 40;
    }
    EXPECT_EQ(renderer.SortingLayer(), "Overlay");
    EXPECT_EQ(renderer.SortOrder(), 40);
    // Something else overwrites both values; one frame later the pin has put its own back.
    renderer.SetSortOrder(3);
    renderer.SetSortingLayer("Default");
    scene.Step();
    EXPECT_EQ(renderer.SortingLayer(), "Overlay");
    EXPECT_EQ(renderer.SortOrder(), 40);
    // Layer registration is static, so it would otherwise carry over into later tests.
    Platform::SortingLayers::Reset();
}

TEST(LookHelpersTest, ThePositionStaysInItsRectangleAndKeepsItsDepth) {
    TestSupport::TestScene scene;
    Platform::GameObject& o = scene.Scene().CreateObject("camera rig");
    o.GetTransform().SetPosition({10, 10, -4});
    {
        // The rectangle is centred on the starting position (10, 10), so x may run from 8 to 12
        // and y from 9 to 11. That takes (13, 8) to (12, 9). Depth isn't limited: the later z of 7
        // stays.
        Platform::Scene::ConstructionScope scope(scene.Scene());
        auto& clamp = o.AddComponent<ClampPosition>();
        clamp.boundsSize = {4, 2};
        clamp.useStartPos = true;
    }
    o.GetTransform().SetPosition({13, 8, -4});
    scene.Step();
    EXPECT_EQ(o.GetTransform().Position(), glm::vec3(12, 9, -4));
    o.GetTransform().SetPosition({10.5f, 10.5f, 7});
    scene.Step();
    EXPECT_EQ(o.GetTransform().Position(), glm::vec3(10.5f, 10.5f, 7)) << "inside: left alone";
}

}  // namespace

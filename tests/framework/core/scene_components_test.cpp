// The ready-made scene components: the counted pause, follow, move, trigger zones and the
// magnet over the 2D queries, the orientation helpers, the frame-rate lock and the
// development-only switch.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/core/disable_in_release.h"
#include "framework/core/follow.h"
#include "framework/core/lock_framerate.h"
#include "framework/core/magnet.h"
#include "framework/core/move.h"
#include "framework/core/orientation.h"
#include "framework/core/pause_manager.h"
#include "framework/core/point_body.h"
#include "framework/core/trigger_zone.h"
#include "framework/core/framework_events.h"
#include "platform/input/input.h"
#include "platform/loop/application.h"
#include "platform/physics2d/box_collider_2d.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using namespace Pellmont;
using namespace Pellmont::Utility;
using Pellmont::Events::EventDelegate;
using Pellmont::Events::EventDispatcher;

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// The delegates hold a pointer to this counter, so it must stay alive until the listeners are
// cleared.
struct PauseCounter {
    int pauses = 0;
    int unpauses = 0;
    void OnPause(const Events::PauseEvent&) { ++pauses; }
    void OnUnpause(const Events::UnpauseEvent&) { ++unpauses; }
};

TEST(PauseManagerTest, NestedPausesAnnounceOnlyTheFirstPauseAndTheLastUnpause) {
    EventDispatcher::ClearEvents();
    PauseManager& pauses = PauseManager::Instance();
    // The manager is shared by the whole process. Ending any pause left over from elsewhere before
    // the counters are registered keeps that unpause out of the totals.
    pauses.ForceUnpause();
    PauseCounter count;
    EventDispatcher::AddListener(EventDelegate<Events::PauseEvent>::Of<&PauseCounter::OnPause>(&count));
    EventDispatcher::AddListener(EventDelegate<Events::UnpauseEvent>::Of<&PauseCounter::OnUnpause>(&count));

    // An unpause with no pause open must leave the depth at zero. If it went below, the two pauses
    // that follow would no longer balance the two unpauses after them.
    pauses.Unpause();
    EXPECT_EQ(count.unpauses, 0) << "nothing to end";
    pauses.Pause();
    pauses.Pause();
    pauses.Unpause();
    EXPECT_TRUE(pauses.IsPaused());
    pauses.Unpause();
    EXPECT_FALSE(pauses.IsPaused());
    EXPECT_EQ(count.pauses, 1);
    EXPECT_EQ(count.unpauses, 1);

    // Two pauses are open when the forced end comes, yet it announces a single unpause, which
    // brings the total from 1 to 2. The Unpause and ForceUnpause after it find nothing open and
    // must stay silent.
    pauses.Pause();
    pauses.Pause();
    pauses.ForceUnpause();
    pauses.Unpause();
    pauses.ForceUnpause();
    EXPECT_EQ(count.unpauses, 2) << "one for the forced end, none after";
    // The counter is a local that the delegates still point at, so they have to go before it does.
    EventDispatcher::ClearEvents();
}

class SceneComponents : public ::testing::Test {
protected:
    Platform::GameObject& At(const char* name, glm::vec3 p) {
        Platform::GameObject& o = test.Scene().CreateObject(name);
        o.GetTransform().SetPosition(p);
        return o;
    }
    Platform::BoxCollider2D& Box(Platform::GameObject& o, glm::vec2 size, bool trigger = false) {
        auto& b = o.AddComponent<Platform::BoxCollider2D>(glm::vec2(0), size);
        b.IsTrigger = trigger;
        return b;
    }
    TestSupport::TestScene test;
};

TEST_F(SceneComponents, FollowKeepsItsStartingDistanceOnceSettled) {
    Platform::GameObject& target = At("Target", {0, 0, 0});
    Platform::GameObject& follower = At("Follower", {0, 2, 0});
    // The object is kept inactive while its components are added, so that Follow wakes with its
    // Targets already filled in and can measure its starting distance from them.
    follower.SetActive(false);
    follower.AddComponent<CompositeTransform>();
    auto& follow = follower.AddComponent<Follow>();
    follow.Targets = {&target};
    follower.SetActive(true);
    // The distance at activation was (0,2,0) - (0,0,0) = (0,2,0), so a target at (5,0,0) should
    // draw the follower to (5,2,0).
    target.GetTransform().SetPosition({5, 0, 0});
    // The follower approaches its goal over many frames, so the test runs long enough for the
    // remaining gap to drop below the tolerance.
    test.Step(300);
    ExpectNear(follower.GetTransform().Position(), {5, 2, 0}, 1e-3f);
}

TEST_F(SceneComponents, FollowWithoutTheInitialOffsetStartsOnTheTarget) {
    Platform::GameObject& target = At("Target", {3, 1, 0});
    Platform::GameObject& follower = At("Follower", {0, 2, 0});
    follower.SetActive(false);
    follower.AddComponent<CompositeTransform>();
    auto& follow = follower.AddComponent<Follow>();
    follow.Targets = {&target};
    // With the measured distance switched off, Offset alone decides the resting place: (3,1,0) +
    // (0,0,-1) = (3,1,-1). The follower's own start at y = 2 must leave no trace.
    follow.UseInitialOffset = false;
    follow.Offset = {0, 0, -1};
    follower.SetActive(true);
    test.Step(300);
    ExpectNear(follower.GetTransform().Position(), {3, 1, -1}, 1e-3f);
}

TEST_F(SceneComponents, FollowLeavesMissingTargetsOutOfItsPoint) {
    Platform::GameObject& a = At("A", {4, 0, 0});
    Platform::GameObject& b = At("B", {8, 0, 0});
    // The follower starts at the middle of its two targets, (4 + 8) / 2 = 6, so its measured
    // offset is zero and it will later settle exactly on the target point.
    Platform::GameObject& follower = At("Follower", {6, 0, 0});
    follower.SetActive(false);
    follower.AddComponent<CompositeTransform>();
    auto& follow = follower.AddComponent<Follow>();
    follow.Targets = {&a, &b};
    follower.SetActive(true);
    Platform::Destroy(b);
    // Destroy just marks the object; the step carries out the removal, which leaves an empty entry
    // in Targets.
    test.Step();
    // Capturing starts after the step, so the single expected message comes from the direct
    // TargetPoint call below and not from the frame before it. Its index 1 is B's zero-based place
    // in Targets.
    TestSupport::LogCapture log;
    // Counting the missing entry as a zero position would give (4 + 0) / 2 = 2. The sum and the
    // divisor must both leave it out.
    EXPECT_EQ(follow.TargetPoint(), glm::vec3(4, 0, 0)) << "not dragged half way to the origin";
    EXPECT_EQ(log.Count(Platform::LogLevel::Message, "Transform 1 in Targets array is null!"), 1u) << log.Dump();

    Platform::Destroy(a);
    test.Step(300);
    EXPECT_EQ(follow.TargetPoint(), glm::vec3(4, 0, 0)) << "with none left, the last point found";
    ExpectNear(follower.GetTransform().Position(), {4, 0, 0}, 1e-3f);
}

TEST_F(SceneComponents, MoveTravelsInItsOwnDirectionsUnlessToldWorld) {
    struct Case {
        const char* what;
        bool world;
        glm::vec3 after;
    };
    const Case cases[] = {{"local: turned a quarter about y, forward is +x", false, {1, 0, 0}},
                          {"world: along +z whatever the turn", true, {0, 0, 1}}};
    for (const Case& c : cases) {
        Platform::GameObject& o = At("Mover", {0, 0, 0});
        // A quarter turn about y carries local forward, +z, onto world +x, so the two modes end on
        // different axes and cannot be mistaken for each other.
        o.GetTransform().SetEulerAngles({0, 90, 0});
        o.AddComponent<CompositeTransform>();
        o.AddComponent<Move>().WorldSpace = c.world;
        // A step of 1/32 is exact in binary, so 32 moves add up to one second without rounding,
        // and at the default speed that is one unit. The extra step is there because a move
        // reaches the transform at the following composition.
        test.Step(33, 1.0f / 32);  // 32 moves written by the 33rd composition
        ExpectNear(o.GetTransform().Position(), c.after, 1e-4f, c.what);
        // The mover is removed and the removal flushed before the next case creates its own, so
        // the cases do not share the scene.
        Platform::Destroy(o);
        test.Step();
    }
}

// The name and state are copied out during the call, so the record does not depend on the event or
// the object living on.
struct ZoneCounter {
    std::vector<std::pair<std::string, TriggerZoneState>> events;
    void On(const TriggerZoneEvent& e) { events.emplace_back(e.Object->GetName(), e.State); }
};

TEST_F(SceneComponents, ATriggerZoneReportsWhatComesInAndGoesOutThroughItsFilter) {
    EventDispatcher::ClearEvents();
    ZoneCounter counter;
    EventDispatcher::AddListener(EventDelegate<TriggerZoneEvent>::Of<&ZoneCounter::On>(&counter));
    Platform::GameObject& zoneObject = At("Zone", {0, 0, 0});
    Box(zoneObject, {2, 2}, true);
    auto& zone = zoneObject.AddComponent<TriggerZone>();
    // Both ways of reporting are watched here: the dispatched events through the listener, and the
    // zone's own action lists through the two counters.
    zone.EmitPMEvents = true;
    int entered = 0;
    int exited = 0;
    zone.EnteredActions.Add([&] { ++entered; });
    zone.ExitedActions.Add([&] { ++exited; });

    // The card starts five units out, clear of the zone, while the hint sits on the zone's centre
    // from the start. The first steps can therefore report the hint alone.
    Platform::GameObject& card = At("Card", {5, 0, 0});
    Box(card, {1, 1});
    Platform::GameObject& hint = At("Hint", {0, 0, 0});
    Box(hint, {1, 1}, true);
    test.Step(3);
    EXPECT_EQ(entered, 1) << "the other trigger counts while triggers are not ignored";

    // At x = 0.5 the card overlaps the zone, which makes the second entry. Moving it back to 5
    // makes the one exit, since the hint stays inside throughout.
    card.GetTransform().SetPosition({0.5f, 0, 0});
    test.Step(3);
    EXPECT_EQ(entered, 2);
    card.GetTransform().SetPosition({5, 0, 0});
    test.Step(3);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(counter.events, (std::vector<std::pair<std::string, TriggerZoneState>>{
                                  {"Hint", TriggerZoneState::Entered},
                                  {"Card", TriggerZoneState::Entered},
                                  {"Card", TriggerZoneState::Exited}}));

    // Tags and other triggers filter what the zone sees.
    Platform::GameObject& tagged = At("Tagged Zone", {0, 0, 0});
    Box(tagged, {2, 2}, true);
    auto& picky = tagged.AddComponent<TriggerZone>();
    picky.MatchTags = {"Card"};
    picky.IgnoreOtherTriggers = true;
    // Both objects get the matching tag, so the tag filter lets both through and
    // IgnoreOtherTriggers is what keeps the hint out. The first zone also overlaps this one, but
    // it is a trigger without the tag.
    card.SetTag("Card");
    hint.SetTag("Card");
    card.GetTransform().SetPosition({0, 0, 0});
    test.Step(3);
    EXPECT_EQ(picky.InsideCount(), 1) << "the tagged card, not the tagged trigger";
    EventDispatcher::ClearEvents();
}

TEST_F(SceneComponents, AMagnetPullsBodiesInsideTowardItsCentre) {
    Platform::GameObject& magnetObject = At("Magnet", {0, 0, 0});
    Box(magnetObject, {10, 10}, true);
    // The magnet carries a body of its own, so the pull also acts on it in the opposite direction.
    auto& ownBody = magnetObject.AddComponent<PointBody>();
    auto& magnet = magnetObject.AddComponent<Magnet>();
    Platform::GameObject& pebble = At("Pebble", {2, 0, 0});
    Box(pebble, {0.5f, 0.5f});
    auto& body = pebble.AddComponent<PointBody>();
    test.Step(6);
    EXPECT_LT(body.Velocity().x, 0) << "toward the magnet";
    EXPECT_GT(ownBody.Velocity().x, 0) << "and the magnet toward it";
    // Both bodies lie on the x axis, so a pull along the line between them has no y part at all
    // and exact equality holds.
    EXPECT_EQ(body.Velocity().y, 0);

    // The magnet has been moving toward the pebble, so its position is read again; measuring from
    // the origin would put the sample points at the wrong distance.
    const glm::vec3 centre = magnetObject.GetTransform().Position();
    // At two units the pull is 5, which corresponds to a default Strength of 10, and the minus
    // sign points it back toward the magnet.
    EXPECT_NEAR(magnet.ForceAt(centre + glm::vec3(2, 0, 0)).x, -5, 1e-4f) << "Strength over the distance";
    // Here the distance is zero, so dividing by it or normalising the direction would give NaN.
    // The force must be an exact zero vector instead.
    EXPECT_EQ(magnet.ForceAt(centre), glm::vec3(0)) << "no pull at its own centre";
    Platform::GameObject& centred = At("Centred", centre);
    Box(centred, {0.5f, 0.5f});
    auto& still = centred.AddComponent<PointBody>();
    test.Step(3);
    // The test asks for a number rather than for zero velocity, because the pebble still draws the
    // magnet and the two centres need not stay together.
    EXPECT_FALSE(std::isnan(still.Velocity().x));
}

TEST_F(SceneComponents, OrientationHelpersTurnTheirObjects) {
    Platform::GameObject& upright = At("Upright", {0, 0, 0});
    // Just the up axis is checked afterwards, so the test does not fix which heading remains.
    upright.GetTransform().SetEulerAngles({30, 40, 50});
    upright.AddComponent<KeepUpright>();

    Platform::GameObject& eye = At("Camera", {0, 0, -10});
    eye.AddComponent<Platform::Camera>();
    // From the camera at (0,0,-10) to the board is (3,0,4), of length 5, so the board's forward
    // should be (0.6, 0, 0.8). It points along the line of sight, not back at the camera.
    Platform::GameObject& board = At("Board", {3, 0, -6});
    board.AddComponent<PerspectiveBillboard>();
    test.Step();
    ExpectNear(upright.GetTransform().Up(), {0, 1, 0}, 1e-5f, "up is world up");
    ExpectNear(board.GetTransform().Forward(), glm::normalize(glm::vec3(3, 0, 4)), 1e-5f, "faces away from the camera");
}

TEST_F(SceneComponents, TheFrameRateLockAsksTheWindowOrRefusesZero) {
    // These settings belong to the application and outlive the scene, so the test sets known
    // values first and puts them back at the end.
    Platform::Application::SetVSync(true);
    Platform::Application::SetTargetFrameRate(0);
    {
        TestSupport::LogCapture log;
        // The component acts as it is added, without a step. A rate of 0 must leave both settings
        // alone, so VSync stays on and one warning is logged.
        At("Lock zero", {0, 0, 0}).AddComponent<LockFramerate>(0);
        EXPECT_TRUE(Platform::Application::VSync());
        EXPECT_EQ(Platform::Application::TargetFrameRate(), 0);
        EXPECT_EQ(log.Count(Platform::LogLevel::Warning, "Cannot lock to 0 frames per second"), 1u) << log.Dump();
    }
    // Without an argument the lock asks for 60 and switches VSync off.
    At("Lock", {0, 0, 0}).AddComponent<LockFramerate>();
    EXPECT_FALSE(Platform::Application::VSync());
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 60);
    Platform::Application::SetVSync(true);
    Platform::Application::SetTargetFrameRate(0);
}

TEST_F(SceneComponents, DevelopmentObjectsSwitchOffOnlyInRelease) {
    Platform::GameObject& o = At("Cheats", {0, 0, 0});
    o.AddComponent<DisableInRelease>();
    // Comparing against the build flag lets one expectation serve both builds: the object stays
    // active when ReleaseBuild is false and is switched off when it is true.
    EXPECT_EQ(o.ActiveSelf(), !DisableInRelease::ReleaseBuild);
}

}  // namespace

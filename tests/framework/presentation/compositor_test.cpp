// The compositor over a transform: offsets of several effects summed on a base pose, outside
// movement folded into the base, providers dropped with their effects, and the provider's
// pose views reading back what was written.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "framework/presentation/composite_behaviour.h"
#include "framework/presentation/composite_test.h"
#include "framework/presentation/compositor.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using Pellmont::Compositor;
using Pellmont::CompositeTransform;

void ExpectNear(glm::vec3 a, glm::vec3 b, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}
void ExpectSameRotation(glm::quat a, glm::quat b, const char* what = "") {
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1
    // and only its size counts.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1, 1e-5f) << what;
}

// A minimal effect that sets the same offset every frame. Setting replaces the provider's earlier
// offset, so the object does not climb.
class Lift : public Pellmont::CompositeBehaviour {
public:
    float height = 2;

protected:
    void OnFrame() override {
        // The provider is null when there is no compositor or it has been destroyed, and the
        // effect must then do nothing.
        if (Compositor::Provider* p = Composite()) p->SetPosOffset({0, height, 0});
    }
};

class CompositorTest : public ::testing::Test {
protected:
    // Points the fixture at the new object, so T() and object refer to the latest one made. It has
    // to be called before either is used.
    CompositeTransform& Make(glm::vec3 at) {
        object = &test.Scene().CreateObject("Box");
        object->GetTransform().SetPosition(at);
        return object->AddComponent<CompositeTransform>();
    }
    Platform::Transform& T() { return object->GetTransform(); }

    TestSupport::TestScene test;
    // Only borrowed; the scene owns the object.
    Platform::GameObject* object = nullptr;
};

TEST_F(CompositorTest, WithoutProvidersTheObjectStaysWhereverItIsMoved) {
    Make({1, 2, 3});
    test.Step();
    ExpectNear(T().Position(), {1, 2, 3});
    T().SetPosition({4, 4, 4});
    // With no offsets the moved pose becomes the base, so several frames must neither pull the
    // object back nor push it further.
    test.Step(3);
    ExpectNear(T().Position(), {4, 4, 4});
}

TEST_F(CompositorTest, OffsetsRideOnABaseThatFollowsOutsideMoves) {
    CompositeTransform& c = Make({5, 0, 0});
    // Each GetProvider call hands out a separate provider, so the second offset adds to the first
    // instead of replacing it: (5,0,0) + (0,1,0) + (0,0,2) = (5,1,2).
    c.GetProvider().SetPosOffset({0, 1, 0});
    c.GetProvider().SetPosOffset({0, 0, 2});
    c.Compose();
    ExpectNear(T().Position(), {5, 1, 2});
    // The transform differs by one in x from what was last written. That difference goes into the
    // base, which becomes (6,0,0), and the offsets are then added once. Taking the whole pose as
    // the base would count them twice.
    T().SetPosition({6, 1, 2});
    c.Compose();
    ExpectNear(T().Position(), {6, 1, 2});
    ExpectNear(c.Position(), {6, 0, 0}, "the base moved by the outside change");

    c.GetProvider().SetLocalScaleOffset({1, 0, 0});
    c.Compose();
    // Scale offsets are added, not multiplied: the base of 1 plus 1 gives 2.
    ExpectNear(T().LocalScale(), {2, 1, 1});
}

TEST_F(CompositorTest, RotationOffsetsMultiplyInProviderOrder) {
    const glm::quat base = glm::angleAxis(0.3f, glm::vec3(0, 0, 1));
    const glm::quat a = glm::angleAxis(0.5f, glm::vec3(1, 0, 0));
    const glm::quat b = glm::angleAxis(0.7f, glm::vec3(0, 1, 0));
    CompositeTransform& c = Make({0, 0, 0});
    T().SetRotation(base);
    // This takes the outside rotation into the base before any provider exists, so the offsets are
    // applied on top of it.
    c.Compose();
    c.GetProvider().SetRotationOffset(a);
    c.GetProvider().SetRotationOffset(b);
    c.Compose();
    // Quaternion products depend on their order, and turns about x and y do not commute, so
    // composing b before a would fail here.
    ExpectSameRotation(T().Rotation(), base * a * b);
}

// The holder is moved and turned so that world and local values differ; under an untransformed
// parent, mixing them up would go unnoticed. No Compose runs between setting and reading, so the
// provider has to work out each pose itself.
TEST_F(CompositorTest, ProviderPosesReadBackWhatWasWritten) {
    Platform::GameObject& holder = test.Scene().CreateObject("Holder");
    holder.GetTransform().SetPosition({10, 0, 0});
    holder.GetTransform().SetRotation(glm::angleAxis(1.5707964f, glm::vec3(0, 0, 1)));
    CompositeTransform& c = Make({11, 1, 0});
    object->SetParent(&holder);
    c.Compose();
    Compositor::Provider& p = c.GetProvider();

    const glm::quat q = glm::angleAxis(0.9f, glm::normalize(glm::vec3(1, 2, 3)));
    p.SetRotation(q);
    ExpectSameRotation(p.Rotation(), q, "world rotation");
    p.SetLocalRotation(q);
    ExpectSameRotation(p.LocalRotation(), q, "local rotation");
    p.SetPosition({3, 4, 5});
    ExpectNear(p.Position(), {3, 4, 5}, "world position");
    p.SetLocalPosition({1, 0, 0});
    // The holder's quarter turn about z takes (1,0,0) to (0,1,0), and adding its position (10,0,0)
    // gives (10,1,0).
    ExpectNear(p.Position(), {10, 1, 0}, "local x runs along the holder's turned y");
    ExpectNear(p.LocalPosition(), {1, 0, 0});
    p.SetForward({1, 1, 0});
    // The direction is given with a length of about 1.41 and read back with length 1.
    ExpectNear(p.Forward(), glm::normalize(glm::vec3(1, 1, 0)), "forward");
    p.SetLocalScale({2, 3, 4});
    ExpectNear(p.LocalScale(), {2, 3, 4});
}

TEST_F(CompositorTest, AnEffectsOffsetGoesWithTheEffect) {
    CompositeTransform& c = Make({0, 0, 0});
    Lift& lift = object->AddComponent<Lift>();
    test.Step(2);  // the compositor runs first: the offset shows from the second frame
    ExpectNear(T().Position(), {0, 2, 0});
    ASSERT_EQ(c.ProviderCount(), 1u);
    // The provider goes with the effect, and the next composition writes the base without its
    // offset, so the object drops back from 2 to 0.
    Platform::Destroy(lift);
    test.Step(2);
    ExpectNear(T().Position(), {0, 0, 0});
    EXPECT_EQ(c.ProviderCount(), 0u);
}

TEST_F(CompositorTest, AnEffectOutlivingItsCompositorMovesNothing) {
    CompositeTransform& c = Make({0, 0, 0});
    Lift& lift = object->AddComponent<Lift>();
    test.Step(2);  // the compositor runs first: the offset shows from the second frame
    // With the compositor gone, nothing writes the transform any more. The last composed pose
    // stays, the offset included, and the effect finds a null provider on its next frame.
    Platform::Destroy(c);
    test.Step(2);
    EXPECT_EQ(lift.Composite(), nullptr);
    ExpectNear(T().Position(), {0, 2, 0}, "left where it was");
}

TEST_F(CompositorTest, AnEffectWithoutACompositorSaysSo) {
    TestSupport::LogCapture log;
    Lift& lift = test.Scene().CreateObject("Loose").AddComponent<Lift>();
    test.Step();
    EXPECT_EQ(lift.Composite(), nullptr);
    // The error appears once, although the effect finds no compositor.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "Compositor"), 1u) << log.Dump();
}

TEST_F(CompositorTest, ThePhysicsPhaseComposesOnlyInPhysicsSteps) {
    CompositeTransform& c = Make({0, 0, 0});
    c.UpdatePhase = Pellmont::UpdatePhase::PhysicsStep;
    c.GetProvider().SetPosOffset({1, 0, 0});
    test.Step(1, 0.01f);  // shorter than a physics step
    ExpectNear(T().Position(), {0, 0, 0});
    // The time of both frames adds up to 0.02 s, which is enough for a physics step, so the offset
    // appears only now. The default phase would have composed without waiting for one.
    test.Step(1, 0.01f);
    ExpectNear(T().Position(), {1, 0, 0});
}

TEST_F(CompositorTest, TheTryOutEffectSwingsTheChosenProperty) {
    using Property = Pellmont::CompositeTest::PropertyType;
    // A quarter of a turn of phase in one frame: sin = 1, so the swing is at its full reach.
    const float dt = 1.5707964f / 10;
    const glm::vec3 axis(0, 1, 0);
    // At full reach the rotating and forward cases turn by half a circle about the axis.
    const glm::quat half = glm::angleAxis(3.1415927f, axis);
    struct Case {
        const char* what;
        Property property;
    };
    const Case cases[] = {{"position", Property::Position},   {"local position", Property::LocalPosition},
                          {"local scale", Property::LocalScale}, {"rotation", Property::Rotation},
                          {"local rotation", Property::LocalRotation}, {"forward", Property::Forward}};
    for (const Case& c : cases) {
        // Each case gets its own object, away from the origin in x, so a pose that was replaced
        // can be told from one that was offset.
        Make({2, 0, 0});
        auto& swing = object->AddComponent<Pellmont::CompositeTest>();
        swing.Axis = axis;
        swing.Property = c.property;
        test.Step(1, dt);
        // The object was made with a compositor, so the provider is not null here.
        const Compositor::Provider& p = *swing.Composite();
        switch (c.property) {
            // The world position case swings around the starting point, so it is the offset that
            // equals the axis.
            case Property::Position: ExpectNear(p.PosOffset(), axis, c.what); break;
            // The local case sets the position itself: it ends on (0,1,0) and the starting x of 2
            // is gone. The object has no parent, so world and local positions agree.
            case Property::LocalPosition: ExpectNear(p.Position(), axis, c.what); break;
            case Property::LocalScale: ExpectNear(p.LocalScaleOffset(), axis, c.what); break;
            case Property::Rotation:
            case Property::LocalRotation: ExpectSameRotation(p.Rotation(), half, c.what); break;
            // Half a turn about y takes the forward direction from (0,0,1) to (0,0,-1).
            case Property::Forward: ExpectNear(p.Forward(), {0, 0, -1}, c.what); break;
        }
        Platform::Destroy(*object);
        // A frame of zero length lets the destruction take effect before the next case without
        // advancing the time.
        test.Step(1, 0);
    }
}

}  // namespace

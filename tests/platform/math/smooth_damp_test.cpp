// The critically damped glide: it arrives without passing the target, honours the speed limit,
// and does not depend much on how the time is sliced into frames.
#include <gtest/gtest.h>

#include "platform/math/smooth_damp.h"

namespace {

TEST(SmoothDampTest, ArrivesWithoutOvershootAtAnyFrameRate) {
    for (float dt : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 240.0f}) {
        float x = 0, v = 0;
        float highest = 0;
        for (float t = 0; t < 2; t += dt) {
            x = Platform::SmoothDamp(x, 10, v, 0.2f, 1e30f, dt);
            highest = std::max(highest, x);
        }
        EXPECT_NEAR(x, 10, 1e-3) << "dt " << dt;
        EXPECT_LE(highest, 10.0f + 1e-4f) << "dt " << dt;
    }
    float a = 0, va = 0, b = 0, vb = 0;
    for (int i = 0; i < 6; ++i) a = Platform::SmoothDamp(a, 10, va, 0.3f, 1e30f, 1.0f / 60.0f);
    for (int i = 0; i < 24; ++i) b = Platform::SmoothDamp(b, 10, vb, 0.3f, 1e30f, 1.0f / 240.0f);
    EXPECT_NEAR(a, b, 0.1f) << "a tenth of a second at 60 or 240 frames a second";
}

TEST(SmoothDampTest, TheSpeedLimitHoldsAndVectorsMoveStraight) {
    glm::vec2 p(0), v(0);
    for (int i = 0; i < 10; ++i) p = Platform::SmoothDamp(p, glm::vec2(100, 100), v, 0.1f, 5, 0.1f);
    EXPECT_LE(glm::length(p), 5.0f + 1e-3f) << "at most 5 units a second for one second";
    EXPECT_NEAR(p.x, p.y, 1e-4) << "straight toward the target";
}

}  // namespace

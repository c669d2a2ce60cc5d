// A UI group's opacity stays a usable number whatever it is given.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/ui_group.h"
#include "support/test_scene.h"

namespace {

TEST(UiGroupTest, OpacityIsClampedAndNaNIsRefused) {
    TestSupport::TestScene test;
    auto& g = test.Scene().CreateObject("Group").AddComponent<Platform::UiGroup>();
    g.SetAlpha(0.25f);
    g.SetAlpha(std::nanf(""));
    EXPECT_EQ(g.Alpha(), 0.25f);
    g.SetAlpha(3);
    EXPECT_EQ(g.Alpha(), 1);
    g.SetAlpha(-1);
    EXPECT_EQ(g.Alpha(), 0);
}

}  // namespace

// The endless list: however far the content travels either way, the items stay in their
// cyclic order at equal steps around the viewport.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/image.h"
#include "platform/ui/layout_rebuild.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/size_fitter.h"
#include "platform/ui/wrapping_list.h"
#include "support/ui_fixture.h"

namespace {

// Fills a horizontal scroll view with eight images, hands them to a WrappingList and checks their
// order after flings, a drag and direct moves of the content. An item is 90 wide with a gap of 10,
// so one step is 100 units and a full cycle 800, against a viewport of 300. The constructor lays
// out the row before Init, so the list takes over items that are already in place. Order measures
// the items and ExpectInOrderAroundTheView judges the result.
class WrappingListTest : public UiTest::UiFixture {
protected:
    WrappingListTest()
        : canvas(MakeCanvas()),
          parts(Platform::Ui::CreateScrollView(canvas.GetGameObject(), "Carousel", true, false,
                                               {300, 120}, 0)) {
        // The content has to travel far past its own length, so no end may clamp it or pull it
        // back.
        parts.view.SetMovement(Platform::ScrollMovement::Unrestricted);
        auto& row = parts.content.GetGameObject().AddComponent<Platform::HorizontalLayout>();
        row.SetSpacing(10);
        // The images keep their own size of 90 by 100, on which the step of 100 depends.
        row.SetControlChildSize(false, false);
        parts.content.GetGameObject().AddComponent<Platform::SizeFitter>(
            Platform::FitMode::PreferredSize, Platform::FitMode::Unconstrained);
        for (int i = 0; i < kCount; ++i) {
            auto& item =
                Platform::Ui::CreateImage(parts.content.GetGameObject(), "Item" + std::to_string(i),
                                          Platform::Color::White(), {90, 100});
            items.push_back(&item.GetGameObject());
        }
        // Init follows at once, so the row cannot wait for a later layout pass.
        Platform::LayoutRebuild::Now(parts.content);
        list = &parts.view.GetGameObject().AddComponent<Platform::WrappingList>();
        list->Init(items);
    }

    // The items' centres in the viewport's space, left to right, with their indices.
    std::vector<std::pair<float, int>> Order() const {
        std::vector<std::pair<float, int>> order;
        for (int i = 0; i < kCount; ++i) {
            // Goes through world space, so the result includes both the item's place in the
            // content and the content's own travel.
            glm::vec3 world = items[size_t(i)]->GetTransform().TransformPoint(glm::vec3(
                items[size_t(i)]->GetComponent<Platform::UiRect>()->GetRect().Center(), 0));
            order.push_back({parts.viewport.GetTransform().InverseTransformPoint(world).x, i});
        }
        // Pairs compare by their first member, so this sorts by x and each index stays with its
        // item.
        std::sort(order.begin(), order.end());
        return order;
    }

    void ExpectInOrderAroundTheView(const char* when) {
        SCOPED_TRACE(when);
        auto order = Order();
        const float viewCentre = parts.viewport.GetRect().Center().x;
        const float span = 100.0f * kCount;
        // Starts at 1 because each item is compared with its left neighbour. The order may begin
        // anywhere: after item 7 comes (7 + 1) % 8 = 0.
        for (size_t k = 1; k < order.size(); ++k) {
            EXPECT_NEAR(order[k].first - order[k - 1].first, 100, 0.01) << "equal steps";
            EXPECT_EQ(order[k].second, (order[k - 1].second + 1) % kCount) << "cyclic order kept";
        }
        // All centres must lie within half a cycle, 400 units, of the view's centre, with 0.01
        // allowed for rounding.
        EXPECT_GE(order.front().first, viewCentre - span / 2 - 0.01f);
        EXPECT_LT(order.back().first, viewCentre + span / 2 + 0.01f);
    }

    static constexpr int kCount = 8;
    Platform::Canvas& canvas;
    Platform::Ui::ScrollViewParts parts;
    std::vector<Platform::GameObject*> items;
    Platform::WrappingList* list = nullptr;
};

TEST_F(WrappingListTest, TakesOverFromTheLayout) {
    EXPECT_NEAR(list->Step(), 100, 0.01);
    EXPECT_FALSE(
        parts.content.GetGameObject().GetComponent<Platform::HorizontalLayout>()->Enabled());
    EXPECT_FALSE(parts.content.GetGameObject().GetComponent<Platform::SizeFitter>()->Enabled());
    ExpectInOrderAroundTheView("after init");
}

TEST_F(WrappingListTest, KeepsItsOrderAtBothEnds) {
    parts.view.SetVelocity({-4000, 0});
    robot.Step(120);
    ExpectInOrderAroundTheView("after a long fling to the left");
    // Over 1000 units is more than one cycle of 800, so the items must have wrapped on the way.
    EXPECT_LT(parts.content.AnchoredPosition().x, -1000)
        << "the content travelled well past its length";
    parts.view.SetVelocity({9000, 0});
    robot.Step(120);
    ExpectInOrderAroundTheView("after a longer fling to the right");
    EXPECT_GT(parts.content.AnchoredPosition().x, 1000);
    const glm::vec2 c = robot.CenterOf("Carousel/Viewport");
    // 450 units is more than the viewport's width, so the drag goes on after the pointer has left
    // it.
    robot.Drag(c, c + glm::vec2(450, 0), 9);
    ExpectInOrderAroundTheView("after a drag");
}

TEST_F(WrappingListTest, OffLeavesTheItemsWhereTheyAre) {
    list->SetEnabled(false);
    const auto before = Order();
    // Two and a half cycles: with the list off, nothing wraps and each item simply moves by -2000
    // with the content.
    parts.content.SetAnchoredPosition(parts.content.AnchoredPosition() + glm::vec2(-2000, 0));
    robot.Step(2);
    auto after = Order();
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_NEAR(after[k].first, before[k].first - 2000, 0.01);
    list->SetEnabled(true);
    // One frame must be enough to bring the items back around the view from that far away.
    robot.Step();
    ExpectInOrderAroundTheView("switched on again");
}

}  // namespace

// Which graphic a finger lands on: canvas order, hierarchy order, groups that let touches
// through, disabled canvases, masks and world canvases; and the pointer-over-UI test.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_hit_test.h"
#include "support/ui_fixture.h"

namespace {

using Platform::Image;
using Platform::UiHitTest;

// Stacks images on canvases and asks which one a screen point hits. Panel covers a whole canvas
// with one image, and At returns the topmost graphic at a point or null, so a test can change one
// order, group or switch and ask again without a frame in between. The last test is different: it
// puts two robot fingers down and asks UiInput about each, which needs a step first.
class HitTest : public UiTest::UiFixture {
protected:
    // A full-screen panel on its own canvas.
    Image& Panel(Platform::Canvas& canvas, const char* name) {
        Image& i =
            Platform::Ui::CreateImage(canvas.GetGameObject(), name, Platform::Color::White());
        // Stretches the image over the canvas, so points far from the centre, such as {10, 10},
        // hit it too.
        Platform::Ui::Fill(*i.Rect());
        return i;
    }
    Platform::Graphic* At(glm::vec2 p) { return UiHitTest::At(Scene(), p).graphic; }
    // The middle of a screen of 540 by 960, where images of a given size also lie unless they are
    // moved.
    const glm::vec2 centre{270, 480};
};

TEST_F(HitTest, HigherSortOrderWinsWhateverTheCreationOrder) {
    // Top is made first, so creation order alone would put B over it; 5 against 1 has to decide.
    Platform::Canvas& top = MakeCanvas("Top", 5);
    Platform::Canvas& bottom = MakeCanvas("Bottom", 1);
    Image& onTop = Panel(top, "A");
    Panel(bottom, "B");
    EXPECT_EQ(At(centre), &onTop);
    // Now 0 against 1, so the other canvas wins without being touched itself.
    top.SetSortOrder(0);
    EXPECT_EQ(At(centre)->GetGameObject().GetName(), "B");
    top.SetSortOrder(1);
    EXPECT_EQ(At(centre)->GetGameObject().GetName(), "B")
        << "equal orders: the later canvas is on top";
}

TEST_F(HitTest, LaterSiblingsAndChildrenLieOverEarlierOnes) {
    Platform::Canvas& canvas = MakeCanvas();
    Image& first = Panel(canvas, "First");
    Image& second = Panel(canvas, "Second");
    EXPECT_EQ(At(centre), &second);
    // The order runs First, Child, Second: a whole branch comes before the next sibling, and the
    // last graphic containing the point wins.
    Image& child = Platform::Ui::CreateImage(first.GetGameObject(), "Child",
                                             Platform::Color::White(), {50, 50});
    EXPECT_EQ(At(centre), &second)
        << "a child of an earlier sibling is still under the later sibling";
    second.SetRaycastTarget(false);
    EXPECT_EQ(At(centre), &child);
    // The child reaches only 25 units from the centre, so this corner point falls to its parent.
    EXPECT_EQ(At({10, 10}), &first);
}

TEST_F(HitTest, GroupsThatLetTouchesThroughAndDisabledCanvasesAreSkipped) {
    Platform::Canvas& below = MakeCanvas("Below", 0);
    Platform::Canvas& above = MakeCanvas("Above", 1);
    Image& under = Panel(below, "Under");
    Image& over = Panel(above, "Over");
    Image& nested = Platform::Ui::CreateImage(over.GetGameObject(), "Nested",
                                              Platform::Color::White(), {50, 50});
    auto& group = over.GetGameObject().AddComponent<Platform::UiGroup>();
    // Over and Nested are both skipped, and the search goes on to the canvas below.
    group.SetBlocksTouches(false);
    EXPECT_EQ(At(centre), &under) << "the group lets touches through it and its children";
    auto& inner = nested.GetGameObject().AddComponent<Platform::UiGroup>();
    inner.SetIgnoreParentGroups(true);
    EXPECT_EQ(At(centre), &nested) << "a group that ignores its parents catches touches again";
    // Touches are blocked again first, so that the disabled canvas alone explains the next result.
    group.SetBlocksTouches(true);
    above.SetEnabled(false);
    EXPECT_EQ(At(centre), &under) << "a disabled canvas takes no touches";
    below.SetEnabled(false);
    EXPECT_EQ(At(centre), nullptr);
}

TEST_F(HitTest, GroupsCombineDownTheTree) {
    Platform::Canvas& canvas = MakeCanvas();
    Image& outer = Panel(canvas, "Outer");
    Image& inner =
        Platform::Ui::CreateImage(outer.GetGameObject(), "Inner", Platform::Color::White());
    Image& leaf =
        Platform::Ui::CreateImage(inner.GetGameObject(), "Leaf", Platform::Color::White());
    // Leaf gets no group of its own, so what is read from it comes from the two groups above.
    auto& a = outer.GetGameObject().AddComponent<Platform::UiGroup>();
    auto& b = inner.GetGameObject().AddComponent<Platform::UiGroup>();
    a.SetAlpha(0.5f);
    b.SetAlpha(0.4f);
    EXPECT_NEAR(Platform::UiGroup::EffectiveAlpha(leaf.GetGameObject()), 0.2f, 1e-6)
        << "opacities multiply";
    a.SetInteractable(false);
    EXPECT_FALSE(Platform::UiGroup::AllowsInteraction(leaf.GetGameObject()))
        << "any group above can forbid";
    // The walk up from Leaf now stops at b: its 0.4 counts alone, and the ban set on a no longer
    // reaches Leaf.
    b.SetIgnoreParentGroups(true);
    EXPECT_NEAR(Platform::UiGroup::EffectiveAlpha(leaf.GetGameObject()), 0.4f, 1e-6);
    EXPECT_TRUE(Platform::UiGroup::AllowsInteraction(leaf.GetGameObject()));
    // With b disabled its wish to ignore parents is gone too, so the walk reaches a again and
    // finds 0.5.
    b.SetEnabled(false);
    EXPECT_NEAR(Platform::UiGroup::EffectiveAlpha(leaf.GetGameObject()), 0.5f, 1e-6)
        << "a disabled group counts for nothing";
}

TEST_F(HitTest, MasksCutTouchesOffOutsideThemselves) {
    Platform::Canvas& canvas = MakeCanvas();
    Image& back = Panel(canvas, "Back");
    Image& window = Platform::Ui::CreateImage(canvas.GetGameObject(), "Window",
                                              Platform::Color::White(), {100, 100});
    // The window itself takes no touches, which leaves Big and Back as the possible hits; its mask
    // still cuts Big.
    window.SetRaycastTarget(false);
    window.GetGameObject().AddComponent<Platform::UiMask>();
    Image& big = Platform::Ui::CreateImage(window.GetGameObject(), "Big", Platform::Color::White(),
                                           {400, 400});
    EXPECT_EQ(At(centre), &big);
    // Big reaches 200 units from the centre and the mask only 50, so a point 150 to the right lies
    // between the two edges.
    EXPECT_EQ(At(centre + glm::vec2(150, 0)), &back) << "inside Big but outside its mask";
}

TEST_F(HitTest, ScreenCanvasesLieOverWorldCanvases) {
    Platform::GameObject& camObject = Scene().CreateObject("Camera");
    // The camera stands 10 units back on the z axis and the canvas stays at the origin.
    camObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = camObject.AddComponent<Platform::Camera>();
    Platform::Canvas& world =
        Platform::Ui::CreateCanvas(Scene(), "World", Platform::CanvasMode::WorldSpace, 100);
    world.SetCamera(&camera);
    Platform::UiRect& worldRect = *world.GetComponent<Platform::UiRect>();
    worldRect.SetSizeDelta({2, 2});  // two world units across, at the origin
    Image& onWorld =
        Platform::Ui::CreateImage(world.GetGameObject(), "Panel", Platform::Color::White(), {2, 2});
    EXPECT_EQ(At(centre), &onWorld) << "the world canvas lies under the screen's centre";
    // The panel ends one unit from the origin, so 1.2 is just past it. The camera converts the
    // point, which spares the test a pixel number tied to the projection.
    const glm::vec3 edge = camera.WorldToScreenPoint({1.2f, 0, 0});
    EXPECT_EQ(At(glm::vec2(edge)), nullptr) << "just outside the panel";
    // Order -5 against 100: between the two modes the sort order does not count.
    Platform::Canvas& screen = MakeCanvas("Screen", -5);
    Image& overlay = Panel(screen, "Overlay");
    EXPECT_EQ(At(centre), &overlay) << "any screen canvas beats any world canvas";
}

TEST_F(HitTest, PointerOverUiIsAskedPerFinger) {
    Platform::Canvas& canvas = MakeCanvas();
    Platform::Ui::CreateImage(canvas.GetGameObject(), "Button", Platform::Color::White(),
                              {100, 100});
    robot.Press(centre, 0);
    robot.Press({20, 20}, 1);
    // The presses must go through a frame before Input lists them as touches.
    robot.Step();
    int overFinger = -1, worldFinger = -1;
    // Finds the finger ids by position, so the test does not rely on them being equal to the
    // robot's own finger numbers.
    for (int i = 0; i < Platform::Input::TouchCount(); ++i) {
        const auto& t = Platform::Input::GetTouch(i);
        (t.position == centre ? overFinger : worldFinger) = t.fingerId;
    }
    EXPECT_TRUE(Platform::UiInput::IsPointerOverUi(overFinger));
    EXPECT_FALSE(Platform::UiInput::IsPointerOverUi(worldFinger));
    EXPECT_FALSE(Platform::UiInput::IsPointerOverUi(7))
        << "a finger that is not down is over nothing";
}

}  // namespace

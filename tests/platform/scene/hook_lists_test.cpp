// The scene calls a frame hook only on the components that ask for it: these tests hold who
// is called, and that the lists stay sound while hooks switch, add and destroy things.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"
#include "support/test_scene.h"

namespace {

using Platform::Component;
using Platform::GameObject;
using Calls = std::vector<std::string>;

// Log shared by all Ticker objects: each hook appends its tag and name, so the order of entries is
// the order in which the scene made the calls. It is emptied before each test and at the start of
// each HookListsTest::Step.
Calls calls;

class Ticker : public Component {
public:
    explicit Ticker(std::string tag) : tag(std::move(tag)) {}
    std::function<void()> onFrame;

protected:
    void OnFirstFrame() override { calls.push_back(tag + ".first"); }
    // The entry is logged before the callback runs, so it is there even when the callback destroys
    // this ticker's own object.
    void OnFrame() override {
        calls.push_back(tag + ".frame");
        if (onFrame) onFrame();
    }
    void OnAfterFrame() override { calls.push_back(tag + ".after"); }

private:
    std::string tag;
};

// Overrides no hook, so it must not add to any hook count.
struct Quiet : Component {};

class HookListsTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    // Runs one frame with no time passing and returns a copy of what that frame logged, so an
    // expected list covers exactly one step.
    Calls Step() {
        calls.clear();
        test.Step(1, 0);
        return calls;
    }
    TestSupport::TestScene test;
    // Declared after test because members are initialised in declaration order and this reference
    // comes from it.
    Platform::Scene& scene = test.Scene();
};

TEST_F(HookListsTest, OnlyComponentsThatCanRunAreTicked) {
    struct Case {
        const char* what;
        // Stops the ticker by one particular route; the checks after it are the same for every
        // case.
        std::function<void(GameObject& parent, Ticker& ticker)> switchOff;
    };
    const Case cases[] = {
        {"disabled", [](GameObject&, Ticker& t) { t.SetEnabled(false); }},
        {"object off", [](GameObject&, Ticker& t) { t.GetGameObject().SetActive(false); }},
        {"parent off", [](GameObject& p, Ticker&) { p.SetActive(false); }},
        {"under a canvas switched off",
         [](GameObject& p, Ticker&) { p.GetComponent<Platform::Canvas>()->SetEnabled(false); }},
        {"moved under a canvas switched off",
         [](GameObject& p, Ticker& t) {
             // The canvas is already off when the ticker moves under it, so the reparenting alone
             // has to take the ticker off the list.
             GameObject& hidden = p.GetScene().CreateObject("hidden");
             hidden.AddComponent<Platform::Canvas>().SetEnabled(false);
             t.GetGameObject().SetParent(&hidden);
         }},
        {"destroyed", [](GameObject&, Ticker& t) { Platform::Destroy(t.GetGameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& parent = scene.CreateObject("screen");
        // The cases may free these objects, so the cleanup goes through Ref, whose Get() is tested
        // for null, and not through the plain references.
        const Platform::Ref<GameObject> parentRef(parent);
        parent.AddComponent<Platform::Canvas>();
        GameObject& object = scene.CreateObject("ticker", &parent);
        const Platform::Ref<GameObject> moved(object);
        Ticker& ticker = object.AddComponent<Ticker>("t");
        // Uses up the one-time t.first call, leaving only t.frame and t.after for the step that is
        // checked.
        Step();
        EXPECT_EQ(Step(), (Calls{"t.frame", "t.after"}));
        c.switchOff(parent, ticker);
        EXPECT_EQ(Step(), Calls{});
        // The ticker must have left the list, not merely been skipped while still on it.
        EXPECT_EQ(scene.HookedCount(Component::FrameHook), 0u);
        // The object is destroyed separately because one case moves it out of the parent's tree.
        // The Step that follows clears everything out before the next case, whose count of 0
        // covers the whole scene.
        if (GameObject* o = moved.Get()) Platform::Destroy(*o);
        if (GameObject* o = parentRef.Get()) Platform::Destroy(*o);
        Step();
    }
}

TEST_F(HookListsTest, ACanvasSwitchedBackOnTicksItsTreeAgain) {
    Platform::Canvas& canvas = Platform::Ui::CreateCanvas(scene, "Screen");
    GameObject& inner = scene.CreateObject("inner", &canvas.GetGameObject());
    // This canvas has its own switch, so b depends on two canvases while a depends only on the
    // outer one.
    inner.AddComponent<Platform::Canvas>().SetEnabled(false);
    scene.CreateObject("a", &canvas.GetGameObject()).AddComponent<Ticker>("a");
    scene.CreateObject("b", &inner).AddComponent<Ticker>("b");
    Step();
    EXPECT_EQ(Step(), (Calls{"a.frame", "a.after"})) << "the inner canvas hides b";
    canvas.SetEnabled(false);
    EXPECT_EQ(Step(), Calls{});
    canvas.SetEnabled(true);
    EXPECT_EQ(Step(), (Calls{"a.frame", "a.after"})) << "b stays hidden by its own canvas";
    inner.GetComponent<Platform::Canvas>()->SetEnabled(true);
    // Both frame hooks come before both after-frame hooks. No b.first is expected: a canvas
    // switching on is not a new first frame for b.
    EXPECT_EQ(Step(), (Calls{"a.frame", "b.frame", "a.after", "b.after"}));
}

TEST_F(HookListsTest, AComponentEnabledMidFrameIsTickedFromTheNextFrame) {
    for (bool before : {true, false}) {
        SCOPED_TRACE(before ? "enabled from a hook after it" : "enabled from a hook before it");
        GameObject* late = nullptr;
        // Creating this object before or after the switcher sets its place in the tick order. Its
        // ticker is added after the switcher's either way, so the expected order follows the
        // objects, not the order in which components were added.
        if (before) late = &scene.CreateObject("late");
        Ticker& switcher = scene.CreateObject("switcher").AddComponent<Ticker>("s");
        if (!before) late = &scene.CreateObject("late");
        Ticker& waiting = late->AddComponent<Ticker>("w");
        // Disabled before any step, so its first-frame call is still owed when it is enabled
        // later.
        waiting.SetEnabled(false);
        Step();
        switcher.onFrame = [&] { waiting.SetEnabled(true); };
        // Not even w.after may appear, although the after-frame hooks run later in the same step
        // than the enabling.
        EXPECT_EQ(Step(), (Calls{"s.frame", "s.after"}));
        switcher.onFrame = nullptr;
        // The owed w.first comes ahead of all frame hooks, even when the switcher's object is
        // earlier in the order.
        const Calls next = Step();
        const Calls expected = before ? Calls{"w.first", "w.frame", "s.frame", "w.after", "s.after"}
                                      : Calls{"w.first", "s.frame", "w.frame", "s.after", "w.after"};
        EXPECT_EQ(next, expected);
        Platform::Destroy(switcher.GetGameObject());
        Platform::Destroy(*late);
        Step();
    }
}

TEST_F(HookListsTest, DestroyingDuringATickIsSafe) {
    // The first destroys itself, the one after it and the one before it: none of them is
    // called again, the others still are, and the flush frees them all.
    GameObject& earlier = scene.CreateObject("earlier");
    earlier.AddComponent<Ticker>("e");
    GameObject& self = scene.CreateObject("self");
    Ticker& killer = self.AddComponent<Ticker>("k");
    GameObject& later = scene.CreateObject("later");
    later.AddComponent<Ticker>("l");
    GameObject& other = scene.CreateObject("other");
    other.AddComponent<Ticker>("o");
    Step();
    // Runs once only, since it destroys its own ticker's object. At that point e has had its frame
    // hook, while l and o are still waiting for theirs.
    killer.onFrame = [&] {
        Platform::Destroy(later);
        Platform::Destroy(earlier);
        Platform::Destroy(self);
        scene.CreateObject("spawned").AddComponent<Ticker>("n");
    };
    // e ran before it was destroyed but gets no after-frame call, l gets nothing at all, and the
    // spawned n does not join until the next step.
    EXPECT_EQ(Step(), (Calls{"e.frame", "k.frame", "o.frame", "o.after"}));
    EXPECT_EQ(scene.FindObject("later"), nullptr);
    EXPECT_EQ(Step(), (Calls{"n.first", "o.frame", "n.frame", "o.after", "n.after"}));
}

TEST_F(HookListsTest, ComponentsWithoutHooksLeaveTheLists) {
    for (int i = 0; i < 50; ++i) scene.CreateObject("quiet").AddComponent<Quiet>();
    Platform::Image& image = Platform::Ui::CreateImage(Platform::Ui::CreateCanvas(scene, "C").GetGameObject(), "I",
                                                       Platform::Color(1, 1, 1, 1));
    scene.CreateObject("ticker").AddComponent<Ticker>("t");
    test.Step(2, 0.1f);
    EXPECT_EQ(scene.HookedCount(Component::FrameHook), 1u) << "only the ticker; a still image needs no frame";
    // Ticker overrides no fixed-step hook, so being on the frame list must not put it on this one.
    EXPECT_EQ(scene.HookedCount(Component::FixedStepHook), 0u);

    image.CrossFadeAlpha(0, 0.2f, false);
    // One step of 0.1 s is half of the 0.2 s fade, so alpha goes from 1 to 0.5.
    test.Step(1, 0.1f);
    EXPECT_EQ(scene.HookedCount(Component::FrameHook), 2u) << "a fading image asks for the frame";
    EXPECT_NEAR(image.Tint().a, 0.5f, 1e-4f);
    // Two more steps bring the total to 0.3 s, past the end of the fade, so alpha must stop at 0
    // and not go below it.
    test.Step(2, 0.1f);
    EXPECT_FLOAT_EQ(image.Tint().a, 0);
    EXPECT_EQ(scene.HookedCount(Component::FrameHook), 1u) << "and leaves when the fade is done";
}

}  // namespace

// The order of component hooks is part of the contract: these tests record it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "support/test_scene.h"

namespace {

using Platform::Component;
using Platform::GameObject;

// Records each component hook as a line of text and compares the whole list with the expected
// order. Recorder components append to this one shared list, the fixture empties it before each
// test, and tests clear it again midway to look at a single phase. Hooks run either at once,
// inside calls such as AddComponent and SetActive, or during Step, which also carries out pending
// destruction and scene loads. A step of zero seconds still runs a frame but no fixed step.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    // The tag tells several recorders apart in the shared list; AddComponent passes its arguments
    // on to this constructor.
    explicit Recorder(std::string tag = "c") : tag(std::move(tag)) {}

protected:
    void OnCreate() override { calls.push_back(tag + ".create"); }
    void OnEnable() override { calls.push_back(tag + ".enable"); }
    void OnFirstFrame() override { calls.push_back(tag + ".first"); }
    void OnFrame() override { calls.push_back(tag + ".frame"); }
    void OnAfterFrame() override { calls.push_back(tag + ".after"); }
    void OnFixedStep() override { calls.push_back(tag + ".fixed"); }
    void OnDisable() override { calls.push_back(tag + ".disable"); }
    void OnDestroy() override { calls.push_back(tag + ".destroy"); }

private:
    std::string tag;
};

using Calls = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    TestSupport::TestScene test;
    // Bound to the scene inside test, so it must stay declared after it: members are initialized
    // in declaration order.
    Platform::Scene& scene = test.Scene();
};

TEST_F(LifecycleTest, FullOrderOverOneFrameAndDestruction) {
    GameObject& o = scene.CreateObject("o");
    o.AddComponent<Recorder>();
    EXPECT_EQ(calls, (Calls{"c.create", "c.enable"})) << "creation is synchronous inside add";
    // The 0.02 seconds are enough for one fixed step, which falls between the first-frame hook and
    // the frame hook.
    test.Step(1, 0.02f);
    EXPECT_EQ(calls, (Calls{"c.create", "c.enable", "c.first", "c.fixed", "c.frame", "c.after"}));
    calls.clear();
    Platform::Destroy(o);
    EXPECT_TRUE(calls.empty()) << "destruction waits for the flush";
    // The reference is taken after Destroy and is still valid, because the object lives until the
    // flush in the next step.
    Platform::Ref<GameObject> ref(o);
    // Zero seconds are enough to reach the flush.
    test.Step(1, 0.0f);
    EXPECT_EQ(calls, (Calls{"c.disable", "c.destroy"})) << "an object marked for destruction gets no more frames";
    EXPECT_FALSE(ref) << "references turn null at the flush";
}

TEST_F(LifecycleTest, CreatedDisabledThenEnabledLater) {
    GameObject& o = scene.CreateObject("o");
    o.SetActive(false);
    Recorder& r = o.AddComponent<Recorder>();
    // Object and component are now both off, so the two switches can be turned on one at a time to
    // show which hook waits for which.
    r.SetEnabled(false);
    EXPECT_TRUE(calls.empty()) << "nothing runs on an inactive object";
    o.SetActive(true);
    EXPECT_EQ(calls, (Calls{"c.create"})) << "creation runs even when the component is disabled";
    test.Step(1, 0);
    EXPECT_EQ(calls, (Calls{"c.create"})) << "a disabled component gets no frame calls";
    r.SetEnabled(true);
    test.Step(1, 0);
    EXPECT_EQ(calls, (Calls{"c.create", "c.enable", "c.first", "c.frame", "c.after"}));
    calls.clear();
    r.SetEnabled(false);
    r.SetEnabled(true);
    EXPECT_EQ(calls, (Calls{"c.disable", "c.enable"})) << "first-frame and creation run once only";
}

TEST_F(LifecycleTest, DestroyWithoutCreationSkipsDestroyHook) {
    GameObject& o = scene.CreateObject("o");
    o.SetActive(false);
    o.AddComponent<Recorder>();
    // The object was never active, so its recorder never had a creation hook, and neither the
    // disable nor the destroy hook has anything to undo.
    Platform::Destroy(o);
    test.Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenButNotInactiveOnes) {
    GameObject& parent = scene.CreateObject("p");
    GameObject& child = scene.CreateObject("c", &parent);
    GameObject& off = scene.CreateObject("off", &parent);
    off.SetActive(false);
    child.AddComponent<Recorder>("child");
    off.AddComponent<Recorder>("off");
    // Drops child.create and child.enable. The recorder on the inactive object has added nothing
    // so far.
    calls.clear();
    parent.SetActive(false);
    EXPECT_EQ(calls, (Calls{"child.disable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own switch is untouched by its parent, which is how it comes back on when the
    // parent does, while the other object stays off.
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    EXPECT_EQ(calls, (Calls{"child.disable", "child.enable"}));
    EXPECT_FALSE(off.ActiveInHierarchy());
}

TEST_F(LifecycleTest, ConstructionScopeDefersHooksUntilTheBuilderIsDone) {
    // Outside a builder, AddComponent would run a.create and a.enable before "built a" is pushed.
    // Here the hooks wait for the builder to return, then run component by component in the order
    // added, each created and enabled before the next is created.
    Platform::ObjectTemplate tmpl{"Card", [](GameObject& root) {
                                      root.AddComponent<Recorder>("a");
                                      calls.push_back("built a");
                                      root.GetScene().CreateObject("Child", &root).AddComponent<Recorder>("b");
                                  }};
    GameObject& made = scene.Instantiate(tmpl);
    EXPECT_EQ(made.GetName(), "Card");
    EXPECT_EQ(calls, (Calls{"built a", "a.create", "a.enable", "b.create", "b.enable"}));
    EXPECT_NE(made.Find("Child"), nullptr);
}

TEST_F(LifecycleTest, ObjectsAddedDuringAFrameWaitForTheNext) {
    struct Spawner : Component {
        void OnFrame() override {
            // The flag limits this to one object; without it the second step would add another
            // recorder and its hooks to the list.
            if (!spawned) GetScene().CreateObject("new").AddComponent<Recorder>("new");
            spawned = true;
        }
        bool spawned = false;
    };
    scene.CreateObject("s").AddComponent<Spawner>();
    test.Step(1, 0);
    // Creation and enabling happen inside CreateObject's AddComponent call, in the middle of the
    // frame, but the new object gets neither a frame hook nor an after-frame hook in that same
    // step.
    EXPECT_EQ(calls, (Calls{"new.create", "new.enable"}));
    test.Step(1, 0);
    EXPECT_EQ(calls, (Calls{"new.create", "new.enable", "new.first", "new.frame", "new.after"}));
}

TEST_F(LifecycleTest, ObjectsSwitchedDuringAFrameAreMetInTheOrderTheyWereMade) {
    // The middle object switches the first and last: the last is skipped in the frame it is
    // switched off and met again the frame after; the first, switched back on, waits for the
    // next frame since the walk has passed it.
    struct Switcher : Component {
        GameObject* before = nullptr;
        GameObject* after = nullptr;
        int frame = 0;
        void OnFrame() override {
            calls.push_back("switch.frame");
            ++frame;
            // The counter includes the warm-up step, so the switching happens in the second and
            // third steps of the test.
            if (frame == 2) {
                before->SetActive(false);
                after->SetActive(false);
            } else if (frame == 3) {
                before->SetActive(true);
                after->SetActive(true);
            }
        }
    };
    GameObject& first = scene.CreateObject("first");
    first.AddComponent<Recorder>("first");
    Switcher& switcher = scene.CreateObject("switch").AddComponent<Switcher>();
    GameObject& last = scene.CreateObject("last");
    last.AddComponent<Recorder>("last");
    switcher.before = &first;
    switcher.after = &last;
    // A warm-up step in which all three objects get their first frame before anything is switched.
    test.Step(1, 0);
    calls.clear();
    // Keeps only the frame entries, so the enable, disable and after-frame lines caused by the
    // switching do not disturb the comparison.
    auto frames = [] {
        Calls out;
        for (const std::string& c : calls) {
            if (c.ends_with(".frame")) out.push_back(c);
        }
        return out;
    };
    test.Step(1, 0);  // switches both off
    EXPECT_EQ(frames(), (Calls{"first.frame", "switch.frame"}));
    calls.clear();
    test.Step(1, 0);  // switches both on
    EXPECT_EQ(frames(), (Calls{"switch.frame", "last.frame"}));
    calls.clear();
    test.Step(1, 0);
    EXPECT_EQ(frames(), (Calls{"first.frame", "switch.frame", "last.frame"}));
}

TEST_F(LifecycleTest, SceneLoadDestroysAllButKeptObjects) {
    scene.Register("A", [](Platform::Scene& s) { s.CreateObject("fromA").AddComponent<Recorder>("a"); });
    scene.Register("B", [](Platform::Scene& s) { s.CreateObject("fromB").AddComponent<Recorder>("b"); });
    // LoadNow builds the scene at once, so "fromA" and its recorder exist before the next line.
    ASSERT_TRUE(scene.LoadNow("A"));
    GameObject& kept = scene.CreateObject("kept");
    scene.KeepAcrossLoads(kept);
    calls.clear();
    // Load only asks for the change. The old scene still gets a full frame in the next step, then
    // its objects are destroyed, and only then is the new scene built.
    scene.Load("B");
    test.Step(1, 0);
    EXPECT_EQ(scene.Name(), "B");
    EXPECT_NE(scene.FindObject("kept"), nullptr);
    EXPECT_EQ(scene.FindObject("fromA"), nullptr);
    // The first-frame hook of b is missing because its scene is built after the frame has run.
    EXPECT_EQ(calls, (Calls{"a.first", "a.frame", "a.after", "a.disable", "a.destroy", "b.create", "b.enable"}));
}

TEST_F(LifecycleTest, LookupsOnObjectParentsAndChildren) {
    GameObject& root = scene.CreateObject("root");
    GameObject& mid = scene.CreateObject("mid", &root);
    GameObject& leaf = scene.CreateObject("leaf", &mid);
    Recorder& atRoot = root.AddComponent<Recorder>();
    Recorder& atLeaf = leaf.AddComponent<Recorder>();
    // The search upwards starts at the object itself, so the leaf finds its own component rather
    // than the root's.
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &atLeaf);
    EXPECT_EQ(mid.GetComponentInParent<Recorder>(), &atRoot);
    EXPECT_EQ(mid.GetComponentInChildren<Recorder>(), &atLeaf);
    leaf.SetActive(false);
    // Inactive objects are skipped unless true is passed, even when they hold the only match.
    EXPECT_EQ(mid.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(mid.GetComponentInChildren<Recorder>(true), &atLeaf);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(true).size(), 2u);
    // The path starts below root, and the leaf is found although it is inactive.
    EXPECT_EQ(root.Find("mid/leaf"), &leaf);
}

}  // namespace

// The one selected object: selection and deselection events, replacing and clearing the
// selection, and the deselected look applied at creation.
#include <string>

#include <gtest/gtest.h>

#include "game/tableau/selectable.h"
#include "game/tableau/selection_manager.h"
#include "platform/scene/scene.h"
#include "support/test_scene.h"

namespace {

using namespace Bagwright;

class SelectionTest : public ::testing::Test {
protected:
    // Owns the manager and every selectable; `manager` is only a borrowed pointer into it.
    TestSupport::TestScene scene;
    SelectionManager* manager = nullptr;
    // The running record of events in the order they fire: "+a" when a is selected, "-a" when it
    // is deselected.
    std::string events;

    void SetUp() override { manager = &scene.Scene().CreateObject("selection").AddComponent<SelectionManager>(); }

    Selectable& Make(const std::string& name) {
        // Keeps creation open until the handlers below are attached. Without it the deselection
        // applied at creation could fire before anyone listens, and "-a" would be missing from the
        // record.
        Platform::Scene::ConstructionScope scope(scene.Scene());
        auto& s = scene.Scene().CreateObject(name).AddComponent<Selectable>();
        // The name is captured by value because the handler outlives this call, while the argument
        // may be a temporary string.
        s.onSelected.Add([this, name] { events += "+" + name; });
        s.onDeselected.Add([this, name] { events += "-" + name; });
        return s;
    }
};

TEST_F(SelectionTest, CreationAppliesTheDeselectedLook) {
    Selectable& a = Make("a");
    EXPECT_EQ(events, "-a");
    EXPECT_FALSE(a.Selected());
}

TEST_F(SelectionTest, OneObjectIsSelectedAtATime) {
    Selectable& a = Make("a");
    Selectable& b = Make("b");
    // Drops the "-a-b" that creating the two objects recorded.
    events.clear();
    manager->Select(&a);
    manager->Select(&b);
    // The old object is deselected before the new one is selected.
    EXPECT_EQ(events, "+a-a+b");
    EXPECT_EQ(manager->Current(), &b);
    EXPECT_FALSE(a.Selected());
    EXPECT_TRUE(b.Selected());

    events.clear();
    manager->Select(&b);
    EXPECT_EQ(events, "-b+b") << "selecting the current object again deselects and reselects it";

    events.clear();
    manager->Select(nullptr);
    EXPECT_EQ(events, "-b");
    EXPECT_EQ(manager->Current(), nullptr);

    manager->Select(&a);
    // Cleared after the selection so that "+a" is not counted; the second of the two clears must
    // then add nothing to "-a".
    events.clear();
    manager->ClearSelection();
    manager->ClearSelection();
    EXPECT_EQ(events, "-a");
    EXPECT_EQ(manager->Current(), nullptr);
}

TEST_F(SelectionTest, ADestroyedSelectionReadsAsNone) {
    Selectable& a = Make("a");
    manager->Select(&a);
    Platform::Destroy(a.GetGameObject());
    // The step carries out the destruction, after which the manager must read as empty and a
    // further clear must cope with the object being gone.
    scene.Step();
    EXPECT_EQ(manager->Current(), nullptr);
    manager->ClearSelection();
}

}  // namespace

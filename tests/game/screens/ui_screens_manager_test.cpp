// Screens shown and hidden through the manager: refresh order, exit animations on forward
// changes only, modals, the info panel and the history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/info.h"
#include "game/screens/screen_interfaces.h"
#include "game/screens/ui_screens_manager.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using Bagwright::UIScreensManager;
using Platform::Canvas;
using Platform::GameObject;

// Runs a UIScreensManager over four canvases, Title, A, B and Info, and checks what it enables,
// refreshes and disables. Each canvas and its child carry a Screen, which appends its object name
// and the event to this shared list, and A also carries an Animated that does the same. Expected
// vectors therefore check the order of the callbacks as well as their presence. The fixture clears
// the list before building, and tests clear it again just before the step they measure.
std::vector<std::string> calls;

struct Screen : Platform::Component, Bagwright::IUpdatableScreen, Bagwright::IDisableableScreen {
    void UpdateUI() override { calls.push_back(GetName() + ".update"); }
    void DisableScreen() override { calls.push_back(GetName() + ".disable"); }
};

struct Animated : Platform::Component, Bagwright::IAnimatedTransition {
    // Only records the start and leaves the canvas on; Finish plays the part of the animation's
    // end and switches the canvas off itself.
    void StartAnimation() override {
        calls.push_back(GetName() + ".animate");
        animating = true;
    }
    void Finish() {
        animating = false;
        GetComponent<Canvas>()->SetEnabled(false);
    }
    bool animating = false;
};

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        // The scope stays open to the end of SetUp because the manager is added before its
        // StartCanvas, InfoModal and InfoText are set, and it shows StartCanvas when it
        // initialises.
        Platform::Scene::ConstructionScope scope(test.Scene());
        title = &MakeCanvas("Title");
        a = &MakeCanvas("A");
        b = &MakeCanvas("B");
        info = &MakeCanvas("Info");
        // Only A has an exit animation, so leaving Title or B adds no animate entry.
        animated = &a->GetGameObject().AddComponent<Animated>();
        GameObject& panelText = test.Scene().CreateObject("InfoText", &info->GetGameObject());
        label = &panelText.AddComponent<Platform::TextLabel>();
        GameObject& m = test.Scene().CreateObject("Screens");
        manager = &m.AddComponent<UIScreensManager>();
        manager->StartCanvas = title;
        manager->InfoModal = info;
        manager->InfoText = label;
    }
    // The canvas starts disabled, so a test that finds it enabled knows the manager did it. The
    // child's own Screen shows whether callbacks reach below the canvas object, and in which
    // order.
    Canvas& MakeCanvas(const char* name) {
        GameObject& o = test.Scene().CreateObject(name);
        Canvas& c = o.AddComponent<Canvas>();
        c.SetEnabled(false);
        o.AddComponent<Screen>();
        GameObject& child = test.Scene().CreateObject(std::string(name) + "Child", &o);
        child.AddComponent<Screen>();
        return c;
    }

    TestSupport::LogCapture log;
    TestSupport::TestScene test;
    Canvas *title, *a, *b, *info;
    Animated* animated;
    Platform::TextLabel* label;
    UIScreensManager* manager;
};

TEST_F(ScreensTest, StartScreenShownAtInitialisationParentsFirst) {
    EXPECT_TRUE(title->Enabled());
    EXPECT_EQ(manager->CurrentScreen(), title);
    EXPECT_EQ(calls, (std::vector<std::string>{"Title.update", "TitleChild.update"}));
}

TEST_F(ScreensTest, ExitAnimationKeepsTheCanvasUntilItEndsButNotOnBack) {
    manager->ChangeScreen(*a);
    calls.clear();
    manager->ChangeScreen(*b);
    EXPECT_TRUE(a->Enabled()) << "the exit animation disables it when it ends";
    EXPECT_EQ(calls, (std::vector<std::string>{"A.animate", "A.disable", "AChild.disable", "B.update",
                                               "BChild.update"}));
    // With A switched off here, the check after Back proves that going back enables it again.
    animated->Finish();
    EXPECT_FALSE(a->Enabled());
    manager->Back();
    EXPECT_TRUE(a->Enabled());
    calls.clear();
    // This leaves A backward, so the list has no A.animate, unlike the forward change above.
    manager->Back();
    EXPECT_FALSE(a->Enabled()) << "a backward change disables at once";
    EXPECT_EQ(calls, (std::vector<std::string>{"A.disable", "AChild.disable", "Title.update", "TitleChild.update"}));
}

TEST_F(ScreensTest, HistoryAndLastScreen) {
    manager->ChangeScreen(*a);
    manager->ChangeScreen(*b);
    EXPECT_EQ(manager->LastScreen(), a);
    EXPECT_EQ(manager->CurrentScreen(), b);
    manager->ChangeScreen(*a);
    // The history is Title, A, B, A: the current screen counts, and a repeat is not merged with
    // its earlier entry.
    EXPECT_EQ(manager->HistorySize(), 4u) << "a screen shown again is pushed again";
    calls.clear();
    // Reloading refreshes the current screen only: no disable entry appears and nothing is pushed.
    manager->Debug_ReloadCanvas();
    EXPECT_EQ(calls, (std::vector<std::string>{"A.update", "AChild.update"}));
    EXPECT_EQ(manager->HistorySize(), 4u);
}

TEST_F(ScreensTest, BackOnTheFirstScreenIsRefused) {
    manager->Back();
    EXPECT_EQ(manager->CurrentScreen(), title);
    EXPECT_TRUE(title->Enabled());
}

TEST_F(ScreensTest, ModalsReplaceEachOtherAndInfoShowsTheLatestText) {
    manager->ShowModal(*b);
    manager->ShowInfo(Bagwright::Data::Info("first", "How to play"));
    EXPECT_FALSE(b->Enabled()) << "the first modal is hidden before the second shows";
    EXPECT_EQ(manager->CurrentModal(), info);
    manager->ShowInfo(Bagwright::Data::Info("second", "Scoring"));
    EXPECT_EQ(label->Text(), "Scoring");
    EXPECT_EQ(manager->CurrentScreen(), title) << "modals leave the history alone";
    // No modal is left after this, so the HideModal below has nothing to hide and must warn
    // exactly once.
    manager->HideInfo();
    EXPECT_FALSE(info->Enabled());
    log.Clear();
    manager->HideModal();
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning, "Tried to hide modal without one currently displayed."), 1u)
        << log.Dump();
}

TEST_F(ScreensTest, InactiveComponentsUnderAShownCanvasAreNotRefreshed) {
    // BChild is deactivated before B is shown, so B.update must appear without BChild.update.
    b->GetGameObject().Find("BChild")->SetActive(false);
    calls.clear();
    manager->ChangeScreen(*b);
    EXPECT_EQ(calls, (std::vector<std::string>{"Title.disable", "TitleChild.disable", "B.update"}));
}

TEST(ScreensReloadTest, ReloadSceneStartsEveryScreenAfresh) {
    TestSupport::TestScene test;
    test.Scene().Register("Game", [](Platform::Scene& s) {
        Canvas& start = s.CreateObject("Title").AddComponent<Canvas>();
        s.CreateObject("Screens").AddComponent<UIScreensManager>().StartCanvas = &start;
    });
    ASSERT_TRUE(test.Scene().LoadNow("Game"));
    UIScreensManager* first = UIScreensManager::Instance();
    ASSERT_NE(first, nullptr);
    // A second screen brings the history to two, so a size of one after the reload can only come
    // from a new manager.
    first->ChangeScreen(first->GetScene().CreateObject("Other").AddComponent<Canvas>());
    first->ReloadScene();
    test.Step(1, 0);
    // The instance is fetched again because the first pointer belongs to the scene that was
    // replaced. Other was created outside the registered builder, so the rebuilt scene lacks it.
    UIScreensManager* second = UIScreensManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->HistorySize(), 1u);
    EXPECT_EQ(test.Scene().FindObject("Other"), nullptr);
}

}  // namespace

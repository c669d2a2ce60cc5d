// Continue on the title, as a finger meets it: offered only while a game is saved, it brings
// the game back at the step it was saved; a save that cannot be continued is set aside with an
// error and no Continue is offered; a new game over a saved one asks first.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "game/flow/game_manager.h"
#include "game/save/save_file.h"
#include "game/save/saved_game_offer.h"
#include "game/scene/game_scene_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "save_game_fixture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using namespace Bagwright;
using TestSupport::WrittenSave;

constexpr const char* ContinueButton = "UI/TitleScreen/ContinueButton";
constexpr const char* Question = "UI/NewGameQuestion";

// Saves of a two-player game, one of each kind, made once for the whole suite.
const std::vector<WrittenSave>& Saves() {
    static const std::vector<WrittenSave> saves = [] {
        TestSupport::SaveGameFixture fixture;
        std::vector<WrittenSave> all, kinds;
        fixture.Play({"two_players", 2, false, nullptr, 31}, &all);
        for (const WrittenSave& save : all) {
            const bool seen = std::any_of(kinds.begin(), kinds.end(), [&](const WrittenSave& k) { return k.kind == save.kind; });
            // A kind's second save, so its tableaus already hold cards.
            const bool second = std::count_if(all.begin(), all.end(), [&](const WrittenSave& s) {
                                    return s.kind == save.kind && &s < &save;
                                }) == 1;
            if (!seen && (second || save.kind == "SquireSelect")) kinds.push_back(save);
        }
        return kinds;
    }();
    return saves;
}

class ContinueTest : public SceneTest::GameSceneFixture {
protected:
    // Played before any scene of the suite's tests is built.
    static void SetUpTestSuite() { Saves(); }

    ContinueTest() { Platform::Preferences::Open(data.Path()); }
    ~ContinueTest() override { Platform::Preferences::OpenInMemory(); }

    Save::SaveFile File() const { return Save::SaveFile(data.Path()); }
    void Write(const std::string& text) {
        std::string error;
        ASSERT_TRUE(Platform::DurableFile::WriteAtomically(File().Path(), text, error)) << error;
    }
    // The program started again on the data folder.
    void Restart() {
        Scene().Reload();
        robot.Step(2);
    }
    bool QuestionShown() { return robot.Find(Question)->GetComponent<Platform::Canvas>()->Enabled(); }
    size_t SetAside() const {
        size_t n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
            n += entry.path().filename().string().starts_with("game.json.damaged-");
        return n;
    }

    TestSupport::TempDir data;
};

TEST_F(ContinueTest, EachKindOfSaveComesBackAtItsStep) {
    ASSERT_GE(Saves().size(), 5u);
    Restart();
    EXPECT_FALSE(robot.IsVisible(ContinueButton)) << "no saved game, no Continue";
    for (const WrittenSave& save : Saves()) {
        SCOPED_TRACE(save.kind);
        // The game continued last goes first, so that nothing of it writes over the next save.
        Restart();
        Write(save.text);
        Restart();
        ASSERT_TRUE(robot.IsVisible(ContinueButton));
        robot.Tap(ContinueButton);
        EXPECT_EQ(GameManager::Instance()->State(), save.view.record.state);
        EXPECT_EQ(TestSupport::ViewGame(), save.view);
        EXPECT_NE(robot.ShownScreen().find(Platform::EnumName(save.view.record.state)), std::string::npos)
            << robot.ShownScreen();
        EXPECT_EQ(robot.ShownScreen().find("TitleScreen"), std::string::npos) << robot.ShownScreen();
    }
}

TEST_F(ContinueTest, ADamagedSaveIsSetAsideAndNoContinueIsOffered) {
    TestSupport::LogCapture log;
    Write("{\"version\": 1, \"deck\": [");
    Restart();
    EXPECT_FALSE(robot.IsVisible(ContinueButton));
    EXPECT_EQ(SetAside(), 1u);
    EXPECT_FALSE(File().Exists());
    EXPECT_TRUE(log.Contains(File().Path().string() + " cannot be continued: not JSON")) << log.Dump();
}

TEST_F(ContinueTest, ASaveTheRulesRefuseIsSetAsideWhenContinued) {
    ASSERT_FALSE(Saves().empty());
    const WrittenSave& save = Saves().back();
    nlohmann::json doc = nlohmann::json::parse(save.text);
    nlohmann::json& x = doc["players"][0]["cards"][1]["x"];
    x = x.get<double>() - 40;
    Write(doc.dump());
    Restart();
    ASSERT_TRUE(robot.IsVisible(ContinueButton)) << "only laying the cards again tells";
    TestSupport::LogCapture log;
    robot.Tap(ContinueButton);
    robot.Step(2);
    EXPECT_TRUE(log.Contains("lies where the rules refuse it")) << log.Dump();
    EXPECT_EQ(SetAside(), 1u);
    EXPECT_NE(robot.ShownScreen().find("TitleScreen"), std::string::npos) << robot.ShownScreen();
    EXPECT_FALSE(robot.IsVisible(ContinueButton));
    EXPECT_EQ(GameManager::Instance()->State(), GameState::Setup);
}

TEST_F(ContinueTest, ANewGameOverASavedOneAsksFirst) {
    ASSERT_FALSE(Saves().empty());
    Restart();
    SavedGameOffer* offer = Scene().FindObjectOfType<SavedGameOffer>(true);
    ASSERT_NE(offer, nullptr);
    int started = 0;
    offer->StartNewGame([&] { ++started; });
    EXPECT_EQ(started, 1) << "nothing saved: the game starts at once";
    EXPECT_FALSE(QuestionShown());

    Write(Saves().front().text);
    Restart();
    offer = Scene().FindObjectOfType<SavedGameOffer>(true);
    // As a mode button does.
    offer->StartNewGame([&] { ++started; });
    robot.Step();
    ASSERT_TRUE(QuestionShown());
    EXPECT_EQ(started, 1);
    robot.Tap("UI/NewGameQuestion/BackButton");
    EXPECT_FALSE(QuestionShown());
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(File().Exists()) << "going back keeps the saved game";
    EXPECT_TRUE(robot.IsVisible(ContinueButton));

    offer->StartNewGame([&] { ++started; });
    robot.Step();
    robot.Tap("UI/NewGameQuestion/NewGameButton");
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(QuestionShown());
    EXPECT_FALSE(File().Exists()) << "the new game replaces the saved one";
    EXPECT_FALSE(robot.IsVisible(ContinueButton));
}

}  // namespace

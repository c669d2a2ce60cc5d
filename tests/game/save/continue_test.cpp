// Continue on the title, as a finger meets it: offered only while a game is saved, it brings
// the game back at the step it was saved; a save that cannot be continued is set aside with an
// error and no Continue is offered; a new game over a saved one asks first. Leaving a game for
// the title keeps it saved, and a continued game knows its deal.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "game/flow/board_manager.h"
#include "game/flow/game_deal.h"
#include "game/flow/game_manager.h"
#include "game/flow/turn_manager.h"
#include "game/scene/screen_paths.h"
#include "game/scene/setup_walk.h"
#include "game/tableau/card.h"
#include "game/tableau/selection_manager.h"
#include "game/save/game_saver.h"
#include "game/save/save_file.h"
#include "game/save/save_notice.h"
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

constexpr const char* ContinueButton = Bagwright::Paths::Title::Continue;
constexpr const char* Question = Bagwright::Paths::NewGameQuestion::Screen;

// Every save of a two-player game, made once for the whole suite.
const std::vector<WrittenSave>& AllSaves() {
    // Built on the first call and kept until the program ends, so references and iterators into it
    // stay good across tests and scene restarts.
    static const std::vector<WrittenSave> all = [] {
        TestSupport::SaveGameFixture fixture;
        std::vector<WrittenSave> saves;
        fixture.Play({"two_players", 2, false, nullptr, 31}, &saves);
        return saves;
    }();
    return all;
}

// One save of each kind.
const std::vector<WrittenSave>& Saves() {
    // Picks from AllSaves in the order they were written. A kind other than SquireSelect that was
    // saved only once is left out.
    static const std::vector<WrittenSave> saves = [] {
        const std::vector<WrittenSave>& all = AllSaves();
        std::vector<WrittenSave> kinds;
        for (const WrittenSave& save : all) {
            const bool seen = std::any_of(kinds.begin(), kinds.end(), [&](const WrittenSave& k) { return k.kind == save.kind; });
            // A kind's second save, so its tableaus already hold cards.
            const bool second = std::count_if(all.begin(), all.end(), [&](const WrittenSave& s) {
                                    // Both addresses lie in the same vector, so the smaller one
                                    // was written earlier. For saves A, B, A, A the third has one
                                    // A before it and is taken; the fourth has two and is not.
                                    return s.kind == save.kind && &s < &save;
                                }) == 1;
            // SquireSelect is taken at its first save, and seen then keeps its second one out.
            if (!seen && (second || save.kind == "SquireSelect")) kinds.push_back(save);
        }
        return kinds;
    }();
    return saves;
}

// Gives each test a data folder of its own, shared by the running scene and the test: Write puts a
// save there, Restart makes the scene meet it, and File and SetAside tell what became of it.
class ContinueTest : public SceneTest::GameSceneFixture {
protected:
    // Played before any scene of the suite's tests is built.
    static void SetUpTestSuite() { Saves(); }

    ContinueTest() { Platform::Preferences::Open(data.Path()); }
    // This body runs before the member data is destroyed, so the preferences have let go of the
    // folder by then.
    ~ContinueTest() override { Platform::Preferences::OpenInMemory(); }

    Save::SaveFile File() const { return Save::SaveFile(data.Path()); }
    // A failed assertion here returns from Write only; the test that called it is marked as failed
    // but runs on.
    void Write(const std::string& text) {
        std::string error;
        ASSERT_TRUE(Platform::DurableFile::WriteAtomically(File().Path(), text, error)) << error;
    }
    // The program started again on the data folder.
    void Restart() {
        // The scene's objects are built anew, so a pointer found before a restart must be looked
        // up again after it. The data folder is left as it is.
        Scene().Reload();
        robot.Step(2);
    }
    bool QuestionShown() { return robot.Find(Question)->GetComponent<Platform::Canvas>()->Enabled(); }
    // Every damaged save gets a name of its own under this prefix, so the count grows by one with
    // each save set aside.
    size_t SetAside() const {
        size_t n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
            n += entry.path().filename().string().starts_with("game.json.damaged-");
        return n;
    }

    TestSupport::TempDir data;
};

TEST_F(ContinueTest, EachKindOfSaveComesBackAtItsStep) {
    // Without this floor, too few kinds of save would let the loop below pass having tried little.
    ASSERT_GE(Saves().size(), 5u);
    Restart();
    EXPECT_FALSE(robot.IsVisible(ContinueButton)) << "no saved game, no Continue";
    for (const WrittenSave& save : Saves()) {
        SCOPED_TRACE(save.kind);
        // The game continued last goes first, so that nothing of it writes over the next save.
        Restart();
        Write(save.text);
        // Builds the title again, this time with the save in place.
        Restart();
        ASSERT_TRUE(robot.IsVisible(ContinueButton));
        robot.Tap(ContinueButton);
        EXPECT_EQ(GameManager::Instance()->State(), save.view.record.state);
        // save.view is the game as it stood when the save was made, so the whole restored game is
        // compared and not only its state.
        EXPECT_EQ(TestSupport::ViewGame(), save.view);
        EXPECT_NE(robot.ShownScreen().find(Platform::EnumName(save.view.record.state)), std::string::npos)
            << robot.ShownScreen();
        EXPECT_EQ(robot.ShownScreen().find("TitleScreen"), std::string::npos) << robot.ShownScreen();
    }
}

TEST_F(ContinueTest, ADamagedSaveIsSetAsideAndNoContinueIsOffered) {
    // Capturing starts before the restart, since the title finds the damage while it comes up,
    // with no tap on anything.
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
    // Moves one laid card 40 to the left. The file stays well-formed JSON with all its fields, so
    // it gets past the check that stops a damaged file at the title.
    nlohmann::json& x = doc["players"][0]["cards"][1]["x"];
    x = x.get<double>() - 40;
    Write(doc.dump());
    Restart();
    ASSERT_TRUE(robot.IsVisible(ContinueButton)) << "only laying the cards again tells";
    // Capturing starts only after the title is up, so the refusal it holds comes from tapping
    // Continue.
    TestSupport::LogCapture log;
    robot.Tap(ContinueButton);
    robot.Step(2);
    EXPECT_TRUE(log.Contains("lies where the rules refuse it")) << log.Dump();
    EXPECT_EQ(SetAside(), 1u);
    EXPECT_NE(robot.ShownScreen().find("TitleScreen"), std::string::npos) << robot.ShownScreen();
    EXPECT_FALSE(robot.IsVisible(ContinueButton));
    // The refused game must leave nothing half restored: the state is again the one before any
    // game.
    EXPECT_EQ(GameManager::Instance()->State(), GameState::Setup);
}

// What the log says, the player is told on screen in their words, once in a run: the save set
// aside, and a save that cannot be written while the game goes on.
TEST_F(ContinueTest, ThePlayerIsToldOnceOfASaveSetAsideAndOfProgressNotKept) {
    constexpr const char* Notice = "UI/SaveNotice/Panel/Text";
    constexpr const char* Ok = "UI/SaveNotice/Panel/OkButton";
    Restart();
    EXPECT_FALSE(robot.IsVisible(Notice)) << "nothing to tell";

    // As at a fresh start of the program: nothing is kept yet from a scene before.
    ASSERT_NE(SaveTroubles::Instance(), nullptr);
    // This object outlives a scene reload and remembers what the player was told. Left in place,
    // it could carry something over from the scenes before.
    Platform::Destroy(SaveTroubles::Instance()->GetGameObject());
    robot.Step();
    Write("{\"version\": 1, \"deck\": [");
    Restart();
    robot.Step();
    ASSERT_TRUE(robot.IsVisible(Notice));
    EXPECT_NE(robot.LabelText(Notice).value_or("").find("saved game was damaged"), std::string::npos);
    robot.Tap(Ok);
    EXPECT_FALSE(robot.IsVisible(Notice));
    // The same damage again in the same run: the file is still set aside, which makes two, but the
    // notice stays away.
    Write("{\"version\": 1, \"deck\": [");
    Restart();
    robot.Step();
    EXPECT_FALSE(robot.IsVisible(Notice)) << "told once in a run";
    EXPECT_EQ(SetAside(), 2u);

    // The squire screen saved; recruiting is the next step saved, into a file that cannot be made.
    const auto squireSave = std::find_if(Saves().begin(), Saves().end(),
                                         [](const WrittenSave& s) { return s.kind == "SquireSelect"; });
    ASSERT_NE(squireSave, Saves().end());
    Write(squireSave->text);
    // A folder with something in it now sits where the temporary file has to go. It can neither be
    // opened for writing nor simply removed, so the write of the save fails while the saved game
    // itself can still be read.
    std::filesystem::create_directories(Platform::DurableFile::TempPathFor(File().Path()) / "in the way");
    Restart();
    robot.Tap(ContinueButton);
    // Looked up after the restart, which built the scene's objects again.
    GameSaver* saver = Scene().FindObjectOfType<GameSaver>(true);
    ASSERT_NE(saver, nullptr);
    // Read before recruiting, so that the wait below ends on a write the recruiting caused and not
    // on an earlier one.
    const int before = saver->Writes();
    SceneTest::RecruitShownSquire(robot);
    // The write fails on the writer's thread, on a loaded machine many frames later: wait for it.
    robot.WaitUntil("the recruit's save", [&] { return saver->Writes() > before; });
    saver->Flush();
    // A write counted is not yet a notice shown, so the screen gets a wait of its own. This
    // trouble differs from the damaged save told above, and is told although that one already was.
    robot.WaitUntil("the notice", [&] { return robot.IsVisible(Notice); });
    EXPECT_NE(robot.LabelText(Notice).value_or("").find("progress can't be saved"), std::string::npos);
    EXPECT_EQ(robot.ShownScreen().find("TitleScreen"), std::string::npos) << "the game goes on";
    robot.Tap(Ok);
    EXPECT_FALSE(robot.IsVisible(Notice));
}

TEST(SaveTroubleTest, AFailedWriteIsToldAsThePlayerMeetsIt) {
    using Platform::DurableFile::ErrnoText;
    // A full disk and a used-up quota are one trouble to the player, as are a read-only disk and a
    // refused permission. EEXIST stands for an error with no words of its own, which falls back to
    // NotSaved.
    const std::pair<int, SaveTrouble> cases[] = {
        {ENOSPC, SaveTrouble::DeviceFull}, {EDQUOT, SaveTrouble::DeviceFull}, {EROFS, SaveTrouble::ReadOnly},
        {EACCES, SaveTrouble::ReadOnly},   {ENOENT, SaveTrouble::FolderGone}, {EEXIST, SaveTrouble::NotSaved}};
    for (const auto& [err, trouble] : cases) {
        // The trouble is worked out from the text of the message alone, so the wording that
        // ErrnoText gives must be the one TroubleOfWriteError looks for.
        const std::string error = "could not save the game to /d/game.json (cannot create /d/game.json.tmp: " +
                                  ErrnoText(err) + ")";
        EXPECT_EQ(TroubleOfWriteError(error), trouble) << error;
        EXPECT_EQ(WordsFor(trouble).find("/d/"), std::string::npos) << "a player's words name no file";
    }
}

TEST_F(ContinueTest, ANewGameOverASavedOneAsksFirst) {
    ASSERT_FALSE(Saves().empty());
    Restart();
    SavedGameOffer* offer = Scene().FindObjectOfType<SavedGameOffer>(true);
    ASSERT_NE(offer, nullptr);
    int started = 0;
    // With no save to lose, the callback runs inside this call, before any step of the scene.
    offer->StartNewGame([&] { ++started; });
    EXPECT_EQ(started, 1) << "nothing saved: the game starts at once";
    EXPECT_FALSE(QuestionShown());

    Write(Saves().front().text);
    Restart();
    // The restart replaced the offer found earlier; the old pointer must not be used again.
    offer = Scene().FindObjectOfType<SavedGameOffer>(true);
    // As a mode button does.
    offer->StartNewGame([&] { ++started; });
    robot.Step();
    ASSERT_TRUE(QuestionShown());
    EXPECT_EQ(started, 1);
    // Back drops the waiting callback along with the question.
    robot.Tap(Bagwright::Paths::NewGameQuestion::Back);
    EXPECT_FALSE(QuestionShown());
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(File().Exists()) << "going back keeps the saved game";
    EXPECT_TRUE(robot.IsVisible(ContinueButton));

    // Asks a second time after a refusal. If the first callback were still waiting, started would
    // end at 3 and not at 2.
    offer->StartNewGame([&] { ++started; });
    robot.Step();
    robot.Tap(Bagwright::Paths::NewGameQuestion::NewGame);
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(QuestionShown());
    // The callback here only counts, so it is the offer that removes the saved game, not the first
    // save of a new one.
    EXPECT_FALSE(File().Exists()) << "the new game replaces the saved one";
    EXPECT_FALSE(robot.IsVisible(ContinueButton));
}

TEST_F(ContinueTest, BackToTitleDuringAGameKeepsItAndContinueBringsItBack) {
    Restart();
    robot.Tap(Bagwright::Paths::Title::Settings);
    EXPECT_FALSE(robot.IsVisible("UI/SettingsPanel/BackToTitleButton")) << "no game to leave on the title";
    robot.Tap("UI/SettingsPanel/DoneButton");

    SceneTest::WalkToSummary(robot, {1, SceneTest::Decks::Base, false});
    SceneTest::StartFromSummary(robot, 1);
    // Kept to compare after Continue: the restored player must hold this very squire, the same
    // object and not only one of the same name.
    const Data::Squire* squire = SceneTest::RecruitShownSquire(robot);
    ASSERT_TRUE(robot.WaitForState(GameState::CardPlacement).Ok());
    robot.Step(30);
    // Asks for the active player on every call, because Continue brings in another game; with no
    // active player it counts 0 cards.
    const auto cards = [] {
        const Data::Player* p = TurnManager::Instance()->ActivePlayer();
        return p ? p->CardsInBag().size() : 0u;
    };
    // The cast gives null both when nothing is selected and when the selection is not a card.
    const auto* held = dynamic_cast<const Card*>(SelectionManager::Instance()->Current());
    ASSERT_NE(held, nullptr) << "the first starting card in hand";
    // The confirm button hangs under the held card itself, so its path has to start with that
    // card's name.
    const std::string button = held->GetGameObject().GetName() + "/PlacementPanel/ConfirmButton";
    ASSERT_TRUE(robot.WaitUntilInteractable(button).Ok());
    robot.Tap(button);
    ASSERT_TRUE(robot.WaitUntil("the first starting card laid", [&] { return cards() == 1; }).Ok());
    robot.Step(30);
    // The deck's names in their order, taken after the first card was laid. After Continue the
    // same list must come back, which shows that the deck was restored and not shuffled again.
    const std::vector<std::string> deck = [] {
        std::vector<std::string> names;
        for (const auto& card : BoardManager::Instance()->Board()->Deck->Cards()) names.push_back(card->GetName());
        return names;
    }();
    const uint64_t seed = GameDeal::Instance()->Current()->seed;

    robot.Tap("UI/TableauScreen/TopBar/SettingsButton");
    ASSERT_TRUE(robot.IsVisible("UI/SettingsPanel/BackToTitleButton"));
    // Leaves in the middle of the starting cards, with one laid, so the save has to hold a step
    // that is only partly done.
    robot.Tap("UI/SettingsPanel/BackToTitleButton");
    robot.Step(2);
    EXPECT_NE(robot.ShownScreen().find("TitleScreen"), std::string::npos) << robot.ShownScreen();
    EXPECT_TRUE(File().Exists());
    ASSERT_TRUE(robot.IsVisible(ContinueButton));

    robot.Tap(ContinueButton);
    ASSERT_TRUE(robot.WaitForState(GameState::CardPlacement).Ok());
    const Data::Player* player = TurnManager::Instance()->ActivePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(cards(), 1u) << "the card laid before leaving";
    ASSERT_EQ(player->Squires.size(), 1u);
    EXPECT_EQ(player->Squires.front().Get(), squire);
    // One card laid does not end the starting cards: the player must come back still placing them.
    EXPECT_TRUE(player->IsPlacingStartingCards);
    std::vector<std::string> now;
    for (const auto& card : BoardManager::Instance()->Board()->Deck->Cards()) now.push_back(card->GetName());
    EXPECT_EQ(now, deck);
    ASSERT_TRUE(GameDeal::Instance()->Current());
    EXPECT_EQ(GameDeal::Instance()->Current()->seed, seed);
}

// The deal is part of the save: a finished game continued in a new run shows its number and
// deals the same game again.
TEST_F(ContinueTest, TheSameDealAgainAfterContinueDealsTheSavedDeal) {
    // The first save made once the game was over; it carries the finished game's setup.
    const auto over = std::find_if(AllSaves().begin(), AllSaves().end(),
                                   [](const WrittenSave& s) { return s.view.record.state == GameState::GameOver; });
    ASSERT_NE(over, AllSaves().end());
    const Save::SavedSetup& setup = over->view.record.setup;
    // A deal of zero would give the number and the seed checked below nothing to prove.
    ASSERT_NE(setup.deal, 0u);
    Write(over->text);
    Restart();
    ASSERT_FALSE(GameDeal::Instance()->Current()) << "a new run has dealt nothing yet";
    robot.Tap(ContinueButton);
    ASSERT_TRUE(robot.WaitUntil("the game-over screen", [&] { return robot.IsVisible("UI/GameOverScreen/SameDealButton"); }).Ok());
    EXPECT_EQ(robot.LabelText("UI/GameOverScreen/DealNumber"), "Deal " + std::to_string(setup.deal));

    // From here the game starts anew on the same deal, so it goes through the start of a turn to
    // the choice of a squire.
    robot.Tap("UI/GameOverScreen/SameDealButton");
    ASSERT_TRUE(robot.WaitUntilInteractable("UI/StartTurnScreen/StartTurnButton").Ok()) << robot.ShownScreen();
    robot.Tap("UI/StartTurnScreen/StartTurnButton");
    ASSERT_TRUE(robot.WaitForState(GameState::SquireSelect).Ok());
    ASSERT_TRUE(GameDeal::Instance()->Current());
    // The setup screens were never walked in this run, so the seed, the number of players and the
    // decks must all have come from the save.
    EXPECT_EQ(GameDeal::Instance()->Current()->seed, setup.deal);
    EXPECT_EQ(BoardManager::Instance()->PlayerCount(), setup.players);
    EXPECT_EQ(BoardWizard::Instance().SelectedDecks, setup.decks);
}

}  // namespace

// A saved game restored into a fresh scene is the game that was saved, at every kind of step,
// and played on it ends exactly as the game that was never interrupted.
#include <gtest/gtest.h>

#include <set>

#include "game/save/game_capture.h"
#include "game/save/game_restore.h"
#include "game/save/saved_game_json.h"
#include "game/data/story.h"
#include "game/tableau/card_placement.h"
#include "platform/storage/preferences.h"
#include "save_game_fixture.h"

namespace {

using namespace Bagwright;
using TestSupport::SaveGameFixture;
using TestSupport::SaveMode;
using TestSupport::WrittenSave;

// Every test here runs once per mode, each time with a new fixture.
class SaveRestoreTest : public ::testing::TestWithParam<SaveMode> {
protected:
    SaveGameFixture fixture;
};

TEST_P(SaveRestoreTest, EveryKindOfStepRestoresToTheGameThatWasSaved) {
    const SaveMode& mode = GetParam();
    // Stops early when the shipped content has errors, which would otherwise show up as puzzling
    // failures of the saves.
    ASSERT_TRUE(fixture.Content().errors.empty()) << fixture.Content().errors.front();
    std::vector<WrittenSave> saves;
    const SimGameResult played = fixture.Play(mode, &saves);
    ASSERT_TRUE(played.finished) << played.unfinished;

    std::set<std::string> kinds;
    for (const WrittenSave& save : saves) kinds.insert(save.kind);
    // Guards the test itself: if the game stopped saving at one of these steps, the loops below
    // would pass without ever trying it.
    std::set<std::string> expected = {"SquireSelect", "CardPlacement (starting cards)", "Story", "DrawNextStory",
                                      "PlayerScoring", "GameOver"};
    // A solo game has no other player to pass the turn to, so this step is asked for only with two
    // or more.
    if (mode.players > 1) expected.insert("NextPlayer");
    for (const std::string& kind : expected) EXPECT_TRUE(kinds.contains(kind)) << "no save made in " << kind;

    // Every save the game writes passes every check a save is read with.
    for (size_t i = 0; i < saves.size(); ++i) {
        // Reading and resolving needs no scene, so it is done for all saves, while the costlier
        // restore below takes a selection.
        Save::SavedGame read;
        Save::ResolvedGame resolved;
        std::string error;
        ASSERT_TRUE(Save::ReadSavedGameJson(saves[i].text, read, error) &&
                    Save::ResolveSavedGame(read, *fixture.Content().content, resolved, error))
            << "save " << i << " (" << saves[i].kind << "): " << error;
    }

    // The first save of each kind, and every seventh, so late full tableaus are restored too.
    std::set<std::string> tried;
    for (size_t i = 0; i < saves.size(); ++i) {
        const WrittenSave& save = saves[i];
        // The insert comes first and so always runs, marking the kind as tried. A save is skipped
        // when its kind was seen before and its index isn't a multiple of 7: a second Story save
        // at index 8 is passed over, one at 14 is restored.
        if (!tried.insert(save.kind).second && i % 7 != 0) continue;
        std::string error;
        ASSERT_TRUE(fixture.Restore(save.text, error)) << "save " << i << " (" << save.kind << "): " << error;
        const TestSupport::GameView restored = TestSupport::ViewGame();
        // The view on the right was captured from the live game at the time of the save, so this
        // covers inventories and scores that the record doesn't hold and the restore has to work
        // out again.
        EXPECT_EQ(restored, save.view) << "save " << i << " (" << save.kind << ")";
    }
}

// Looks at what a restored state can't show, such as a random stream that resumes at the wrong
// draw: any such slip makes the rest of the game run differently and changes the final scores.
TEST_P(SaveRestoreTest, AGameContinuedFromASaveEndsAsTheUninterruptedOne) {
    const SaveMode& mode = GetParam();
    std::vector<WrittenSave> saves;
    const SimGameResult played = fixture.Play(mode, &saves);
    ASSERT_TRUE(played.finished) << played.unfinished;
    ASSERT_GE(saves.size(), 4u);
    // Spreads about a dozen continued games over the whole run. With 100 saves the stride is 8,
    // giving the 13 starts 0, 8 and so on to 96; with fewer than 12 the division gives 0, and the
    // lower bound of 1 keeps the loop moving.
    for (size_t i = 0; i < saves.size(); i += std::max<size_t>(1, saves.size() / 12)) {
        std::string error;
        const SimGameResult continued = fixture.Continue(mode, saves[i].text, error);
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_TRUE(continued.finished) << "save " << i << ": " << continued.unfinished;
        // Checked before the loop, which uses one index for both lists.
        ASSERT_EQ(continued.players.size(), played.players.size());
        for (size_t p = 0; p < played.players.size(); ++p) {
            EXPECT_EQ(continued.players[p].score, played.players[p].score)
                << "save " << i << " (" << saves[i].kind << "), player " << p;
            EXPECT_EQ(continued.players[p].squires, played.players[p].squires) << "save " << i;
            EXPECT_EQ(continued.players[p].cardsPlaced, played.players[p].cardsPlaced) << "save " << i;
        }
        EXPECT_EQ(continued.medal, played.medal) << "save " << i;
    }
}

// The names become part of the test names. The seeds are fixed so that a failure can be played
// again.
INSTANTIATE_TEST_SUITE_P(Modes, SaveRestoreTest,
                         ::testing::Values(SaveMode{"solo", 1, false, nullptr, 11},
                                           SaveMode{"two_players_stacking", 2, true, nullptr, 12},
                                           SaveMode{"three_players", 3, false, nullptr, 13},
                                           SaveMode{"three_players_both_sets", 3, false, nullptr, 8,
                                                    BoardWizard::DeckSelection::Both},
                                           SaveMode{"turn_count_quest", 1, false, "quest_millbrook_errand", 14},
                                           SaveMode{"penalty_quest", 1, false, "quest_cellar_rot", 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run killed after the game was counted at its end, before the save of its game-over screen,
// starts again on the scoring and reaches the end once more: the game is counted once.
TEST(SaveRestoreCountTest, AGameThatReachesItsEndAgainIsCountedOnce) {
    SaveGameFixture fixture;
    const SaveMode solo{"solo", 1, false, nullptr, 11};
    std::vector<WrittenSave> saves;
    const SimGameResult played = fixture.Play(solo, &saves);
    ASSERT_TRUE(played.finished) << played.unfinished;
    ASSERT_EQ(Platform::Preferences::GetInt("solocount", 0), 1);
    // Whether this seed wins doesn't matter, only that the number is the same after the game ends
    // again.
    const int wins = Platform::Preferences::GetInt("solowins", 0);
    const WrittenSave* scoring = nullptr;
    // Keeps overwriting, so the last scoring save is left, the one nearest the end. The pointer
    // refers into the list, which must not grow while it is in use.
    for (const WrittenSave& save : saves) {
        if (save.view.record.state == GameState::PlayerScoring) scoring = &save;
    }
    ASSERT_NE(scoring, nullptr);

    std::string error;
    // The last argument keeps the preferences from the first run; with empty ones the count would
    // be 1 again even if the game were counted anew.
    const SimGameResult again = fixture.Continue(solo, scoring->text, error, true);
    ASSERT_TRUE(again.finished) << error << again.unfinished;
    EXPECT_EQ(Platform::Preferences::GetInt("solocount", 0), 1) << "the same game was counted twice";
    EXPECT_EQ(Platform::Preferences::GetInt("solowins", 0), wins);

    ASSERT_TRUE(fixture.Continue(solo, saves.front().text, error, true).finished) << error;
    EXPECT_EQ(Platform::Preferences::GetInt("solocount", 0), 1) << "a game continued from its start is the same game";
    // Preferences outlive the fixture, so they are emptied for whatever test runs next.
    Platform::Preferences::OpenInMemory();
}

// Pass leaves the option the player chose as the active requirement, so the save in the next
// step holds it. Held against the items the game excluded, not against a capture of the restore.
TEST(SaveRestoreRequirementTest, ASaveMadeAfterPassWithAnActiveRequirementKeepsItsExcludedItems) {
    SaveGameFixture fixture;
    const SaveMode solo{"solo", 1, false, nullptr, 11};
    std::vector<WrittenSave> saves;
    ASSERT_TRUE(fixture.Play(solo, &saves).finished);
    const WrittenSave* afterPass = nullptr;
    for (const WrittenSave& save : saves) {
        if (save.kind == "DrawNextStory" && !afterPass) afterPass = &save;
    }
    ASSERT_NE(afterPass, nullptr);
    const Data::ItemRequirement* chosen = nullptr;
    // Takes the first option that excludes anything, since one without exclusions would pass even
    // if the list were lost. The pointer leads into the fixture's content, which stays loaded
    // across both restores.
    for (const Data::Story* story : fixture.Content().content->All<Data::Story>()) {
        for (const Data::ItemRequirement& r : story->Requirements()) {
            if (!chosen && !r.ExcludingItems().empty()) chosen = &r;
        }
    }
    ASSERT_NE(chosen, nullptr) << "the shipped content has no option that excludes an item";
    std::vector<std::string> excluded;
    for (const auto& item : chosen->ExcludingItems()) excluded.push_back(item->GetName());

    std::string error;
    ASSERT_TRUE(fixture.Restore(afterPass->text, error)) << error;
    // The bot's own choice may still be active in the restored save, so it is cleared before the
    // chosen option is put in its place.
    CardPlacement::Instance()->ClearActiveRequirement();
    CardPlacement::Instance()->SetActiveRequirement(*chosen);
    const std::optional<Save::SavedGame> captured = Save::CaptureGame();
    ASSERT_TRUE(captured.has_value());
    // Goes through the JSON text and a freshly loaded scene, so the requirement found below can
    // only have come from the save.
    ASSERT_TRUE(fixture.Restore(Save::WriteSavedGameJson(*captured), error)) << error;

    const Data::ItemRequirement* restored = CardPlacement::Instance()->ActiveRequirement();
    ASSERT_NE(restored, nullptr) << "the active requirement was lost";
    std::vector<std::string> kept;
    for (const auto& item : restored->ExcludingItems()) kept.push_back(item->GetName());
    // Compares names in order, so a dropped, added or reordered item fails. The checks after it
    // cover the rest of the option.
    EXPECT_EQ(kept, excluded);
    EXPECT_EQ(restored->Type(), chosen->Type());
    EXPECT_EQ(restored->Amount(), chosen->Amount());
    EXPECT_EQ(restored->Including(), chosen->Including());
}

}  // namespace

// The morph runes' choices are part of the saved game: a game saved once the rune screen was left
// goes on with the same choices and ends with the same scores, and a save from before the runes
// were kept still loads, its runes unasked.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "game/save/saved_game_json.h"
#include "save_game_fixture.h"

namespace {

using namespace Bagwright;
using Json = nlohmann::json;
using TestSupport::SaveGameFixture;
using TestSupport::SaveMode;
using TestSupport::WrittenSave;

// Player 0 keeps one morph rune as a rune and turns another into a star sickle.
const SaveMode RuneGame{"two_players_expansion", 2, false, nullptr, 5,
                        BoardWizard::DeckSelection::Glimmerfall};

struct PlayedGame {
    SimGameResult result;
    std::vector<WrittenSave> saves;
};

const PlayedGame& Played() {
    static const PlayedGame played = [] {
        SaveGameFixture fixture;
        PlayedGame game;
        game.result = fixture.Play(RuneGame, &game.saves);
        return game;
    }();
    return played;
}

bool Kept(const Save::SavedRune& rune) { return rune.chosen == "morph_rune"; }

size_t FirstSave(const std::function<bool(const Save::SavedRune&)>& holding) {
    const auto& saves = Played().saves;
    for (size_t i = 0; i < saves.size(); ++i) {
        for (const Save::SavedPlayer& p : saves[i].view.record.players) {
            for (const Save::SavedRune& rune : p.runes) {
                if (holding(rune)) return i;
            }
        }
    }
    return saves.size();
}

std::string AsVersionOne(const std::string& text) {
    Json doc = Json::parse(text);
    doc["version"] = 1;
    for (Json& player : doc["players"]) player.erase("runes");
    return doc.dump(1);
}

class RuneSaveTest : public ::testing::Test {
protected:
    SaveGameFixture fixture;
};

TEST_F(RuneSaveTest, AGameSavedAfterTheRuneScreenGoesOnWithItsChoices) {
    const PlayedGame& played = Played();
    ASSERT_TRUE(played.result.finished) << played.result.unfinished;
    ASSERT_EQ(played.result.bot.morphRunesChosen, 2);
    const size_t kept = FirstSave(Kept);
    const size_t turned = FirstSave([](const Save::SavedRune& r) { return !Kept(r); });
    ASSERT_LT(kept, played.saves.size()) << "no save holds a rune kept as a rune";
    ASSERT_LT(turned, played.saves.size()) << "no save holds a rune turned into an item";

    // Every save from the scoring on: a choice still open on the rune screen is never saved, so
    // each of them ends as the game played through.
    size_t fromScoring = 0;
    while (fromScoring < played.saves.size() &&
           played.saves[fromScoring].view.record.state != GameState::PlayerScoring)
        ++fromScoring;
    ASSERT_LE(fromScoring, kept);
    for (size_t i = fromScoring; i < played.saves.size(); ++i) {
        const WrittenSave& save = played.saves[i];
        std::string error;
        ASSERT_TRUE(fixture.Restore(save.text, error)) << "save " << i << " (" << save.kind << "): " << error;
        EXPECT_EQ(TestSupport::ViewGame(), save.view) << "save " << i << " (" << save.kind << ")";

        const SimGameResult continued = fixture.Continue(RuneGame, save.text, error);
        ASSERT_TRUE(continued.finished) << "save " << i << ": " << error << continued.unfinished;
        ASSERT_EQ(continued.players.size(), played.result.players.size());
        for (size_t p = 0; p < continued.players.size(); ++p) {
            EXPECT_EQ(continued.players[p].score, played.result.players[p].score)
                << "save " << i << " (" << save.kind << "), player " << p;
        }
    }
}

// The rune screen offers the rune itself and the other kinds of item in the game's decks; a
// save that turns a rune into anything else (another rune here) is no game the screen allowed.
TEST_F(RuneSaveTest, ARuneTurnedIntoWhatTheScreenNeverOffersIsRefused) {
    const PlayedGame& played = Played();
    const size_t turned = FirstSave([](const Save::SavedRune& r) { return !Kept(r); });
    ASSERT_LT(turned, played.saves.size());
    Json doc = Json::parse(played.saves[turned].text);
    bool changed = false;
    for (Json& player : doc["players"]) {
        for (Json& rune : player["runes"]) {
            if (rune["chosen"] != "morph_rune") {
                rune["chosen"] = "void_rune";
                changed = true;
            }
        }
    }
    ASSERT_TRUE(changed);
    std::string error;
    EXPECT_FALSE(fixture.Restore(doc.dump(1), error));
    EXPECT_NE(error.find(".chosen: the rune screen never offers \"void_rune\""), std::string::npos) << error;
}

TEST_F(RuneSaveTest, AVersionOneSaveLoadsWithItsRunesUnasked) {
    const PlayedGame& played = Played();
    ASSERT_FALSE(played.saves.empty());
    const size_t turned = FirstSave([](const Save::SavedRune& r) { return !Kept(r); });
    ASSERT_LT(turned, played.saves.size());
    const WrittenSave& beforeRunes = played.saves[played.saves.size() / 2];
    ASSERT_TRUE(beforeRunes.view.record.players[0].runes.empty());

    for (const WrittenSave* save : {&beforeRunes, &played.saves[turned]}) {
        const std::string old = AsVersionOne(save->text);
        Save::SavedGame game;
        std::string error;
        ASSERT_TRUE(Save::ReadSavedGameJson(old, game, error)) << save->kind << ": " << error;
        Save::SavedGame expected = save->view.record;
        for (Save::SavedPlayer& p : expected.players) p.runes.clear();
        EXPECT_EQ(game, expected) << save->kind;
        ASSERT_TRUE(fixture.Restore(old, error)) << save->kind << ": " << error;
    }
    std::string error;
    ASSERT_TRUE(fixture.Restore(AsVersionOne(beforeRunes.text), error)) << error;
    EXPECT_EQ(TestSupport::ViewGame(), beforeRunes.view);
}

}  // namespace

// Bad save files: each is set aside under a new name with an error that names it and says what
// is wrong, no Continue is left, and nothing else in the data folder is touched.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "game/save/game_restore.h"
#include "game/save/save_file.h"
#include "game/save/save_writer.h"
#include "game/scene/game_scene.h"
#include "platform/storage/durable_file.h"
#include "save_game_fixture.h"

namespace {

using namespace Bagwright;
using Json = nlohmann::json;
using Save::SaveFile;
using TestSupport::SaveGameFixture;
using TestSupport::WrittenSave;

// One row of the table below. The name becomes the suffix of the test's name, so it has to be
// unique in the table and hold only letters, digits and underscores, as GoogleTest demands. The
// expected text is looked for as a substring, so a row quotes just the part that tells its error
// from the others. Most rows leave out the last field and so start from the story save.
struct BadFile {
    const char* name;
    /// Makes the file's bytes from a good save.
    std::function<std::string(const std::string& good)> make;
    /// What the error must say.
    const char* says;
    /// Made from a save taken while the first starting card is laid and the second is held.
    bool placing = false;
};
// GoogleTest finds this overload by the argument's type and uses it when it prints the parameter;
// without it the output would show the raw bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// Parses, changes and prints the save again, so the result is well-formed JSON that differs in
// content only where the callback touched it. The layout may differ from the good save's, which is
// why the test compares with the bytes it wrote and not with the good save.
std::string Edit(const std::string& good, const std::function<void(Json&)>& change) {
    Json doc = Json::parse(good);
    change(doc);
    return doc.dump(1);
}

// The good save with one rune choice given to item `item` of laid card `card`.
std::string WithRune(const std::string& good, int card, int item, const char* chosen) {
    // The whole list is replaced, not added to, so the choice made here is at runes[0] whatever
    // the good save held. That is the index the expected errors name. Card and item are positions
    // counted from 0, so 40 stands for one far past the end.
    return Edit(good, [&](Json& d) {
        d["players"][0]["runes"] = Json::array({{{"card", card}, {"item", item}, {"chosen", chosen}}});
    });
}

// The outcome of the read and its reason are dropped. Callers compare the returned bytes with the
// text they expect, and that comparison is what shows a failed read.
std::string ReadAll(const std::filesystem::path& path) {
    std::string bytes, reason;
    Platform::DurableFile::ReadFile(path, bytes, reason);
    return bytes;
}

// Finds the renamed files by their prefix, since the rest of the name isn't known in advance. A
// directory is listed in no fixed order, so callers check that there is exactly one before they
// use the first.
std::vector<std::filesystem::path> SetAsideFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("game.json.damaged-")) out.push_back(entry.path());
    }
    return out;
}

class SaveFileTest : public ::testing::TestWithParam<BadFile> {
protected:
    // A solo game saved on its story screen with three cards laid.
    static const std::string& GoodSave() {
        // A function-local static runs the lambda once per process, so a full game is played for
        // the first case that asks and later cases reuse its text. The game is played in a fixture
        // of its own, whose folder is separate from the one under test.
        static const std::string text = [] {
            SaveGameFixture fixture;
            std::vector<WrittenSave> saves;
            fixture.Play({"solo", 1, false, nullptr, 11}, &saves);
            for (const WrittenSave& s : saves) {
                // Three cards are the least the table can work with: its rows edit cards[0],
                // cards[1] and cards[2].
                if (s.view.record.state == GameState::Story && s.view.record.players[0].cards.size() >= 3)
                    return s.text;
            }
            // An empty text means that no save matched. It can't be mistaken for a good save,
            // because the test asserts that the text isn't empty before it makes anything from it.
            return std::string();
        }();
        return text;
    }
    // The same game on its first turn, the first starting card laid and the second held.
    static const std::string& PlacingSave() {
        // Uses the same mode and seed as the story save, but stops at an earlier step. It is a
        // separate static, so this second game is played only when a row with the placing flag
        // runs.
        static const std::string text = [] {
            SaveGameFixture fixture;
            std::vector<WrittenSave> saves;
            fixture.Play({"solo", 1, false, nullptr, 11}, &saves);
            for (const WrittenSave& s : saves) {
                const Save::SavedGame& g = s.view.record;
                // One card laid and one still in hand pins down the middle of the starting
                // placement. Rows made from this save can then empty the hand or shift cards[0],
                // knowing that both are there.
                if (g.state == GameState::CardPlacement && g.players[0].cards.size() == 1 && !g.players[0].held.empty())
                    return s.text;
            }
            return std::string();
        }();
        return text;
    }

    // Built anew for each case, so a case starts with an empty folder and the count of files set
    // aside can't include one from an earlier row.
    SaveGameFixture fixture;
};

// A bad file can be caught at two points: while it is loaded, or only when the game is laid out
// again. Both paths must end in the same state, so the checks after them are shared: one renamed
// file, an error with path, reason and new name, and no save left.
TEST_P(SaveFileTest, IsSetAsideWithAnErrorNamingIt) {
    const BadFile& c = GetParam();
    const std::string& good = c.placing ? PlacingSave() : GoodSave();
    ASSERT_FALSE(good.empty());
    const std::filesystem::path dir = fixture.Dir().Path();
    const SaveFile file(dir);
    const std::string bytes = c.make(good);
    std::string error;
    ASSERT_TRUE(Platform::DurableFile::WriteAtomically(file.Path(), bytes, error)) << error;
    // A neighbour in the same folder, compared at the end to show that setting the save aside
    // leaves other files alone.
    ASSERT_TRUE(Platform::DurableFile::WriteAtomically(dir / "preferences.json", "{\"kept\": 1}", error));

    Save::SavedGame game;
    Save::ResolvedGame resolved;
    // Load reads the file and resolves its names against the content, and most kinds of damage
    // should stop here. Loaded isn't yet a failure, since some positions are refused only by the
    // rules of the running game.
    SaveFile::LoadResult result = file.Load(*fixture.Content().content, game, resolved, error);
    if (result == SaveFile::LoadResult::Loaded) {
        // What only the rules can tell: the game is laid out again and refused on the way.
        std::string refused;
        // Restores the same bytes in a fresh scene. If this succeeds the row's damage went
        // unnoticed, so the test stops here and doesn't set a playable game aside.
        ASSERT_FALSE(fixture.Restore(bytes, refused)) << "the restore took it";
        // Restore works on text and knows nothing of the file, so the test passes the reason on by
        // hand. The error then has the same parts as one from Load and goes through the same
        // checks.
        file.SetAside(refused, error);
        result = SaveFile::LoadResult::SetAside;
    }
    ASSERT_EQ(result, SaveFile::LoadResult::SetAside);

    const std::vector<std::filesystem::path> aside = SetAsideFiles(dir);
    // Has to stop the test when it fails, because the lines below take the first element, which an
    // empty list doesn't have.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(error.find(file.Path().string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_NE(error.find("kept as " + aside.front().string()), std::string::npos) << error;
    // Compares whole strings by length and content, so the empty file and the one with a NUL
    // inside are checked to their last byte.
    EXPECT_EQ(ReadAll(aside.front()), bytes) << "the file is kept as it was";
    EXPECT_FALSE(file.Exists()) << "no game is left to continue";
    EXPECT_EQ(ReadAll(dir / "preferences.json"), "{\"kept\": 1}");
    // A second load must find nothing, so the player is told of a bad file once and not at every
    // start.
    EXPECT_EQ(file.Load(*fixture.Content().content, game, resolved, error), SaveFile::LoadResult::Missing);
}

// Most rows change one thing in a good save, so the error can have one cause only. Rows that need
// something a parsed document can't hold work on the text itself: an object keeps one value per
// key, so the doubled field is spliced in after the opening brace, and the cut and NUL rows handle
// bytes. When several checks could refuse a row, the expected text also fixes which one answers
// first.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveFileTest,
    ::testing::Values(
        BadFile{"damaged", [](const std::string&) { return std::string("{\"version\": 1, \"setup\": [\x01"); },
                "not JSON"},
        BadFile{"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }, "not JSON"},
        BadFile{"empty", [](const std::string&) { return std::string(); }, "not JSON"},
        BadFile{"newer_version",
                [](const std::string& good) {
                    // Follows the constant, but the expected text has the number 4 written out, so
                    // it must be raised along with the constant. It matches while the game writes
                    // version 3.
                    return Edit(good, [](Json& d) { d["version"] = Save::SavedGameVersion + 1; });
                },
                "written by a newer version of the game (save version 4"},
        BadFile{"missing_field",
                [](const std::string& good) { return Edit(good, [](Json& d) { d.erase("deck"); }); },
                "missing field \"deck\""},
        BadFile{"wrong_type",
                [](const std::string& good) {
                    return Edit(good, [](Json& d) { d["players"][0]["cards"][1]["x"] = "left"; });
                },
                "field \"players[0].cards[1].x\": expected a number"},
        BadFile{"unknown_state",
                [](const std::string& good) { return Edit(good, [](Json& d) { d["state"] = "Napping"; }); },
                "field \"state\": expected one of the names"},
        BadFile{"unknown_card",
                [](const std::string& good) { return Edit(good, [](Json& d) { d["deck"][2] = "golden_goose"; }); },
                "deck[2]: the content has no card \"golden_goose\""},
        BadFile{"unknown_squire",
                [](const std::string& good) {
                    return Edit(good, [](Json& d) { d["players"][0]["squires"][0] = "sir_nobody"; });
                },
                "players[0].squires[0]: the content has no squire \"sir_nobody\""},
        BadFile{"layers_that_clash",
                [](const std::string& good) {
                    // Two cards now share a layer, so with the same number of cards one layer
                    // between 0 and the top has no card.
                    return Edit(good, [](Json& d) { d["players"][0]["cards"][1]["layer"] = d["players"][0]["cards"][0]["layer"]; });
                },
                "players[0].cards: the layers are not one each from 0 up"},
        BadFile{"card_off_the_tableau",
                [](const std::string& good) {
                    // Adds to the saved position and doesn't replace it, so the field stays a
                    // valid number and only the place on the tableau is wrong.
                    return Edit(good, [](Json& d) {
                        Json& x = d["players"][0]["cards"][2]["x"];
                        x = x.get<double>() + 40;
                    });
                },
                "lies where the rules refuse it (OverlappingCard)"},
        BadFile{"runes_missing",
                [](const std::string& good) {
                    return Edit(good, [](Json& d) { d["players"][0].erase("runes"); });
                },
                "missing field \"players[0].runes\""},
        BadFile{"rune_choice_of_an_unknown_item",
                [](const std::string& good) { return WithRune(good, 1, 0, "golden_fleece"); },
                "players[0].runes[0].chosen: the content has no item \"golden_fleece\""},
        BadFile{"rune_choice_on_a_card_never_laid",
                [](const std::string& good) { return WithRune(good, 40, 0, "red_draught"); },
                "field \"players[0].runes[0].card\": expected a number from 0 to"},
        BadFile{"rune_choice_on_an_item_the_card_lacks",
                [](const std::string& good) { return WithRune(good, 1, 40, "red_draught"); },
                "players[0].runes[0].item: the card"},
        BadFile{"rune_choice_given_to_a_plain_item",
                [](const std::string& good) { return WithRune(good, 1, 0, "red_draught"); },
                "players[0].runes[0]: no morph rune lies there"},
        BadFile{"two_choices_for_one_rune",
                [](const std::string& good) {
                    // Both entries are identical and would each be refused alone, as the row above
                    // shows for this very choice. Expecting the error about the second entry
                    // therefore also fixes that repeats are found before the rune itself is looked
                    // for.
                    return Edit(WithRune(good, 1, 0, "red_draught"), [](Json& d) {
                        Json& runes = d["players"][0]["runes"];
                        runes.push_back(runes[0]);
                    });
                },
                "players[0].runes[1]: the rune has its choice already in runes[0]"},
        // Saves no game could have written: each would be continued into a game that plays
        // nonsense, gets stuck or takes for ever to come back.
        BadFile{"game_stream_drawn_past_any_game",
                [](const std::string& good) {
                    // The JSON library keeps this as an unsigned integer, so the file holds
                    // 18446744073709551615 exactly and the limit on draws has to refuse it, not a
                    // type check.
                    return Edit(good, [](Json& d) { d["gameStream"]["draws"] = UINT64_MAX; });
                },
                "field \"gameStream.draws\": expected at most"},
        BadFile{"bot_stream_drawn_past_any_game",
                [](const std::string& good) {
                    // Far below the top of 64 bits, so this shows a real limit on the count and
                    // not just a guard against overflow.
                    return Edit(good, [](Json& d) { d["botStream"]["draws"] = 1000000000000ull; });
                },
                "field \"botStream.draws\": expected at most"},
        BadFile{"more_players_than_a_table_seats",
                [](const std::string& good) {
                    // The solo save has one player and the loop adds seven copies, so the list
                    // agrees with the 8 in the setup. Only the limit on seats is left to refuse
                    // it.
                    return Edit(good, [](Json& d) {
                        d["setup"]["players"] = 8;
                        for (int i = 1; i < 8; ++i) d["players"].push_back(d["players"][0]);
                    });
                },
                "field \"setup.players\": expected from 1 to 4 players"},
        BadFile{"no_squire_in_a_single_squire_game",
                [](const std::string& good) {
                    // An empty list still has the right type, so the field reads well and the
                    // count is what is refused.
                    return Edit(good, [](Json& d) { d["players"][0]["squires"] = Json::array(); });
                },
                "players[0].squires: 0 squires, where a single-squire game gives each player 1"},
        BadFile{"four_squires_in_a_single_squire_game",
                [](const std::string& good) {
                    return Edit(good, [](Json& d) {
                        Json& squires = d["players"][0]["squires"];
                        for (int i = 0; i < 3; ++i) squires.push_back(squires[0]);
                    });
                },
                "players[0].squires: 4 squires, where a single-squire game gives each player 1"},
        BadFile{"a_deck_no_deal_holds",
                [](const std::string& good) {
                    // The copy is needed because the loop appends to the deck; walking the deck
                    // itself while it grows would leave the iterators dangling. With 1000 rounds
                    // added to the original, every card is there 1001 times as often as before.
                    return Edit(good, [](Json& d) {
                        const Json once = d["deck"];
                        for (int i = 0; i < 1000; ++i)
                            for (const Json& card : once) d["deck"].push_back(card);
                    });
                },
                "is more often in the game than the deal of"},
        BadFile{"a_field_given_twice",
                [](const std::string& good) { return "{\"deck\": [], " + good.substr(good.find('{') + 1); },
                "field \"deck\" is given twice"},
        BadFile{"bytes_after_a_nul",
                [](const std::string& good) { return good + std::string(1, '\0') + "{\"trailing\": 1}"; },
                "a NUL byte at byte"},
        BadFile{"quest_turns_below_zero",
                [](const std::string& good) { return Edit(good, [](Json& d) { d["questTurns"] = -5; }); },
                "field \"questTurns\": expected from 0 to 0"},
        BadFile{"quest_turns_at_the_top_of_an_int",
                [](const std::string& good) { return Edit(good, [](Json& d) { d["questTurns"] = INT32_MAX; }); },
                "field \"questTurns\": expected from 0 to 0"},
        BadFile{"an_empty_deck_to_draw_the_next_story_from",
                [](const std::string& good) {
                    return Edit(good, [](Json& d) {
                        d["state"] = "DrawNextStory";
                        d["deck"] = Json::array();
                    });
                },
                "deck: 0 cards in DrawNextStory, which needs 2"},
        BadFile{"an_empty_deck_for_the_next_turn",
                [](const std::string& good) {
                    // The next state is set as well, so the saved step is consistent in itself and
                    // the empty deck is the only reason to refuse it.
                    return Edit(good, [](Json& d) {
                        d["state"] = "NextPlayer";
                        d["nextTurnState"] = "Story";
                        d["deck"] = Json::array();
                    });
                },
                "deck: 0 cards in NextPlayer, which needs 1"},
        BadFile{"an_empty_deck_to_deal_starting_cards_from",
                [](const std::string& good) {
                    return Edit(good, [](Json& d) {
                        d["state"] = "SquireSelect";
                        d["playerSetup"] = true;
                        d["deck"] = Json::array();
                    });
                },
                "deck: 0 cards in SquireSelect, which needs 2"},
        BadFile{"placing_with_no_card_held",
                [](const std::string& good) {
                    return Edit(good, [](Json& d) { d["players"][0]["held"] = ""; });
                },
                "players[0].held: a game is saved while placing only with a starting card held", true},
        BadFile{"a_starting_card_moved_off_the_lattice",
                [](const std::string& good) {
                    // Shifts the laid starting card by a small fraction, so it stays close to its
                    // place but no longer on a lattice position.
                    return Edit(good, [](Json& d) {
                        Json& x = d["players"][0]["cards"][0]["x"];
                        x = x.get<double>() + 0.1;
                    });
                },
                "lies off the tableau's lattice", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A sparse 100 GB file is refused unread: reading it whole would end the game at every start.
TEST(SaveFileOversizedTest, IsSetAsideUnread) {
    SaveGameFixture fixture;
    const SaveFile file(fixture.Dir().Path());
    { std::ofstream(file.Path()) << "{}"; }
    // The braces above close the stream first, so its two bytes are written before the file grows.
    // Growing it adds no data, which takes next to no disk space where sparse files are supported.
    // The shift is done in uintmax_t because 100 << 30, which is 107374182400, doesn't fit in a
    // 32-bit int.
    std::filesystem::resize_file(file.Path(), std::uintmax_t{100} << 30);
    Save::SavedGame game;
    Save::ResolvedGame resolved;
    std::string error;
    ASSERT_EQ(file.Load(*fixture.Content().content, game, resolved, error), SaveFile::LoadResult::SetAside);
    EXPECT_NE(error.find("larger than any file the game writes"), std::string::npos) << error;
    EXPECT_EQ(SetAsideFiles(fixture.Dir().Path()).size(), 1u);
    EXPECT_EQ(file.Load(*fixture.Content().content, game, resolved, error), SaveFile::LoadResult::Missing);
}

// Follows the file through a whole life: absent, there during play and on the game over screen,
// gone once that screen is left, then written and read back directly.
TEST(SaveFileWriteTest, AWrittenGameReadsBackAndAFinishedOneLeavesNoFile) {
    SaveGameFixture fixture;
    const SaveFile file(fixture.Dir().Path());
    Save::SavedGame game;
    Save::ResolvedGame resolved;
    std::string error;
    EXPECT_EQ(file.Load(*fixture.Content().content, game, resolved, error), SaveFile::LoadResult::Missing);
    EXPECT_TRUE(std::filesystem::is_empty(fixture.Dir().Path())) << "looking for a save makes no file";

    std::vector<WrittenSave> saves;
    const SimGameResult played = fixture.Play({"solo", 1, false, nullptr, 21}, &saves);
    ASSERT_TRUE(played.finished) << played.unfinished;
    ASSERT_FALSE(saves.empty());
    EXPECT_TRUE(file.Exists()) << "the game over screen is saved until it is left";
    // Loading the game scene again stands for leaving the game over screen, and the step after it
    // lets the frame's work run before the file is looked for.
    fixture.Harness().Test().Scene().LoadNow(GameSceneName);
    fixture.Harness().Test().Step();
    EXPECT_FALSE(file.Exists()) << "leaving the game over screen removes the save";

    // Takes a save from the middle of the game, where the record is well filled. The division
    // stays in range for a list of any length but zero, which was ruled out above.
    ASSERT_TRUE(file.Write(saves[saves.size() / 2].view.record, error)) << error;
    ASSERT_EQ(file.Load(*fixture.Content().content, game, resolved, error), SaveFile::LoadResult::Loaded) << error;
    EXPECT_EQ(game, saves[saves.size() / 2].view.record);
    EXPECT_FALSE(std::filesystem::exists(Platform::DurableFile::TempPathFor(file.Path())));
}

// A continued game saves its first step again unchanged; the file is left as it is, so each
// write on the disk is a step the game took.
TEST(SaveWriterTest, WritesOnlyASaveTheFileDoesNotHoldAlready) {
    TestSupport::TempDir dir;
    const SaveFile file(dir.Path());
    // Tells a new write from none without looking at the content: a file replaced by another gets
    // a different inode number, while an untouched one keeps its own. Gives 0 when there is no
    // file.
    const auto inode = [&] {
        struct stat st {};
        return ::stat(file.Path().c_str(), &st) == 0 ? st.st_ino : 0;
    };
    Save::SaveWriter writer(file);
    writer.Write("{\"step\": 1}\n");
    // The checks below look at the disk, so the writer must be done with the text before they run.
    writer.Flush();
    const auto first = inode();
    ASSERT_NE(first, 0u);
    writer.Write("{\"step\": 1}\n");
    writer.Flush();
    EXPECT_EQ(inode(), first) << "the same save was written again";
    writer.Write("{\"step\": 2}\n");
    writer.Flush();
    EXPECT_NE(inode(), first);
    EXPECT_EQ(ReadAll(file.Path()), "{\"step\": 2}\n");
    EXPECT_TRUE(writer.TakeErrors().empty());
}

}  // namespace

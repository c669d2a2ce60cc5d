// The scenario runner as a black box: scenario files in, the report out; and malformed
// scenarios refused with an error naming the field.
#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/scenario/scenario_runner.h"
#include "game/tableau/table_bounds.h"
#include "support/temp_dir.h"

namespace {

using Bagwright::RunScenario;
using Bagwright::ScenarioOptions;
using nlohmann::json;

// Runs RunScenario on scenario files and judges it by its return code and the text in its two
// streams. RunFile gathers these into an Outcome for the tests to read. A scenario that can be
// read returns 0 even when some placements are refused, since a refusal is part of the report; a
// malformed one returns 1, leaves the report empty and explains itself in the error stream. The
// first two tests use stored scenarios under Here, and the other two write their own into a
// temporary folder while taking content from it.
const std::filesystem::path Here = std::filesystem::path(PM_SOURCE_DIR) / "tests/game/tableau";

// The report and the errors stay apart, so a test can demand that a failed run wrote no part of a
// report.
struct Outcome {
    int code;
    std::string out;
    std::string errors;
};

// Both streams are strings in memory, so nothing reaches the console and runs can be compared
// exactly.
Outcome RunFile(const std::filesystem::path& file, bool asJson) {
    std::ostringstream out, errors;
    ScenarioOptions options;
    options.json = asJson;
    const int code = RunScenario(file, options, out, errors);
    return {code, out.str(), errors.str()};
}

// Keeps the report's order and its duplicates: two "Fire Rune" entries stay two. An "item" that is
// not a string makes the conversion throw.
std::vector<std::string> Names(const json& items) {
    std::vector<std::string> names;
    for (const auto& i : items) names.push_back(i["item"]);
    return names;
}

TEST(ScenarioRunnerTest, LaysEachCardThroughTheRulesAndReportsInventoryAndScore) {
    const Outcome run = RunFile(Here / "scenarios/armoury.json", true);
    // Stops here on failure, because parsing an empty report below would throw and hide the errors
    // printed by this line.
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const json report = json::parse(run.out);
    const json& placements = report["placements"];
    ASSERT_EQ(placements.size(), 4u);
    EXPECT_EQ(placements[0]["legal"], true);
    EXPECT_EQ(placements[1]["refusedBy"], "OverlappingCard");
    EXPECT_EQ(placements[2]["refusedBy"], "OneItemInBag");
    EXPECT_EQ(placements[3]["legal"], true) << "covers the Sword and the Long Sword, both weapons";
    // A legal placement still carries the field, set to null, so a reader of the report can look
    // it up without testing for it first.
    EXPECT_TRUE(placements[3]["refusedBy"].is_null());

    // The new Sword hid the Armoury's left column; refused cards left nothing behind.
    EXPECT_EQ(Names(report["inventory"]),
              (std::vector<std::string>{"Shield", "Nail", "Fire Rune", "Fire Rune", "Sword"}));
    // The Sword comes from the fourth placement, placements[3], and its card number is 4. The two
    // refused placements before it therefore use up their numbers.
    EXPECT_EQ(report["inventory"][4]["card"], 4);

    // Four items, the Sword beside the Shield across the two cards (Pell's +2), the identical
    // runes (+1) and the Nail (-1).
    int items = 0, adjacent = 0, junk = 0;
    // One type may have several entries, so values are summed by type: the +2 and the +1 both
    // arrive as "Adjacent" and make 3.
    for (const auto& entry : report["scores"]) {
        const std::string type = entry["type"];
        const int value = entry["value"];
        if (type == "Item") items += value;
        if (type == "Adjacent") adjacent += value;
        if (type == "Junk") junk += value;
    }
    EXPECT_EQ(items, 4);
    EXPECT_EQ(adjacent, 3);
    EXPECT_EQ(junk, -1);
    // 4 + 3 - 1 = 6. An entry of a type not summed above would go unnoticed by the three sums, but
    // a value other than 0 in it would upset this total.
    EXPECT_EQ(report["total"], 6);
}

// The text report numbers placements from 1, where the JSON list is read from 0. Placements 2 and
// 3 lay the same card at the same point and differ in the layer alone, which turns a refusal into
// a legal move.
TEST(ScenarioRunnerTest, TextReportNamesTheRefusingRuleAndEveryEntry) {
    const Outcome run = RunFile(Here / "scenarios/starting_cards.json", false);
    ASSERT_EQ(run.code, 0) << run.errors;
    // The newline is part of the search, so a line with more text after "legal" would not match.
    EXPECT_NE(run.out.find("1. Right Column at (0, 0), Zero, top: legal\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("2. Lone Sword at (-2, 0), Zero, top: refused by AtLeastOneItemCovered\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("3. Lone Sword at (-2, 0), Zero, bottom: legal\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("4. Void Nest at (1, 1), Ninety, top: legal\n"), std::string::npos) << run.out;
    // Mott's junk rule values the nails at 2, but both touch the void rune, which makes them 0.
    EXPECT_NE(run.out.find("  Junk 0: Nail (card 4, cell 0, 1)\n"), std::string::npos) << run.out;
    // Checks that a total line is there, not its value.
    EXPECT_NE(run.out.find("\nTotal: "), std::string::npos);
}

// Each case pairs a scenario text with the part of the error that must appear. The fragments are
// searched for, not compared whole, so some stop at "expected" or "found" and leave the rest of
// the wording free.
TEST(ScenarioRunnerTest, MalformedScenariosAreRefusedNamingTheField) {
    const std::string content = (Here / "content").generic_string();
    // Wraps a card list in a scenario that is otherwise complete, so the planted mistake is the
    // one to be reported. `extra` goes in just before "cards" and so has to end with its own
    // comma, as in "\"table\": \"round\", ".
    auto with = [&](const std::string& cards, const std::string& extra = "") {
        return "{ \"content\": \"" + content + "\", \"squires\": [\"Pell\"], " + extra + "\"cards\": [" + cards + "] }";
    };
    struct Bad {
        std::string text;
        std::string error;
    };
    // Two cases bracket the nesting limit of 20. 50,000 brackets are refused for their depth,
    // under the plain name "scenario". Fifteen brackets, inside the few levels of the scenario
    // itself, stay below the limit and reach the check of "at", which describes the outermost
    // list: it has one entry, the next list.
    const Bad cases[] = {
        {"[]", "scenario: expected an object of scenario fields, found a list of 0 entries"},
        {"{ \"cards\": [", "scenario: expected JSON, found"},
        {"{ \"squires\": [], \"squires\": [] }", "scenario.squires: expected each field once"},
        {with("{ \"card\": \"Nope\", \"at\": [0, 0] }"),
         "scenario.cards[0].card: expected the name of a card in the content, found \"Nope\", which names none"},
        {with("{ \"card\": \"Armoury\", \"at\": \"here\" }"), "scenario.cards[0].at: expected a lattice point"},
        {with("{ \"card\": \"Armoury\", \"at\": [0, 0], \"orientation\": \"Sideways\" }"),
         "scenario.cards[0].orientation: expected one of Zero, Ninety, OneEighty or TwoSeventy (or its number), found \"Sideways\""},
        {with("{ \"card\": \"Armoury\", \"at\": [0, 0], \"layer\": \"middle\" }"),
         "scenario.cards[0].layer: expected one of top or bottom, found \"middle\""},
        {with("{ \"card\": \"Armoury\", \"at\": [0, 0], \"colour\": 3 }"),
         "scenario.cards[0].colour: expected one of the fields"},
        {with("{ \"card\": \"Armoury\", \"at\": [0, 0], \"requirement\": { \"type\": \"Take\", \"amount\": 1 } }"),
         "scenario.cards[0].requirement.type: expected one of Use or Have (or its number), found \"Take\""},
        {with("{ \"card\": \"Armoury\", \"at\": [0, 0], \"requirement\": { \"type\": \"Use\" } }"),
         "scenario.cards[0].requirement.amount: expected"},
        {with("", "\"voidRune\": \"Nothing Here\", "), "scenario.voidRune: expected the name of an item"},
        {with("", "\"table\": \"round\", "), "scenario.table: expected one of unbounded, one set or both sets"},
        {"{ \"content\": \"" + content + "\", \"cards\": [] }", "scenario.squires: expected"},
        {"{ \"content\": \"no/such/folder\", \"squires\": [\"Pell\"], \"cards\": [] }",
         "scenario.content: expected a content folder that loads whole"},
        // Well inside the size limit, and deep enough to exhaust the stack of whatever walks it.
        {with(std::string(50'000, '[') + std::string(50'000, ']')),
         "scenario: expected lists and objects nested at most 20 deep, found deeper nesting"},
        // A nested list where a cell belongs is described, not quoted whole.
        {with("{ \"card\": \"Armoury\", \"at\": " + std::string(15, '[') + std::string(15, ']') + " }"),
         "scenario.cards[0].at: expected a lattice point [x, y] with x from -1000 to 1000 and y from -1000 to 1000, "
         "found a list of 1 entry"},
        {with("{ \"card\": \"Armoury\", \"at\": [0, 0], \"layer\": \"top\", \"layer\": \"bottom\" }"),
         "scenario.cards[0].layer: expected each field once, found it again"},
    };
    TestSupport::TempDir dir;
    for (const Bad& bad : cases) {
        const auto file = dir.Path() / "bad.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // RunFile reads it. Opening it again for the next case empties the file first.
        std::ofstream(file) << bad.text;
        const Outcome run = RunFile(file, false);
        EXPECT_EQ(run.code, 1) << bad.text;
        EXPECT_EQ(run.out, "") << bad.text;
        // Prints the scenario and the errors together, since the loop would otherwise not show
        // which case failed.
        EXPECT_NE(run.errors.find(bad.error), std::string::npos) << bad.text << "\nerrors:\n" << run.errors;
        EXPECT_NE(run.errors.find("bad.json"), std::string::npos) << "the error names the file";
    }
    // A file that cannot be opened ends like a malformed one: code 1 and an error with the file
    // name, here under "scenario" because there is no field to name.
    const Outcome missing = RunFile(dir.Path() / "absent.json", false);
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.errors.find("absent.json: scenario: expected a readable scenario file"), std::string::npos)
        << missing.errors;
}

TEST(ScenarioRunnerTest, OnTheGamesTableACardPastTheEdgeIsRefusedByTheTable) {
    TestSupport::TempDir dir;
    const std::string content = (Here / "content").generic_string();
    // One cell past the wider table's edge, and clear of the first card.
    const std::string past = std::to_string(static_cast<int>(std::max(Bagwright::TableBounds::OneSet.x, Bagwright::TableBounds::BothSets.x) / 2) + 1);
    // `past` is half the larger width with its fraction dropped, plus 1: a width of 15 would give
    // 7 + 1 = 8, beyond the edge at 7.5. Taking the larger of the two widths puts the card outside
    // both tables with one position.
    const std::string cards = "[{ \"card\": \"Armoury\", \"at\": [0, 0] }, { \"card\": \"Armoury\", \"at\": [" + past + ", 0] }]";
    // `field` is spliced into the scenario text and carries its own trailing comma, or is empty to
    // leave the table out. `third` is the verdict that ends the report line of the second card.
    struct Table {
        const char* field;
        const char* third;
    };
    // Without the field the table is unbounded, as scenarios always were; either of the game's
    // tables holds centres within half its width of the middle.
    const Table tables[] = {{"", "refused by OverlappingCard"}, {"\"table\": \"one set\", ", "refused by the table"},
                            {"\"table\": \"both sets\", ", "refused by the table"}};
    // The card refused by the table is refused on the unbounded one too, by OverlappingCard, as it
    // touches nothing. What changes between the cases is the reason given, so the test compares
    // that and not just the refusal.
    for (const Table& t : tables) {
        const auto file = dir.Path() / "table.json";
        std::ofstream(file) << "{ \"content\": \"" << content << "\", \"squires\": [\"Pell\"], " << t.field
                            << "\"cards\": " << cards << " }";
        const Outcome run = RunFile(file, false);
        // The refused card does not make the run fail, so the code is 0 in all three cases.
        ASSERT_EQ(run.code, 0) << run.errors;
        EXPECT_NE(run.out.find("2. Armoury at (" + past + ", 0), Zero, top: " + std::string(t.third) + "\n"), std::string::npos)
            << t.field << "\n" << run.out;
    }
}

}  // namespace

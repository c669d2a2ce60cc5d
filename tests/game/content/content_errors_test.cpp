// Every kind of content mistake: its message names the file, the record and the field, says
// what was expected and what was found, all mistakes of a load come together, and nothing of
// the content is handed out.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "game/content/check_content.h"
#include "support/temp_dir.h"

namespace {

using namespace Bagwright;
namespace fs = std::filesystem;

// Breaks good content in known ways and compares what the loader says with the exact text
// expected. The first table works on a copy of the small test content and demands the full list of
// messages from LoadContent, in order, together with a null content. Later tests copy the shipped
// content and look at CheckContent, which also asks whether the game scene could run with it: its
// lattice pitch, decks long enough to deal and the squires it needs by name. Copies live in a
// temporary folder, and expected messages hold "{dir}" where that folder's path will go.
const fs::path Fixtures = fs::path(PM_SOURCE_DIR) / "tests/game/content/fixtures";

// These shared strings are the "expected" halves of messages that are compared letter for letter,
// so a change of wording or a new type in the loader has to be repeated here.
const std::string Types = "one of None, Weapon, Armour, Magic, Valuable, Junk, Potion or Rune (or its number)";
// The list names the file kinds in a fixed order that the messages repeat, whichever kind the case
// is about.
const std::string Files =
    "items.json, bags.json, stories.json, cards.json, decks.json, junk_rules.json, squires.json, quests.json, "
    "guided_deals.json, "
    "infos.json, shared_audio_clips.json or shared_floats.json";
// The quotes and the slash are part of the message. Two names in the table fail by the "(Clone)"
// clause and by the leading blank.
const std::string NameRule =
    "a record name of 1 to 100 characters of UTF-8, without \"(Clone)\", \"/\", control characters, direction marks "
    "or blanks at either end";
// The position counts from 0 and ends at 15, the size counts from 1 and ends at 16, which is why
// -1 is refused for y in one of the cases below.
const std::string Rect =
    "a cell rectangle [x, y, width, height] with x and y from 0 to 15 and width and height from 1 to 16";

/// The test content copied into a temporary folder, with files added or replaced.
class BrokenContent {
public:
    // Copies base files and subfolders alike, so the content is valid until Write spoils it, and
    // the originals in the source tree stay untouched.
    BrokenContent() { fs::copy(Fixtures, dir.Path() / "content", fs::copy_options::recursive); }

    // Creates missing folders on the way, so "extra/items.json" needs no preparation. A path that
    // exists already is replaced whole, not added to.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((Root() / relative).parent_path());
        // Binary mode keeps the bytes as given. In text mode Windows would turn a newline into two
        // bytes, and one case checks a file's size to the byte.
        std::ofstream(Root() / relative, std::ios::binary) << text;
    }
    fs::path Root() const { return dir.Path() / "content"; }

private:
    // One folder for each object, so a case cannot see files written by another.
    TestSupport::TempDir dir;
};

// One row of the table: the files to write, then the complete list of messages they must cause.
struct Case {
    const char* what;
    // Pairs of path and text, the path relative to the content folder. They may be written in an
    // order other than the one their mistakes are reported in.
    std::vector<std::pair<std::string, std::string>> files;
    /// Each "{dir}" stands for the content folder.
    std::vector<std::string> errors;
    /// Loaded instead of the content folder, relative to it.
    std::string load = "";
};

// The smallest valid item, a piece of junk covering one cell. `extra` is appended after the bounds
// and so starts with a comma, as in ", \"image\": \"art/axe.svg\"".
std::string Item(const std::string& name, const std::string& extra = "") {
    return "\"" + name + "\": { \"type\": \"Junk\", \"bounds\": [[0, 0, 1, 1]]" + extra + " }";
}

// Ones(3) gives "1, 1, 1". The first entry is there before the loop, so 0 would also yield "1".
std::string Ones(size_t n) {
    std::string list = "1";
    for (size_t i = 1; i < n; ++i) list += ", 1";
    return list;
}

// Counts of columns and rows, so the range starts at 1, unlike the cell positions.
const std::string GridSize = "a grid size [columns, rows] with columns from 1 to 16 and rows from 1 to 16";

// A card that is valid apart from what the caller puts in: its story is written in place and its
// bag holds `contents`. `bagExtra` lands in front of the contents and has to end with a comma. The
// empty default of the bag's size leaves a grid of 3 x 4.
std::string CardWithContents(const std::string& contents, const std::string& bagExtra = "") {
    return R"({ "Bad Card": { "story": { "type": "Quest" }, "bag": { )" + bagExtra + R"("contents": [)" + contents +
           "] } } }";
}

// Uses the strings and helpers above while being initialised, so they have to stay above it in
// this file. Some numbers in the messages: column 28 is the brace after the stray comma; 8 x 1024
// x 1024 blanks plus "{}" are 8388610 bytes, two over the limit; the NUL is at byte 6 because
// "before" fills bytes 0 to 5. In the 3 x 4 grid the rows are 0 to 3, so a sword at [0, 3] that
// reaches [0, 4] sticks out by one.
const Case Cases[] = {
    {"a missing folder", {}, {"{dir}/nowhere: expected a content folder, found nothing"}, "nowhere"},
    {"a file for a folder", {}, {"{dir}/infos.json: expected a content folder, found a file"}, "infos.json"},
    {"a folder without content", {}, {"{dir}/art: expected content files (" + Files + "), found none"}, "art"},
    {"an unknown content file",
     {{"extra/notes.json", "{}"}},
     {"{dir}/extra/notes.json: expected a content file named " + Files + ", found \"notes.json\""}},
    {"a file that is not JSON",
     {{"extra/items.json", R"({ "A": { "type": "Weapon", } })"}},
     {"{dir}/extra/items.json: expected JSON, found parse error at line 1, column 28: syntax error while parsing "
      "object key - unexpected '}'; expected string literal"}},
    {"a list of records",
     {{"extra/items.json", "[1, 2]"}},
     {"{dir}/extra/items.json: expected an object of records keyed by name, found a list of 2 entries"}},
    {"nesting without end",
     {{"extra/items.json", "{ \"A\": " + std::string(100000, '[') + std::string(100000, ']') + " }"}},
     {"{dir}/extra/items.json: expected lists and objects nested at most 20 deep, found deeper nesting"}},
    {"a file far too large",
     {{"extra/items.json", std::string(8 * 1024 * 1024, ' ') + "{}"}},
     {"{dir}/extra/items.json: expected a content file of at most 8388608 bytes, found 8388610 bytes"}},
    {"a record or a field given twice",
     {{"extra/items.json", "{ " + Item("A") + ", " + Item("A") + R"(, "B": { "type": "Junk", "type": "Rune" } })"}},
     {"{dir}/extra/items.json: A: expected each record name once in a file, found it again",
      "{dir}/extra/items.json: B.type: expected each field once, found it again"}},
    {"a name used by another file",
     {{"extra/items.json", "{ " + Item("Short Sword") + " }"}},
     {"{dir}/extra/items.json: Short Sword: expected a name no other record of items.json uses, found one already "
      "defined in {dir}/base/items.json"}},
    {"a name that copies would lose",
     {{"extra/items.json", "{ " + Item("Sword(Clone)") + ", " + Item(" Padded") + " }"}},
     {"{dir}/extra/items.json: expected " + NameRule + ", found \"Sword(Clone)\"",
      "{dir}/extra/items.json: expected " + NameRule + ", found \" Padded\""}},
    // A newline would split the error line, and a direction override would reorder it.
    {"names that would change how a message reads",
     {{"extra/items.json", "{ " + Item("Bad\\nName") + ", " + Item("\\u202eevil") +
                               R"(, "Fine": { "type": "Junk", "bounds": [[0, 0, 1, 1]], "ty\npe\u2067": 1 } })"}},
     {"{dir}/extra/items.json: expected " + NameRule + ", found \"Bad\\nName\"",
      "{dir}/extra/items.json: expected " + NameRule + ", found \"\\u202eevil\"",
      "{dir}/extra/items.json: Fine.ty\\npe\\u2067: expected one of the fields displayName, type, bounds, image, "
      "tileCount or mayBeCovered, found a field of no such name"}},
    {"a text with a NUL, which drawing would cut short",
     {{"extra/infos.json", R"({ "Cut": { "text": "before\u0000after" } })"}},
     {"{dir}/extra/infos.json: Cut.text: expected a non-empty text of at most 100000 characters and no NUL "
      "character, found a NUL character at byte 6"}},
    {"a folder named like a content file",
     {{"extra/cards.json/readme.txt", "not content"}},
     {"{dir}/extra/cards.json: expected a content file, found a folder"}},
    {"a card whose bag holds nothing",
     {{"extra/cards.json", CardWithContents("")}},
     {"{dir}/extra/cards.json: Bad Card.bag: expected a bag holding at least one item, found a bag holding none"}},
    // Quoting a long or nested list whole would make the message as long as the file.
    {"long and nested lists where a cell belongs",
     {{"extra/cards.json", R"({ "Long": { "story": { "type": "Quest" }, "bag": { "size": [)" + Ones(1000) +
                               R"(] } }, "Nested": { "story": { "type": "Quest" }, "bag": { "size": [[[1]], 2] } } })"}},
     {"{dir}/extra/cards.json: Long.bag.size: expected " + GridSize + ", found a list of 1000 entries",
      "{dir}/extra/cards.json: Nested.bag.size: expected " + GridSize + ", found a list of 2 entries"}},
    {"a record that is no object",
     {{"extra/items.json", R"({ "A": 3 })"}},
     {"{dir}/extra/items.json: A: expected an object of fields, found 3"}},
    {"missing, mistyped, negative and unknown fields",
     {{"extra/items.json",
       R"({ "A": { "bounds": [[0, 0, 1, 1]], "tileCount": "two" },
            "B": { "type": "Junk", "bounds": [[0, 0, 1, 1]], "tileCount": -2, "tielCount": 1 },
            "C": { "type": "Junk", "bounds": [], "mayBeCovered": 1 } })"}},
     {"{dir}/extra/items.json: A.type: expected " + Types + ", found nothing",
      "{dir}/extra/items.json: A.tileCount: expected an integer from 0 to 100, found \"two\"",
      "{dir}/extra/items.json: B.tileCount: expected an integer from 0 to 100, found -2",
      "{dir}/extra/items.json: B.tielCount: expected one of the fields displayName, type, bounds, image, tileCount or "
      "mayBeCovered, found a field of no such name",
      "{dir}/extra/items.json: C.bounds: expected a list of 1 to 64 entries, each " + Rect + ", found a list of 0 entries",
      "{dir}/extra/items.json: C.mayBeCovered: expected true or false, found 1"}},
    {"unknown enumeration names and numbers",
     {{"extra/items.json", "{ \"A\": { \"type\": \"Wepon\", \"bounds\": [[0, 0, 1, 1]] }, \"B\": { \"type\": 9, "
                           "\"bounds\": [[0, 0, 1, 1], [0, -1, 1, 1]] } }"}},
     {"{dir}/extra/items.json: A.type: expected " + Types + ", found \"Wepon\"",
      "{dir}/extra/items.json: B.type: expected " + Types + ", found 9",
      "{dir}/extra/items.json: B.bounds[1]: expected " + Rect + ", found [0,-1,1,1]"}},
    {"pictures that are not there or outside the content",
     {{"extra/items.json", "{ " + Item("A", ", \"image\": \"art/axe.svg\"") + ", " +
                               Item("B", ", \"image\": \"../secret.svg\"") + " }"}},
     {"{dir}/extra/items.json: A.image: expected the path of a file inside the content folder, found \"art/axe.svg\", "
      "which does not exist",
      "{dir}/extra/items.json: B.image: expected the path of a file inside the content folder, found "
      "\"../secret.svg\", which leads outside it"}},
    {"a reference to an item that does not exist",
     {{"extra/cards.json", CardWithContents(R"({ "item": "Sworf", "position": [0, 0] })")}},
     {"{dir}/extra/cards.json: Bad Card.bag.contents[0].item: expected the name of an item, found \"Sworf\", which "
      "names no item"}},
    {"a reference to a broken item reports only the item",
     {{"extra/items.json", R"({ "Bad": { "type": "Junk" } })"},
      {"extra/cards.json", CardWithContents(R"({ "item": "Bad", "position": [0, 0] })")}},
     {"{dir}/extra/items.json: Bad.bounds: expected a list of 1 to 64 entries, each " + Rect + ", found nothing"}},
    {"items outside the grid, on a cell of their own and on a taken cell",
     {{"extra/cards.json", CardWithContents(R"({ "item": "Short Sword", "position": [0, 3] },
                                              { "item": "Round Shield", "position": [1, 0], "orientation": "TwoSeventy" },
                                              { "item": "Gold Coin", "position": [2, 2] },
                                              { "item": "Rusty Nail", "position": [2, 2] },
                                              { "item": "Spell Book", "position": [3, 0] },
                                              { "item": "Old Boot", "position": [1, 1] })")}},
     {"{dir}/extra/cards.json: Bad Card.bag.contents[4].position: expected a cell [x, y] with x from 0 to 2 and y "
      "from 0 to 3, found [3,0]",
      "{dir}/extra/cards.json: Bad Card.bag.contents[0].position: expected the item to lie inside the 3 x 4 grid, "
      "found \"Short Sword\" turned Zero reaching cell [0, 4]",
      "{dir}/extra/cards.json: Bad Card.bag.contents[1].position: expected the item to lie inside the 3 x 4 grid, "
      "found \"Round Shield\" turned TwoSeventy reaching cell [1, -1]",
      "{dir}/extra/cards.json: Bad Card.bag.contents[3].position: expected cells no other item of the bag takes, "
      "found cell [2, 2], taken by contents[2] (\"Gold Coin\")"}},
    {"a grid of ten thousand by ten thousand cells",
     {{"extra/cards.json", CardWithContents("", R"("size": [10000, 10000], )")}},
     {"{dir}/extra/cards.json: Bad Card.bag.size: expected a grid size [columns, rows] with columns from 1 to 16 and "
      "rows from 1 to 16, found [10000,10000]"}},
    {"a story with a third option and a bad requirement",
     {{"extra/stories.json", R"({ "Long Tale": { "type": "Quest", "requirements": [
          { "type": "Have", "amount": 1 }, { "type": "Have", "amount": 1 }, { "type": "Have", "amount": 1 } ] },
        "Odd Tale": { "type": "Quest", "requirements": [
          { "type": "Take", "amount": -1, "including": ["Weapon"], "excluding": ["Junk"] } ] } })"}},
     {"{dir}/extra/stories.json: Long Tale.requirements: expected a list of at most 2 entries, each a requirement "
      "{type, amount, including, excluding, excludingItems}, found a list of 3 entries",
      "{dir}/extra/stories.json: Odd Tale.requirements[0].type: expected one of Use or Have (or its number), found "
      "\"Take\"",
      "{dir}/extra/stories.json: Odd Tale.requirements[0].amount: expected an integer from 0 to 1000, found -1",
      "{dir}/extra/stories.json: Odd Tale.requirements[0].excluding: expected nothing while including is given (it "
      "is then never consulted), found a list of 1 entry"}},
    {"a card with neither story nor bag",
     {{"extra/cards.json", R"({ "Empty Card": { "story": 12 } })"}},
     {"{dir}/extra/cards.json: Empty Card.story: expected the name of a story or a story written out in place, found 12",
      "{dir}/extra/cards.json: Empty Card.bag: expected the name of a bag or a bag written out in place, found nothing"}},
    {"junk rules with a count below 1 and a needless neighbour type",
     {{"extra/junk_rules.json", R"({ "Zero Sets": { "kind": "Identical", "count": 0, "value": 1 },
        "Odd Polish": { "kind": "Adjacent", "matchingItems": ["Old Boot"], "value": 1, "rule": "Identical", "adjacentType": "Weapon" },
        "Vague": { "kind": "Sometimes", "value": 1 } })"}},
     {"{dir}/extra/junk_rules.json: Zero Sets.count: expected an integer from 1 to 100, found 0",
      "{dir}/extra/junk_rules.json: Odd Polish.adjacentType: expected nothing unless rule is Type (it is consulted "
      "only then), found \"Weapon\"",
      "{dir}/extra/junk_rules.json: Vague.kind: expected one of Single, Identical or Adjacent, found \"Sometimes\""}},
    {"a junk rule or quest kind named by a number or by a name the game has no rule for",
     {{"extra/junk_rules.json", R"({ "By Number": { "kind": 2, "matchingItems": ["Old Boot"], "value": 1, "rule": "Identical" },
        "Lower Case": { "kind": "single", "matchingItems": ["Old Boot"], "value": 1 } })"},
      {"extra/quests.json", R"({ "Numbered": { "kind": 1, "displayName": "Numbered", "decks": ["Base Deck"] },
        "Unknown": { "kind": "Speed", "displayName": "Unknown", "decks": ["Base Deck"] } })"}},
     {"{dir}/extra/junk_rules.json: By Number.kind: expected one of Single, Identical or Adjacent, found 2",
      "{dir}/extra/junk_rules.json: Lower Case.kind: expected one of Single, Identical or Adjacent, found \"single\"",
      "{dir}/extra/quests.json: Numbered.kind: expected one of TurnCount, MinItemType or ItemTypePenalty, found 1",
      "{dir}/extra/quests.json: Unknown.kind: expected one of TurnCount, MinItemType or ItemTypePenalty, found "
      "\"Speed\""}},
    {"a squire bonus side with both an item and a type",
     {{"extra/squires.json", R"({ "Odd": { "squireName": "Odd", "hiredAchievementID": "Hired: Odd",
          "lootBonus": { "type": "Magic", "bonus": 1 },
          "adjacentBonuses": [{ "item1": "Spell Book", "type1": "Rune", "type2": "Rune", "bonus": 1 }],
          "junkRules": ["Nobody's Rule"] } })"}},
     {"{dir}/extra/squires.json: Odd.junkRules[0]: expected the name of a junk rule, found \"Nobody's Rule\", which "
      "names no junk rule",
      "{dir}/extra/squires.json: Odd.adjacentBonuses[0].type1: expected nothing while item1 is given (its type is "
      "then ignored), found \"Rune\""}},
    {"quests without decks, with medals out of order, and an achievement for no medal",
     {{"extra/quests.json", R"({ "No Decks": { "kind": "TurnCount", "displayName": "No Decks", "decks": [] },
        "Backwards": { "kind": "TurnCount", "displayName": "Backwards", "decks": ["Base Deck"],
          "requirements": [{ "medal": "Gold", "turns": 7 }, { "medal": "Bronze", "turns": 10 }],
          "medalAchievements": [{ "medal": "None", "text": "Participation" }] },
        "Loose": { "kind": "MinItemType", "displayName": "Loose" } })"}},
     {"{dir}/extra/quests.json: No Decks.decks: expected a list of 1 to 64 entries, each the name of a deck, found a "
      "list of 0 entries",
      "{dir}/extra/quests.json: Backwards.medalAchievements[0].medal: expected one of Bronze, Silver or Gold (or its "
      "number), found \"None\"",
      "{dir}/extra/quests.json: Backwards.requirements[1]: expected a better medal than the entry before, for no more "
      "turns, found Bronze for 10 turns after Gold for 7",
      "{dir}/extra/quests.json: Loose.decks: expected a list of 1 to 64 entries, each the name of a deck, found "
      "nothing"}},
    {"a sound file that is no sound",
     {{"extra/noise.wav", "not a sound"},
      {"extra/shared_audio_clips.json", R"({ "Noise": { "clip": "extra/noise.wav" } })"}},
     {"{dir}/extra/shared_audio_clips.json: Noise.clip: expected a WAV or Ogg Vorbis sound file, found "
      "\"extra/noise.wav\": sound file '{dir}/extra/noise.wav': not a sound file this game reads, expected WAV "
      "(RIFF/WAVE) or Ogg Vorbis (OggS)"}},
    {"mistakes in several files come together",
     {{"extra/infos.json", R"({ "Blank": { "text": "" } })"},
      {"extra/shared_floats.json", R"({ "Huge": { "value": 1e30 } })"},
      {"extra/shared_audio_clips.json", R"({ "Silence": { } })"}},
     {"{dir}/extra/infos.json: Blank.text: expected a non-empty text of at most 100000 characters, found \"\"",
      "{dir}/extra/shared_audio_clips.json: Silence.clip: expected the path of a file inside the content folder, "
      "found nothing",
      "{dir}/extra/shared_floats.json: Huge.value: expected a number from -1000000 to 1000000, found 1e+30"}},
};

// Fills in the folder wherever the placeholder stands, as some messages name two files. The search
// starts again from the beginning after a replacement, so `dir` itself must not contain "{dir}",
// or the loop would not end. 5 is the length of the placeholder.
std::string Replace(std::string text, const std::string& dir) {
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir);
    return text;
}

// Compares whole lists, so a missing message, an additional one or a different order fails the
// case. That also guards against follow-up errors: a card that refers to a broken item must add no
// message of its own.
TEST(ContentErrorsTest, EveryMistakeIsReportedAndNothingIsLoaded) {
    for (const Case& c : Cases) {
        // A fresh copy for each case keeps one case's broken files out of the next.
        BrokenContent content;
        for (const auto& [file, text] : c.files) content.Write(file, text);
        // Forward slashes, to match the paths as the expected messages write them.
        const std::string dir = content.Root().generic_string();

        // An empty `load` means the content folder itself; otherwise a path below it, which may be
        // missing or be a file.
        const ContentLoadResult result = LoadContent(c.load.empty() ? content.Root() : content.Root() / c.load);

        EXPECT_FALSE(result.Ok()) << c.what;
        // One mistake in one added file is enough to withhold the content, including the records
        // that were read without fault.
        EXPECT_EQ(result.Content, nullptr) << c.what;
        std::vector<std::string> found, expected;
        for (const auto& e : result.Errors) found.push_back(e.ToString());
        // The placeholder is filled in here and not in the table, because the temporary folder
        // does not exist until the case runs.
        for (const auto& e : c.errors) expected.push_back(Replace(e, dir));
        EXPECT_EQ(found, expected) << c.what;
    }
}

/// The records the game scene needs, as the test content names them.
GameSceneNames FixtureNames() {
    // The test content calls its decks and squires by names of its own, so the scene check has to
    // be told them. With the default names it would look for records of the shipped content.
    GameSceneNames names;
    names.baseDeck = "Base Deck";
    names.expansionDeck = "Glimmerfall Deck";
    names.snapDistance = "Snap Distance";
    names.teamEffort = {"Bram", "Wren"};
    return names;
}

// Good content returns 0 and prints nothing, so a clean run leaves no output to read through.
// Broken content returns 1 and prints the messages one to a line, followed by a count.
TEST(ContentErrorsTest, CheckContentPrintsEveryMistakeAndFailsOnlyOnBrokenContent) {
    std::ostringstream quiet;
    EXPECT_EQ(CheckContent(Fixtures, quiet, {}, FixtureNames()), 0);
    EXPECT_EQ(quiet.str(), "");

    BrokenContent content;
    // Two mistakes of different kinds, an unknown type in A and a number in place of the record B,
    // so that the summary has more than one to count.
    content.Write("extra/items.json", R"({ "A": { "type": "Wepon", "bounds": [[0, 0, 1, 1]] }, "B": 1 })");
    const std::string dir = content.Root().generic_string();
    std::ostringstream errors;
    EXPECT_EQ(CheckContent(content.Root(), errors, {}, FixtureNames()), 1);
    // The whole output is compared, with the closing line that starts with the folder and not with
    // a file.
    EXPECT_EQ(errors.str(), dir + "/extra/items.json: A.type: expected " + Types + ", found \"Wepon\"\n" + dir +
                                "/extra/items.json: B: expected an object of fields, found 1\n" + dir +
                                ": 2 mistakes in the content; nothing was loaded\n");

    std::ostringstream startup;
    EXPECT_EQ(LoadContentOrReport(content.Root(), startup), nullptr);
    // Loading at start-up and checking beforehand report the same mistakes in the same words, so a
    // message seen in one can be found in the other.
    EXPECT_EQ(startup.str(), errors.str());
    EXPECT_NE(LoadContentOrReport(Fixtures, startup), nullptr);
}

// One way to make the shipped content unfit for the game scene. The text takes the place of the
// whole file, so records it does not repeat are lost: "snap_distance_removed" works by leaving
// just another float behind.
struct SceneCase {
    const char* name;
    std::string file;  // replaced in a copy of the shipped content
    std::string text;
    std::string error;
};

// GoogleTest finds this by the argument's namespace and prints the short name for a failing
// parameter. It has to stay beside SceneCase for that.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

// Carries no state of its own; it exists to give the test its parameter.
class CheckContentForTheScene : public ::testing::TestWithParam<SceneCase> {};

// The check refuses whatever the game would refuse at start-up or could never finish with.
TEST_P(CheckContentForTheScene, RefusesContentTheGameCannotRun) {
    const SceneCase& c = GetParam();
    TestSupport::TempDir dir;
    const fs::path root = dir.Path() / "content";
    fs::copy(fs::path(PM_SOURCE_DIR) / "content", root, fs::copy_options::recursive);
    std::ostringstream errors;
    // The untouched copy has to pass first. Otherwise a 1 further down could come from the shipped
    // content and not from the replaced file.
    ASSERT_EQ(CheckContent(root, errors), 0) << errors.str();
    // The stream is a temporary and closes with the statement, so the check below reads the
    // finished file.
    std::ofstream(root / c.file, std::ios::trunc) << c.text;
    EXPECT_EQ(CheckContent(root, errors), 1);
    const std::string expected = Replace(c.error, root.generic_string());
    // The search takes in the line's end, so a message ending "found -2" cannot be satisfied by
    // one ending "found -20". Other messages may stand around it, since one replaced file can
    // cause several.
    EXPECT_NE(errors.str().find(expected + "\n"), std::string::npos) << errors.str() << "\nexpected: " << expected;
}

// The values -2 and 1e6 are both within the -1000000 to 1000000 that a shared float may hold, so
// the file itself loads and the refusal comes from the scene's need for exactly 1. The function at
// the end turns the names into test names, which may hold letters, digits and underscores and must
// differ from each other.
INSTANTIATE_TEST_SUITE_P(
    Scene, CheckContentForTheScene,
    ::testing::Values(
        SceneCase{"snap_distance_removed", "shared_floats.json", R"({ "pitch": { "value": 1.0 } })",
                  "{dir}: the game scene needs the shared float \"snap_distance\", found none"},
        SceneCase{"snap_distance_negative", "shared_floats.json", R"({ "snap_distance": { "value": -2 } })",
                  "{dir}: snap_distance.value: expected the size of one cell on the tableau, 1, as the game scene's "
                  "lattice pitch, found -2"},
        SceneCase{"snap_distance_huge", "shared_floats.json", R"({ "snap_distance": { "value": 1e6 } })",
                  "{dir}: snap_distance.value: expected the size of one cell on the tableau, 1, as the game scene's "
                  "lattice pitch, found 1000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// A deck too short to deal gets every game on it stuck: the check asks for what the largest
// table of the deck deals (one deck is taken twice at three players or more), plus a story.
TEST(CheckContentForTheSceneTest, ADeckTooShortToDealIsRefused) {
    // How many cards are left in the deck, and the messages that must then appear. An empty list
    // means the content passes.
    struct Case {
        size_t cards;
        std::vector<std::string> errors;
    };
    // Nine cards are two for each of 4 players and one story: 4 x 2 + 1. The number found is twice
    // the deck's length, because the deck is taken twice at this table.
    const std::string four = "{dir}: bagwright_base.cards: expected a deck that deals 4 players their starting cards "
                             "and a story, 9 cards, found ";
    // The same sum for one player gives 1 x 2 + 1 = 3, and here the deck counts once.
    const std::string quest = "{dir}: quest_millbrook_errand.decks: expected a deck that deals 1 player their "
                              "starting cards and a story, 3 cards, found ";
    // With 2 cards the base deck yields 4 of 9 and the quest 2 of 3, so both complain. With 3 the
    // quest has enough and the base deck has 6. At 4 it has 8, one short, and at 5 it reaches 10
    // and the content passes.
    const Case cases[] = {{1, {four + "2", quest + "1"}}, {2, {four + "4", quest + "2"}}, {3, {four + "6"}},
                          {4, {four + "8"}}, {5, {}}};
    for (const Case& c : cases) {
        TestSupport::TempDir dir;
        const fs::path root = dir.Path() / "content";
        fs::copy(fs::path(PM_SOURCE_DIR) / "content", root, fs::copy_options::recursive);
        // The input stream is gone at the end of this statement, before the same file is opened
        // for writing.
        nlohmann::json decks = nlohmann::json::parse(std::ifstream(root / "base" / "decks.json"));
        // A reference into `decks`, so shortening the list here changes what is written back
        // below.
        nlohmann::json& cards = decks["bagwright_base"]["cards"];
        // Guards the erase: starting beyond the end of a list that is too short would be
        // undefined.
        ASSERT_GE(cards.size(), c.cards);
        // Keeps the first c.cards entries and drops the rest.
        cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(c.cards), cards.end());
        std::ofstream(root / "base" / "decks.json", std::ios::trunc) << decks.dump(1);
        std::ostringstream errors;
        // The code is compared for the passing case too, which keeps the check from asking for
        // more cards than are dealt.
        EXPECT_EQ(CheckContent(root, errors), c.errors.empty() ? 0 : 1) << c.cards << " cards: " << errors.str();
        for (const std::string& error : c.errors) {
            const std::string expected = Replace(error, root.generic_string());
            EXPECT_NE(errors.str().find(expected + "\n"), std::string::npos)
                << c.cards << " cards: " << errors.str() << "\nexpected: " << expected;
        }
    }
}

// The file stays valid by itself after the change, so what fails is the scene's search for a
// squire by name.
TEST(CheckContentForTheSceneTest, ARenamedTeamEffortSquireIsMissed) {
    TestSupport::TempDir dir;
    const fs::path root = dir.Path() / "content";
    fs::copy(fs::path(PM_SOURCE_DIR) / "content", root, fs::copy_options::recursive);
    std::ifstream in(root / "squires.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searching with the quotes matches the name as a whole string and not as part of a longer
    // one.
    const size_t at = text.find("\"odile_harrow\"");
    // Without this, a squire renamed in the shipped content would make the replace below throw in
    // place of a readable failure.
    ASSERT_NE(at, std::string::npos);
    // 14 is the name's 12 characters and its two quotes. The added underscore leaves a name that
    // is still acceptable but no longer the one looked for.
    text.replace(at, 14, "\"odile_harrow_\"");
    std::ofstream(root / "squires.json", std::ios::trunc) << text;
    std::ostringstream errors;
    EXPECT_EQ(CheckContent(root, errors), 1);
    // Looks for the message without its path, as the missing name is what matters here.
    EXPECT_NE(errors.str().find("the game scene needs the Team Effort squire \"odile_harrow\", found none"),
              std::string::npos)
        << errors.str();
}

}  // namespace

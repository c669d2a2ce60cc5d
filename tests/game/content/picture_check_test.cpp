// Pictures the game's code draws: each one missing from the content folder is a mistake naming
// the file, and the check and the start-up load refuse such a folder as they refuse a bad record.
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/content/check_content.h"
#include "game/content/picture_check.h"

namespace {

using namespace Bagwright;
namespace fs = std::filesystem;

const fs::path Fixtures = fs::path(PM_SOURCE_DIR) / "tests/game/content/fixtures";

// One run of the check: the pictures asked for, and those among them that must be reported, in the
// same order.
struct PictureCase {
    const char* name;
    std::vector<std::string> pictures;
    std::vector<std::string> missing;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class PictureCheckTest : public ::testing::TestWithParam<PictureCase> {};

// Builds the full message for each name in the case's missing list and compares it with what the
// check returns. Comparing whole vectors pins the text, the number of errors and their order.
TEST_P(PictureCheckTest, EachMissingPictureIsOneMistakeNamingItsFile) {
    const PictureCase& c = GetParam();
    std::vector<std::string> found, expected;
    for (const ContentError& e : CheckPictures(Fixtures, c.pictures, "the card template")) found.push_back(e.ToString());
    // generic_string() writes forward slashes on every platform, so the expected text is the same
    // on Windows.
    for (const std::string& m : c.missing)
        expected.push_back((Fixtures / m).generic_string() +
                           ": expected a picture that the card template draws, found no such file");
    EXPECT_EQ(found, expected);
}

// "art/cards" exists but is a directory, so being present is not enough to count as a picture.
// "b.svg" before "a.svg" shows that errors keep the order asked for and are not sorted. The
// lambda's names become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureCheckTest,
    ::testing::Values(PictureCase{"NoneNamed", {}, {}},
                      PictureCase{"AllThere", {"art/short_sword.svg", "art/cards/junk_lowlight.svg"}, {}},
                      PictureCase{"OneMissing", {"art/short_sword.svg", "art/cards/face.svg"}, {"art/cards/face.svg"}},
                      PictureCase{"AFolderIsNoPicture", {"art/cards"}, {"art/cards"}},
                      PictureCase{"AnEmptyName", {""}, {""}},
                      PictureCase{"TwoMissingInOrder", {"b.svg", "a.svg"}, {"b.svg", "a.svg"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureCheckContentTest, TheCheckAndTheStartUpRefuseAFolderWithoutAPictureTheGameDraws) {
    const std::string missing = (Fixtures / "art/cards/gone.svg").generic_string() +
                                ": expected a picture that the game draws, found no such file\n";
    // One picture that exists and one that does not, which is why the closing line of the report
    // counts 1 mistake.
    const std::vector<std::string> pictures{"art/short_sword.svg", "art/cards/gone.svg"};

    std::ostringstream errors;
    EXPECT_EQ(CheckContent(Fixtures, errors, pictures), 1);
    EXPECT_EQ(errors.str(), missing + Fixtures.generic_string() + ": 1 mistake in the content; nothing was loaded\n");

    std::ostringstream startup;
    EXPECT_EQ(LoadContentOrReport(Fixtures, startup, pictures), nullptr);
    // Both ways in must print the same report, so comparing the streams covers the start-up text
    // without repeating it.
    EXPECT_EQ(startup.str(), errors.str());

    std::ostringstream quiet;
    // The test content names the scene's records its own way.
    GameSceneNames names;
    names.baseDeck = "Base Deck";
    names.expansionDeck = "Glimmerfall Deck";
    names.snapDistance = "Snap Distance";
    names.teamEffort = {"Bram", "Wren"};
    EXPECT_EQ(CheckContent(Fixtures, quiet, {"art/short_sword.svg"}, names), 0);
    EXPECT_NE(LoadContentOrReport(Fixtures, quiet, {"art/short_sword.svg"}), nullptr);
    // Both calls above wrote to this one stream, so a single comparison shows that neither printed
    // anything on success.
    EXPECT_EQ(quiet.str(), "");

    // A folder that is not there is that one mistake, not one more per picture.
    std::ostringstream absent;
    // Neither picture can exist under this folder, so a check that went on to the pictures would
    // add its message to the report, and the search below would find it.
    EXPECT_EQ(CheckContent(Fixtures / "no-such-folder", absent, pictures), 1);
    EXPECT_EQ(absent.str().find("expected a picture"), std::string::npos) << absent.str();
}

}  // namespace

// The content check decodes every picture the content names, as the renderer would: a file that
// is not an SVG, or an SVG cut off before its end, is a mistake naming the file and the record.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/content/check_content.h"
#include "game/scene/game_scene.h"
#include "platform/backend/render/svg_picture.h"
#include "support/temp_dir.h"

namespace {

using namespace Bagwright;
namespace fs = std::filesystem;

const fs::path Source = fs::path(PM_SOURCE_DIR);

const char* const WholeSword =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"128\" viewBox=\"0 0 64 128\">"
    "<rect x=\"28\" y=\"8\" width=\"8\" height=\"96\" fill=\"#b8c4cc\"/></svg>\n";

struct PictureCase {
    const char* name;
    std::string bytes;
    /// What the mistake says was found; empty when the picture is good.
    std::string found;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

// The test content, with the one picture its item names replaced by `bytes`.
void WriteFixture(const fs::path& dir, const std::string& sword) {
    fs::copy(Source / "tests/game/content/fixtures", dir, fs::copy_options::recursive);
    std::ofstream(dir / "art/short_sword.svg", std::ios::binary | std::ios::trunc) << sword;
}

GameSceneNames FixtureNames() {
    GameSceneNames names;
    names.baseDeck = "Base Deck";
    names.expansionDeck = "Glimmerfall Deck";
    names.snapDistance = "Snap Distance";
    names.teamEffort = {"Bram", "Wren"};
    return names;
}

class CheckContentPicturesTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(CheckContentPicturesTest, APictureThatDoesNotDecodeIsAMistakeOfTheRecordThatNamesIt) {
    const PictureCase& c = GetParam();
    TestSupport::TempDir temp;
    const fs::path dir = temp.Path() / "content";
    WriteFixture(dir, c.bytes);

    std::ostringstream errors;
    const int code = CheckContent(dir, errors, {}, FixtureNames(), Platform::CheckSvgPicture);
    if (c.found.empty()) {
        EXPECT_EQ(code, 0) << errors.str();
        EXPECT_EQ(errors.str(), "");
        return;
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(errors.str(), (dir / "base/items.json").generic_string() +
                                ": Short Sword.image: expected an SVG picture that decodes, found \"art/short_sword.svg\", " +
                                c.found + "\n" + dir.generic_string() + ": 1 mistake in the content; nothing was loaded\n");
    // Without a decoder the file only has to be there, as at start-up.
    std::ostringstream unchecked;
    EXPECT_EQ(CheckContent(dir, unchecked, {}, FixtureNames()), 0) << unchecked.str();
}

const std::string Png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

INSTANTIATE_TEST_SUITE_P(
    Pictures, CheckContentPicturesTest,
    ::testing::Values(PictureCase{"AWholeSvg", WholeSword, ""},
                      PictureCase{"APngNamedSvg", Png, "a file that is not an SVG"},
                      PictureCase{"PlainText", "a sword\n", "a file that is not an SVG"},
                      PictureCase{"AnEmptyFile", "", "a file that is not an SVG"},
                      PictureCase{"ACutOffSvg", std::string(WholeSword).substr(0, 120),
                                  "an SVG that is cut off before its end"}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture only the game's code names is decoded too, and named as the game's.
TEST(CheckContentPicturesCodeTest, APictureTheGameDrawsIsDecodedToo) {
    TestSupport::TempDir temp;
    const fs::path dir = temp.Path() / "content";
    WriteFixture(dir, WholeSword);
    std::ofstream(dir / "art/cards/junk_lowlight.svg", std::ios::trunc) << "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    std::ostringstream errors;
    EXPECT_EQ(CheckContent(dir, errors, {"art/short_sword.svg", "art/cards/junk_lowlight.svg"}, FixtureNames(),
                           Platform::CheckSvgPicture),
              1);
    EXPECT_EQ(errors.str().substr(0, errors.str().find('\n')),
              (dir / "art/cards/junk_lowlight.svg").generic_string() +
                  ": expected an SVG picture that decodes, drawn by the game, found an SVG that is cut off before its end");
}

// No list is kept by hand: what the scene asks for as it is built is what is checked, whether a
// screen draws it at once, a screen draws it only in play, or a card does.
class SceneDrawsWhatTheContentLacks : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneDrawsWhatTheContentLacks, TheCheckAndTheStartUpRefuseTheFolder) {
    TestSupport::TempDir temp;
    const fs::path dir = temp.Path() / "content";
    fs::copy(Source / "content", dir, fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(dir / GetParam()));
    const std::string expected = (dir / GetParam()).generic_string() +
                                 ": expected a picture that the game draws, found no such file\n" + dir.generic_string() +
                                 ": 1 mistake in the content; nothing was loaded\n";
    std::ostringstream errors;
    EXPECT_EQ(CheckContent(dir, errors, GameSceneDrawing()), 1);
    EXPECT_EQ(errors.str(), expected);
    std::ostringstream startup;
    EXPECT_EQ(LoadContentOrReport(dir, startup, GameSceneDrawing()), nullptr);
    EXPECT_EQ(startup.str(), expected);
}

INSTANTIATE_TEST_SUITE_P(Pictures, SceneDrawsWhatTheContentLacks,
                         ::testing::Values("art/menu/back_arrow.svg", "art/story/story_quest_glimmerfall.svg",
                                           "art/scoring/halo.svg", "art/tableau/badge_double.svg"),
                         [](const auto& info) { return fs::path(info.param).stem().string(); });

TEST(CheckContentPicturesCodeTest, TheShippedContentDecodesWhole) {
    std::ostringstream errors;
    EXPECT_EQ(CheckContent(Source / "content", errors, GameSceneDrawing(), {}, Platform::CheckSvgPicture), 0)
        << errors.str();
}

}  // namespace

// The program's own files: where it finds its content when none is named, and the names of the
// pictures it writes for --shots.
#include <fstream>

#include <gtest/gtest.h>

#include "app/bagwright/content_location.h"
#include "app/bagwright/screen_shots.h"
#include "support/temp_dir.h"

namespace {

// A capital inside a word starts a new part, but a run of capitals such as "UI" stays whole.
// Spaces and underscores in a row make one dash, a digit stays with its word, and an empty name
// still gives a usable file name.
TEST(ShotName, LowerCaseWithDashes) {
    const std::pair<const char*, const char*> cases[] = {
        {"TitleScreen", "title-screen"}, {"InfoModal", "info-modal"},     {"Main Camera", "main-camera"},
        {"GameOverScreen", "game-over-screen"}, {"UI", "ui"},             {"", "screen"},
        {"Draw__Next  Story", "draw-next-story"}, {"ScoringScreen2", "scoring-screen2"},
    };
    for (auto [object, file] : cases) EXPECT_EQ(App::ShotName(object), file) << object;
}

// The lookup tries the working folder first: each test runs from an empty one.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& dir) : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~InFolder() { std::filesystem::current_path(previous); }

private:
    std::filesystem::path previous;
};

// Writes the least these tests need for a folder to count as content: a fonts folder and
// squires.json. Creating the fonts folder first also creates the folder the file goes into.
void MakeContent(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "fonts");
    std::ofstream(dir / "squires.json") << "{}";
}

TEST(FindContent, BesideTheProgramWhenTheWorkingFolderHasNone) {
    TestSupport::TempDir temp;
    const std::filesystem::path bin = temp.Path() / "opt" / "bin";
    std::filesystem::create_directories(bin);
    MakeContent(bin / "content");
    // Declared after temp, so it is destroyed first and the old working folder is back before
    // temp's destructor runs.
    InFolder here(temp.Path());
    std::string error;
    // No program file exists at this path; the lookup has only the path to go by.
    const auto found = App::FindContent(bin / "bagwright", error);
    ASSERT_TRUE(found) << error;
    // Paths compare by their spelling, not by the folder they lead to, hence the normal form.
    EXPECT_EQ(*found, (bin / "content").lexically_normal());
}

TEST(FindContent, InTheInstalledShareFolder) {
    TestSupport::TempDir temp;
    std::filesystem::create_directories(temp.Path() / "usr" / "bin");
    MakeContent(temp.Path() / "usr" / "share" / "bagwright" / "content");
    InFolder here(temp.Path());
    std::string error;
    const auto found = App::FindContent(temp.Path() / "usr" / "bin" / "bagwright", error);
    ASSERT_TRUE(found) << error;
    // The way from usr/bin leads up and over to usr/share, so a result still spelled with ".."
    // would not be equal.
    EXPECT_EQ(*found, (temp.Path() / "usr" / "share" / "bagwright" / "content").lexically_normal());
}

TEST(FindContent, AFolderWithoutFontsIsNotContentAndTheErrorNamesTheFlag) {
    TestSupport::TempDir temp;
    const std::filesystem::path bin = temp.Path() / "bin";
    std::filesystem::create_directories(bin / "content");
    std::ofstream(bin / "content" / "squires.json") << "{}";
    InFolder here(temp.Path());
    std::string error;
    EXPECT_FALSE(App::FindContent(bin / "bagwright", error, {}));
    EXPECT_NE(error.find("--content"), std::string::npos) << error;
    EXPECT_NE(error.find((bin / "content").string()), std::string::npos) << error;
}

// A build folder outside the tree (`cmake -S . -B ../elsewhere`) has no content near it: the
// tree it was built from is the last place looked, after every place an installed game uses.
TEST(FindContent, AnUninstalledBuildAnywhereFindsItsSourceTree) {
    TestSupport::TempDir temp;
    const std::filesystem::path bin = temp.Path() / "elsewhere";
    std::filesystem::create_directories(bin);
    InFolder here(temp.Path());
    const App::BuiltInContent built = App::BuiltInContentPlaces();
    EXPECT_EQ(built.sourceTree, std::filesystem::path(PM_SOURCE_DIR) / "content");
    const std::vector<std::filesystem::path> tried = App::ContentCandidates(bin / "bagwright", built);
    ASSERT_FALSE(tried.empty());
    EXPECT_EQ(tried.back(), built.sourceTree);
    std::string error;
    const auto found = App::FindContent(bin / "bagwright", error, built);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(*found, built.sourceTree.lexically_normal());

    // An installed game's own content still comes first.
    MakeContent(bin / "content");
    EXPECT_EQ(App::FindContent(bin / "bagwright", error, built), (bin / "content").lexically_normal());
}

}  // namespace

// The Records screen as a finger meets it: reached from the title, it shows what records.json
// holds (the counts, the bests, a bar per solo game with its goal marked), Reset records asks
// first and clears that file alone, and a damaged file is set aside with a word on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/records/records_file.h"
#include "game/scene/game_scene_fixture.h"
#include "game/scene/screen_paths.h"
#include "game/screens/ui_fit_text.h"
#include "platform/input/input.h"
#include "platform/ui/text_label.h"
#include "platform/scene/game_object.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using namespace Bagwright;
namespace fs = std::filesystem;

constexpr const char* Screen = Bagwright::Paths::Records::Screen;
// The trailing slash lets a row or bar name be appended directly, so Value("Streak") reads the
// label at the summary's path followed by "/StreakValue".
const std::string Summary = std::string(Bagwright::Paths::Records::Summary) + "/";
const std::string Chart = std::string(Bagwright::Paths::Records::Chart) + "/Chart/";
constexpr const char* Question = Bagwright::Paths::ResetQuestion::Screen;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RecordsScreenTest : public SceneTest::GameSceneFixture {
protected:
    // The data member is built before this body runs, so the folder already exists when the
    // preferences open in it. The destructor body likewise runs before data is destroyed, so the
    // store has moved to memory by the time the folder goes.
    RecordsScreenTest() { Platform::Preferences::Open(data.Path()); }
    ~RecordsScreenTest() override { Platform::Preferences::OpenInMemory(); }

    Records::RecordsFile File() const { return Records::RecordsFile(data.Path()); }
    // Adds the games in the order given, each through a new RecordsFile on the same folder, so
    // what the screen shows can only have come by way of the file. A failed ASSERT leaves this
    // helper only; the calling test runs on.
    void Count(const std::vector<Records::FinishedGame>& games) {
        for (const Records::FinishedGame& game : games) {
            std::string message;
            ASSERT_TRUE(File().Add(game, message)) << message;
        }
    }
    // Works from the title alone, because it taps the title's own button. A test that opens the
    // records twice has to go back in between.
    void Open() {
        robot.Tap(Bagwright::Paths::Title::Records);
        robot.Step(20);
        ASSERT_TRUE(robot.IsVisible(Screen)) << robot.ShownScreen();
    }
    // A row that is missing reads as "?", which no expectation matches, so it fails the comparison
    // with a readable value.
    std::string Value(const std::string& row) { return robot.LabelText(Summary + row + "Value").value_or("?"); }
    // Gives -1 for a bar that is missing or inactive, which keeps "no bar" distinct from a bar of
    // height zero.
    float BarHeight(int i) {
        const Platform::GameObject* bar = robot.Find(Chart + std::string("Bar") + std::to_string(i));
        return bar && bar->ActiveInHierarchy() ? bar->GetComponent<Platform::UiRect>()->Size().y : -1;
    }
    // The question is always expected to exist in the scene; whether it is shown is the state of
    // its canvas, not whether the object is found.
    bool QuestionShown() { return robot.Find(Question)->GetComponent<Platform::Canvas>()->Enabled(); }

    TestSupport::TempDir data;
};

// One player's game with no quest and no medal. Against the default goal of 25, Solo(28) counts as
// won and Solo(20) as lost.
Records::FinishedGame Solo(int total, int goal = 25) {
    return {{{total, "pim_larkspur"}}, goal, "", Constants::Medal::None};
}

TEST_F(RecordsScreenTest, ShowsWhatTheGamesMadeOfItWithABarPerSoloGame) {
    Open();
    EXPECT_EQ(Value("Sologames"), "0 played · 0 won");
    EXPECT_EQ(Value("BestScore"), "—");
    EXPECT_EQ(BarHeight(0), -1) << "no game, no bar";
    SavePicture("records-empty");
    robot.Tap(Bagwright::Paths::Records::Back);
    robot.Step(20);

    // Three solo games, one for two players and one quest, so each summary row has its own count.
    // The 20 misses the goal and the 28 and 26 reach it: two won, and a streak of 2 that the later
    // quest medal does not raise to 3. The best score, 33, comes from the game for two.
    Count({Solo(20), Solo(28), Solo(26),
           {{{18, "nettle"}, {33, "bram_oakhollow"}}, 25, "", Constants::Medal::None},
           {{{15, "nettle"}}, 0, "quest_cellar_rot", Constants::Medal::Silver}});
    Open();
    SavePicture("records");
    EXPECT_EQ(Value("Sologames"), "3 played · 2 won");
    EXPECT_EQ(Value("2players"), "1 played");
    EXPECT_EQ(Value("Campaign"), "1 played · 1 won");
    EXPECT_EQ(Value("BestScore"), "33");
    EXPECT_EQ(Value("AverageScore"), "25");
    EXPECT_EQ(Value("Streak"), "2 now · 2 longest");
    // Three games of twenty: three bars, oldest first, as tall as their scores.
    EXPECT_GT(BarHeight(0), 0);
    // Comparing bars with each other leaves the chart's scale out of it: whatever height a point
    // has, a 28 must stand 1.4 times as tall as a 20.
    EXPECT_FLOAT_EQ(BarHeight(1) / BarHeight(0), 28.0f / 20);
    EXPECT_FLOAT_EQ(BarHeight(2) / BarHeight(0), 26.0f / 20);
    EXPECT_EQ(BarHeight(3), -1);
    const Platform::GameObject* goal = robot.Find(std::string(Chart) + "Goal0");
    ASSERT_TRUE(goal && goal->ActiveInHierarchy());
    // Goal marks without a game are present but inactive, so this one is looked up and
    // dereferenced without a null check.
    EXPECT_FALSE(robot.Find(std::string(Chart) + "Goal3")->ActiveInHierarchy());
    const float line = goal->GetComponent<Platform::UiRect>()->AnchoredPosition().y + 2;
    // Bar 1 is the 28, so a goal of 25 belongs at 25/28, about 0.893 of its height. The tolerance
    // of 0.02 is roughly half a point on that bar.
    EXPECT_NEAR(line / BarHeight(1), 25.0f / 28, 0.02f) << "the goal stands where a 25 would reach";

    robot.Tap(Bagwright::Paths::Records::Details);
    robot.Step(20);
    SavePicture("records-squires-and-quests");
    const std::string rows = std::string(Bagwright::Paths::RecordsDetails::Rows) + "/";
    // The 33 was scored with this squire in the game for two. A squire or quest that no recorded
    // game used still has its row, with a dash or "not tried".
    EXPECT_EQ(robot.LabelText(rows + "Squire_bram_oakhollowValue"), "33");
    EXPECT_EQ(robot.LabelText(rows + "Squire_mother_heskValue"), "—");
    EXPECT_EQ(robot.LabelText(rows + "Quest_quest_cellar_rotValue"), "Silver · 15 · 1");
    EXPECT_EQ(robot.LabelText(rows + "Quest_quest_grand_tallyValue"), "not tried");
}

TEST_F(RecordsScreenTest, ResetAsksFirstAndClearsTheRecordsAlone) {
    Count({Solo(27)});
    // The other data files, to see that a reset leaves them be.
    std::string error;
    ASSERT_TRUE(Platform::DurableFile::WriteAtomically(data.Path() / "game.json", "{\"kept\": true}", error));
    Platform::Preferences::SetInt("solocount", 7);
    // Taken before the screen opens, so the later comparison also proves that merely showing the
    // records and answering Keep write nothing different.
    const std::string records = Read(File().Path());
    std::map<fs::path, std::string> others;
    // Remembers the bytes of every other file in the folder, after both the game file and the
    // preference were set. A file deleted by the reset would later read as an empty string and so
    // differ from any content noted here.
    for (const auto& entry : fs::directory_iterator(data.Path()))
        if (entry.path() != File().Path()) others[entry.path()] = Read(entry.path());

    Open();
    robot.Tap(Bagwright::Paths::Records::Reset);
    robot.Step(2);
    ASSERT_TRUE(QuestionShown());
    robot.Tap(Bagwright::Paths::ResetQuestion::Keep);
    robot.Step(2);
    EXPECT_FALSE(QuestionShown());
    EXPECT_EQ(Read(File().Path()), records) << "keeping them changes nothing";
    EXPECT_EQ(Value("Sologames"), "1 played · 1 won");

    robot.Tap(Bagwright::Paths::Records::Reset);
    robot.Step(2);
    robot.Tap(Bagwright::Paths::ResetQuestion::Reset);
    robot.Step(2);
    EXPECT_FALSE(QuestionShown());
    EXPECT_EQ(Value("Sologames"), "0 played · 0 won");
    EXPECT_EQ(BarHeight(0), -1);
    Records::PlayerRecords now;
    std::string message;
    // Reads the file afresh instead of relying on the labels: it must load without complaint and
    // equal a default-built PlayerRecords.
    ASSERT_EQ(File().Load(now, message), Records::RecordsFile::LoadResult::Loaded);
    EXPECT_EQ(now, Records::PlayerRecords{});
    for (const auto& [path, bytes] : others) EXPECT_EQ(Read(path), bytes) << path;
    EXPECT_EQ(Platform::Preferences::GetInt("solocount", 0), 7);
}

TEST_F(RecordsScreenTest, ADamagedFileIsSetAsideAndTheScreenSaysSo) {
    // The capture has to exist before the screen opens, since the error is logged while the
    // records are read. The JSON written next stops in the middle of a value, and its stream is a
    // temporary, so the text is flushed and the file closed before Open.
    TestSupport::LogCapture log;
    { std::ofstream(File().Path(), std::ios::trunc) << "{\"version\": 1, \"streak\": "; }
    Open();
    SavePicture("records-damaged");
    EXPECT_NE(robot.LabelText(Bagwright::Paths::Records::Message).value_or("").find("damaged"), std::string::npos);
    EXPECT_EQ(Value("Sologames"), "0 played · 0 won");
    EXPECT_GE(log.Count(Platform::LogLevel::Error, "records.json is damaged"), 1u);
    size_t aside = 0;
    // Each comparison adds 0 or 1, so aside counts the files bearing the set-aside prefix. Exactly
    // one is wanted: the damaged file is kept, and kept once.
    for (const auto& entry : fs::directory_iterator(data.Path()))
        aside += entry.path().filename().string().starts_with("records.json.damaged-");
    EXPECT_EQ(aside, 1u);
}

struct Shape {
    const char* name;
    glm::ivec2 size;
};
// GoogleTest finds this by argument lookup and prints the shape's name in failures where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class RecordsScreenLook : public RecordsScreenTest, public ::testing::WithParamInterface<Shape> {
protected:
    // Every panel, label and button of the page lies on the screen and clear of the others it
    // sits beside (the back arrow, the heading, the reset button, the panels, the page button).
    void CheckPage(const std::string& page, const std::vector<std::string>& parts) {
        // Read at the time of the call, so the test must have set its screen shape before it gets
        // here.
        const glm::vec2 screen(Platform::Screen::Width(), Platform::Screen::Height());
        std::vector<std::pair<glm::vec2, glm::vec2>> rects;
        for (const std::string& part : parts) {
            const Platform::GameObject* found = robot.Find(page + "/" + part);
            ASSERT_NE(found, nullptr) << part;
            const auto corners = found->GetComponent<Platform::UiRect>()->WorldCorners();
            const glm::vec2 low(corners[0]), high(corners[2]);
            EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= screen.x && high.y <= screen.y)
                << part << " leaves the screen";
            // Each part is compared with those already accepted, which covers each pair once:
            // seven parts make 21 comparisons. Two rectangles are apart when one ends where the
            // other begins or earlier on either axis, so a shared edge is no overlap.
            for (size_t i = 0; i < rects.size(); ++i) {
                const bool apart = high.x <= rects[i].first.x || low.x >= rects[i].second.x ||
                                   high.y <= rects[i].first.y || low.y >= rects[i].second.y;
                EXPECT_TRUE(apart) << part << " overlaps " << parts[i];
            }
            rects.emplace_back(low, high);
        }
        const Platform::Canvas& canvas = *robot.Find(page)->GetComponent<Platform::Canvas>();
        ExpectTextsFit(canvas, page);
        ExpectControlsFit(canvas, page);
    }
};

TEST_P(RecordsScreenLook, BothPagesFitTheScreenAndNothingOverlaps) {
    Platform::Screen::Set(GetParam().size.x, GetParam().size.y, 160);
    // The negative total makes the layout cope with a score below zero as well as one above the
    // goal.
    Count({Solo(20), Solo(-2), Solo(31), {{{15, "nettle"}}, 0, "quest_witchs_list", Constants::Medal::Bronze}});
    robot.Step(2);
    Open();
    SavePicture(std::string("records-") + GetParam().name);
    CheckPage(Screen, {"BackButton", "Heading", "ResetRecordsButton", "Summary", "ChartPanel", "Message",
                       "DetailsButton"});
    robot.Tap(Bagwright::Paths::Records::Details);
    robot.Step(20);
    SavePicture(std::string("records-details-") + GetParam().name);
    CheckPage(Bagwright::Paths::RecordsDetails::Screen, {"BackButton", "Heading", "Details"});
    // The reset button is on the first page, so the details have to be closed before it can be
    // tapped.
    robot.Tap(Bagwright::Paths::RecordsDetails::Back);
    robot.Tap(Bagwright::Paths::Records::Reset);
    robot.Step(4);
    SavePicture(std::string("records-reset-question-") + GetParam().name);
}

// The last argument names each instance after its shape. GoogleTest accepts only letters, digits
// and underscores there, so a new shape needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(Shapes, RecordsScreenLook,
                         ::testing::Values(Shape{"Phone", {540, 960}}, Shape{"TallPhone", {540, 1260}},
                                           Shape{"Tablet", {768, 1024}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

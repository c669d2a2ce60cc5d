// Level sequencing on a small game of its own: a bootstrap scene and three levels, the saved
// level across runs, the next level wrapping, levels missing from the database, and the
// progress widget's segments.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/core/level_sequence_manager.h"
#include "framework/core/ui_multilevel_progress.h"
#include "platform/storage/preferences.h"
#include "support/log_capture.h"
#include "support/test_scene.h"

namespace {

using Pellmont::LevelDatabase;
using Pellmont::LevelSequenceManager;

struct LevelSettings final : Platform::DataAssetOf<LevelSettings> {
    int enemies = 0;
};
struct OtherSettings final : Platform::DataAssetOf<OtherSettings> {};

// Builds the little game the tests share. Every registered scene creates a fresh manager pointing
// at the fixture's database, so a test can edit Levels and the next scene sees the change. The
// test scene is declared after the database and the counters and is therefore destroyed before
// them, which matters because the scene builders hold pointers to both.
class LevelSequenceTest : public ::testing::Test {
protected:
    LevelSequenceTest() {
        // The saved level lives in the preferences, which outlast a single test. Without a new
        // store here and in the destructor, a level saved by one test would decide where the next
        // one starts.
        Platform::Preferences::OpenInMemory();
        // Position in Levels is the level number: Meadow is 0, Caves 1 and Summit 2. The scenes
        // "_init" and "Elsewhere" are registered below but have no number.
        for (const char* name : {"Meadow", "Caves", "Summit"})
            database.Levels.push_back({{name}, &settings});
        for (const char* name : {"_init", "Meadow", "Caves", "Summit", "Elsewhere"}) {
            // The name is captured by value because the builder runs long after this loop variable
            // has moved on.
            scene.Register(name, [this, name](Platform::Scene& s) {
                ++builds[name];
                auto& manager = s.CreateObject("Levels").AddComponent<LevelSequenceManager>();
                manager.LevelDatabase = &database;
                manager.OnLevelLoadStarted.Add([this] { ++loadsStarted; });
            });
        }
    }
    ~LevelSequenceTest() override { Platform::Preferences::OpenInMemory(); }

    // Looks the manager up on every call, since a load normally destroys the old one. A reference
    // held across a load would dangle unless its object was kept.
    LevelSequenceManager& Manager() { return *scene.FindObjectOfType<LevelSequenceManager>(); }
    // The step after the load lets the manager act on the new scene. When that scene is the
    // bootstrap, the same step also carries out the load of the saved level.
    void Start(const char* name) {
        scene.LoadNow(name);
        test.Step();
    }

    LevelSettings settings;
    LevelDatabase database;
    std::map<std::string, int> builds;
    int loadsStarted = 0;
    TestSupport::TestScene test;
    Platform::Scene& scene = test.Scene();
};

struct BootCase {
    const char* name;
    // The marker can't be -1, because a stored -1 is a case of its own.
    int saved;  // -2: nothing saved
    const char* scene;
    int level;
};
// GoogleTest calls this to describe the parameter in its output; without it the struct would
// appear as raw bytes.
void PrintTo(const BootCase& c, std::ostream* os) {
    *os << c.name;
}

class BootstrapTest : public LevelSequenceTest, public ::testing::WithParamInterface<BootCase> {};

TEST_P(BootstrapTest, TheBootstrapSceneGoesStraightToTheSavedLevel) {
    const BootCase& c = GetParam();
    if (c.saved != -2) Platform::Preferences::SetInt("currentLevel", c.saved);
    Start("_init");
    EXPECT_EQ(scene.Name(), c.scene);
    EXPECT_EQ(Manager().CurrentLevel, c.level);
    // An unusable saved number is replaced in the preferences as well: 7 and -1 both lie outside 0
    // to 2, so level 0 is loaded and saved.
    EXPECT_EQ(Manager().GetSavedLevel(), c.level);
}

// Tests are named by index because the case names contain spaces, which GoogleTest doesn't accept
// in test names.
INSTANTIATE_TEST_SUITE_P(Saved, BootstrapTest,
                         ::testing::Values(BootCase{"nothing saved", -2, "Meadow", 0},
                                           BootCase{"the last level", 2, "Summit", 2},
                                           BootCase{"beyond the levels after a content change", 7,
                                                    "Meadow", 0},
                                           BootCase{"below them", -1, "Meadow", 0}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(LevelSequenceTest, TheNextLevelAfterTheLastIsTheFirst) {
    Start("Summit");
    EXPECT_EQ(Manager().CurrentLevel, 2);
    // Level 2 is the last of three, so 3 doesn't exist and the sequence starts again at 0.
    EXPECT_EQ(Manager().NextLevel(), 0);
    // The request saves the level and raises OnLevelLoadStarted at once, but the scene changes
    // only in the next Step. The checks before and after that step tell the two stages apart.
    Manager().LoadNextLevel();
    EXPECT_EQ(Manager().GetSavedLevel(), 0) << "saved when the load starts";
    EXPECT_EQ(loadsStarted, 1);
    test.Step();
    EXPECT_EQ(scene.Name(), "Meadow");
    EXPECT_EQ(Manager().CurrentLevel, 0)
        << "the new scene's manager, not the one the load destroyed";
    EXPECT_EQ(Manager().NextLevel(), 1);
}

TEST_F(LevelSequenceTest, AManagerKeptAcrossTheLoadTakesTheLevelWhenTheLoadCompletes) {
    // This manager survives the load and "Empty" creates none, so the level checked at the end can
    // come only from the kept manager updating itself.
    scene.Register("Kept", [this](Platform::Scene& s) {
        auto& manager = s.CreateObject("Levels").AddComponent<LevelSequenceManager>();
        manager.LevelDatabase = &database;
        s.KeepAcrossLoads(manager.GetGameObject());
    });
    scene.Register("Empty", [](Platform::Scene&) {});
    // Level 1 now leads to the scene without a manager instead of to Caves.
    database.Levels[1].Scene.sceneName = "Empty";
    Start("Kept");
    LevelSequenceManager& kept = Manager();
    EXPECT_EQ(kept.CurrentLevel, -1) << "its own scene is no level";
    kept.LoadLevel(1);
    EXPECT_EQ(kept.CurrentLevel, -1) << "not before the load";
    test.Step(2);
    EXPECT_EQ(scene.Name(), "Empty");
    EXPECT_EQ(kept.CurrentLevel, 1);
}

// A level number without an entry falls back to reloading the present scene. For the bootstrap
// that fallback would repeat without end, so there it is refused with a message.
TEST_F(LevelSequenceTest, ALevelOutsideTheDatabaseReloadsTheSceneButNeverTheBootstrap) {
    Start("Caves");
    {
        // Limited to this block so that its messages can't satisfy the check on the second capture
        // below.
        TestSupport::LogCapture log;
        Manager().LoadLevel(5);
        test.Step();
        EXPECT_TRUE(log.Contains("Level being loaded isn't in the level database")) << log.Dump();
    }
    EXPECT_EQ(scene.Name(), "Caves");
    // One build comes from Start and the second from the reload, which shows that the scene was
    // really loaded again and not just left standing.
    EXPECT_EQ(builds["Caves"], 2);
    // Nothing was saved before, so the answer is the default 0. A 5 here would mean that the
    // invalid number had been written.
    EXPECT_EQ(Manager().GetSavedLevel(), 0) << "the saved level stays";

    // With no levels left, the bootstrap has nowhere to go and reaches the fallback by itself.
    database.Levels.clear();
    TestSupport::LogCapture log;
    Start("_init");
    // Extra steps give a repeating reload time to show up in the build count.
    test.Step(3);
    EXPECT_EQ(builds["_init"], 1)
        << "a bootstrap that cannot leave must not reload itself for ever";
    EXPECT_TRUE(log.Contains("bootstrap scene can't reload itself")) << log.Dump();
}

TEST_F(LevelSequenceTest, WithoutLevelsThereIsNoNextLevel) {
    database.Levels.clear();
    Start("Elsewhere");
    EXPECT_EQ(Manager().CurrentLevel, -1);
    // Set by hand so that the -1 from NextLevel comes from the empty database and not from a
    // current level that was already -1.
    Manager().CurrentLevel = 0;
    EXPECT_EQ(Manager().NextLevel(), -1);
}

TEST_F(LevelSequenceTest, TheDatabaseAnswersOnlyForItsLevels) {
    OtherSettings other;
    // A second entry for the same scene with different data. It becomes number 3, and the lookup
    // by name and data has to pass over entry 0 to find it.
    database.Levels.push_back({{"Meadow"}, &other});
    EXPECT_EQ(database.GetLevelNumber("Caves"), 1);
    EXPECT_EQ(database.GetLevelNumber("Nowhere"), -1);
    EXPECT_EQ(database.GetLevelNumber("Meadow", &other), 3);
    // The name comes back as a pointer, so that a number without an entry can answer nullptr
    // instead of an empty name.
    EXPECT_EQ(*database.GetSceneName(3), "Meadow");
    EXPECT_EQ(database.GetSceneName(4), nullptr);
    EXPECT_EQ(database.GetData(4), nullptr);
    EXPECT_EQ(database.GetData<LevelSettings>(4), nullptr);
    EXPECT_EQ(database.GetData<LevelSettings>(0), &settings);
    // The typed lookup checks the data's type before handing it out, so a null result means either
    // no such level or data of another type.
    EXPECT_EQ(database.GetData<LevelSettings>(3), nullptr) << "data of another type";
    EXPECT_EQ(database.GetData(-1), nullptr);
    EXPECT_EQ(database.ValidateLevelNumber(3), 3);
    // Four entries make 3 the highest valid number; anything past it is turned into 0, the same
    // fallback the bootstrap uses.
    EXPECT_EQ(database.ValidateLevelNumber(4), 0);
    // The typed database names its settings type once, so GetData needs no template argument.
    // Copying Levels copies the data pointers, hence the same settings object is expected.
    Pellmont::LevelDatabaseOf<LevelSettings> typed;
    typed.Levels = database.Levels;
    EXPECT_EQ(typed.GetData(1), &settings);
    EXPECT_EQ(typed.GetData(4), nullptr);
}

// ---- Progress ------------------------------------------------------------------------------

struct ProgressCase {
    const char* name;
    // Counted from 0, while the segment texts below are counted from 1.
    int level;
    std::string current, next;
    std::vector<char> balls;  // c complete, g grey (the current level), p plain
};
void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressTest, BallsShowTheLevelsDoneAndTheOneOnShow) {
    const ProgressCase& c = GetParam();
    TestSupport::TestScene test;
    LevelDatabase database;
    Platform::Scene& scene = test.Scene();
    Platform::GameObject& root = scene.CreateObject("Progress");
    auto& manager = root.AddComponent<LevelSequenceManager>();
    manager.LevelDatabase = &database;
    // The level is set by hand because the database is empty and could not supply one.
    manager.CurrentLevel = c.level;
    auto& progress = root.AddComponent<Ovenhall::UIMultilevelProgress>();
    progress.CurrentSegmentText =
        &scene.CreateObject("Current", &root).AddComponent<Platform::TextLabel>();
    progress.NextSegmentText =
        &scene.CreateObject("Next", &root).AddComponent<Platform::TextLabel>();
    progress.SmallBall.texture = "ball.svg";
    progress.SmallBallGrey.texture = "ball_grey.svg";
    progress.CompleteTint = Platform::Color{0, 1, 0, 1};
    progress.IncompleteTint = Platform::Color{0.5f, 0.5f, 0.5f, 1};
    // The number of balls is the length of a segment, so four levels make up one segment here.
    for (int i = 0; i < 4; ++i)
        progress.LevelBalls.emplace_back(
            &scene.CreateObject("Ball", &root).AddComponent<Platform::Image>());
    // The widget's fields are filled in after AddComponent, so texts and balls can be checked only
    // once this step has let it read them.
    test.Step();
    EXPECT_EQ(progress.LevelManager.Get(), &manager) << "found in the scene";
    EXPECT_EQ(progress.CurrentSegmentText->Text(), c.current);
    EXPECT_EQ(progress.NextSegmentText->Text(), c.next);
    std::vector<char> balls;
    for (const auto& ball : progress.LevelBalls) {
        const bool complete = ball->GetColor() == progress.CompleteTint;
        const bool grey = ball->GetSprite().texture == "ball_grey.svg";
        // A ball with both the complete tint and the grey sprite becomes '?', which no case
        // expects, so a mixed state fails instead of passing as either one.
        balls.push_back(complete ? (grey ? '?' : 'c') : (grey ? 'g' : 'p'));
    }
    EXPECT_EQ(balls, c.balls);
}

// With four balls, level 6 is in segment 6 / 4 + 1 = 2 at position 6 % 4 = 2: two balls are
// complete and the third is grey. Level 7 moves the grey one to the last place. For -1 the texts
// fall back to the first segment and no ball is marked.
INSTANTIATE_TEST_SUITE_P(
    Levels, ProgressTest,
    ::testing::Values(ProgressCase{"first level", 0, "1", "2", {'g', 'p', 'p', 'p'}},
                      ProgressCase{"level 6", 6, "2", "3", {'c', 'c', 'g', 'p'}},
                      ProgressCase{"last of a segment", 7, "2", "3", {'c', 'c', 'c', 'g'}},
                      ProgressCase{
                          "a scene outside the levels", -1, "1", "2", {'p', 'p', 'p', 'p'}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(ProgressSegmentsTest, ASegmentOfNoLevelsIsRefused) {
    TestSupport::TestScene test;
    auto& progress =
        test.Scene().CreateObject("Progress").AddComponent<Ovenhall::UIMultilevelProgress>();
    // A valid call first: 9 levels at four per segment give segment 3 and position 1. The refused
    // call must leave these values alone, so they are what the checks below expect.
    progress.CalculateSegments(9, 4);
    TestSupport::LogCapture log;
    progress.CalculateSegments(5, 0);
    EXPECT_EQ(progress.CurrentSegment(), 3);
    EXPECT_EQ(progress.CurrentLevelInSegment(), 1);
    EXPECT_TRUE(log.Contains("at least one level")) << log.Dump();
}

}  // namespace

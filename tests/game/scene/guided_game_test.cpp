// The guided first game as a new player meets it: the robot follows the coach alone from Learn
// to play on the title back to the title, and at each step the rules show the lesson the step
// teaches (a met and an unmet option, an item buried for good, a forced pass that covers a pile,
// a pair and junk in the score). Skip leaves for the title from every step, and the game
// leaves the data folder exactly as it found it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "app/robot/coach_follower.h"
#include "app/robot/scene_queries.h"
#include "game/data/guided_deal.h"
#include "game/data/item_requirement.h"
#include "game/data/junk_rule.h"
#include "game/data/squire.h"
#include "game/data/player.h"
#include "game/data/story.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/tableau_point.h"
#include "game/flow/turn_manager.h"
#include "game/records/records_file.h"
#include "game/save/game_saver.h"
#include "game/save/save_file.h"
#include "game/scene/coach_builder.h"
#include "game/scene/game_scene_fixture.h"
#include "game/scene/scene_style.h"
#include "game/scene/screen_paths.h"
#include "game/scene/setup_walk.h"
#include "game/screens/ui_coach.h"
#include "game/screens/ui_card_placement.h"
#include "game/tableau/card.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/item.h"
#include "game/tableau/selection_manager.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_hit_test.h"
#include "platform/ui/ui_rect.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/preferences.h"
#include "support/temp_dir.h"

namespace {

using namespace Bagwright;
namespace fs = std::filesystem;

std::map<std::string, std::string> FolderBytes(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    return files;
}

class GuidedGameTest : public SceneTest::GameSceneFixture {
protected:
    GuidedGameTest() {
        Platform::Preferences::Open(data.Path());
        // A player who has played before and left a game saved: none of it may change.
        std::string message;
        EXPECT_TRUE(Records::RecordsFile(data.Path()).Add({{{27, "pim_larkspur"}}, 25, "", Constants::Medal::None},
                                                          message));
        Platform::Preferences::SetInt("solocount", 3);
        Restart();
        SceneTest::WalkToSummary(robot, {1});
        SceneTest::StartFromSummary(robot, 1);
        SceneTest::RecruitShownSquire(robot);
        robot.Step(10);
        if (GameSaver* saver = Scene().FindObjectOfType<GameSaver>()) saver->Flush();
        Restart();
        EXPECT_TRUE(robot.IsVisible(Bagwright::Paths::Title::Continue)) << "a game is saved";
        before = FolderBytes(data.Path());
    }
    ~GuidedGameTest() override { Platform::Preferences::OpenInMemory(); }

    void Restart() {
        Scene().Reload();
        robot.Step(2);
    }
    UICoach& Coach() { return *Scene().FindObjectOfType<UICoach>(true); }
    std::string ShownLesson() { return robot.LabelText("UI/CoachScreen/Panel/Text").value_or(""); }
    std::string Lesson(const std::string& name) { return sceneContent.coach.lessons.at(name)->Text(); }
    static constexpr const char* ArmourCount = "UI/TableauScreen/BottomBar/Inventory/Armour/Count";
    const Data::GuidedDeal& Deal() { return *sceneContent.coach.deal; }
    Data::Player& Player() { return *TurnManager::Instance()->ActivePlayer(); }
    const Data::Story& Story() { return *BoardManager::Instance()->GetCurrentStory(); }
    bool Met(size_t option) { return Story().Requirements()[option].IsSatisfiedBy(Player()); }
    /// From the title, the help's Learn to play (a game has been finished in this folder).
    void BeginFromHelp() {
        ASSERT_FALSE(robot.IsVisible(Bagwright::Paths::Title::Learn)) << "a game was finished here";
        robot.Tap(Bagwright::Paths::Title::Help);
        robot.Step(10);
        ASSERT_TRUE(robot.IsVisible("UI/InfoModal/LearnButton"));
        robot.Tap("UI/InfoModal/LearnButton");
        robot.Step(2);
        ASSERT_NE(BoardWizard::Instance().Guided.Get(), nullptr);
    }

    TestSupport::TempDir data;
    std::map<std::string, std::string> before;
};

TEST_F(GuidedGameTest, TheRobotFinishesItByFollowingTheCoachAndEachLessonHappensByTheRules) {
    BeginFromHelp();
    CoachFollower follower(robot);
    std::map<std::string, std::string> failures;
    std::set<std::string> checked;
    size_t buriedBefore = 0;
    int covering = -1;
    std::string armourBefore, armourTicked;
    auto lesson = [&](const std::string& step) {
        // Checked when the step is first shown, before the finger acts on it.
        if (step == "recruit") {
            for (const Data::Squire* squire : SceneTest::CarouselSquires(robot))
                if (squire != Deal().OfferedSquire()) failures[step] = "another squire is offered";
            // The lesson says what the squire's own card says.
            for (const auto& rule : Deal().OfferedSquire()->JunkRules())
                if (ShownLesson().find(rule->FlavorText()) == std::string::npos) failures[step] = "the squire's rule is not told";
        } else if (step == "t1_pile") {
            // A press on the dimmed story is answered, and changes nothing.
            robot.Tap(robot.CenterOf("UI/StoryScreen/StoryCard"));
            robot.Step();
            if (Coach().Shown() != step || robot.LabelText("UI/CoachScreen/Panel/Nudge") != Lesson("nudge_tap"))
                failures[step] = "a press outside the ring gets no word";
        } else if (step == "t1_end") {
            // The card is ticked into place: the counters show the bag it makes.
            armourTicked = *robot.LabelText(ArmourCount);
        } else if (step == "t1_done") {
            if (armourTicked != std::to_string(Player().GetItemCount(Constants::ItemType::Armour, false)) ||
                armourTicked == armourBefore)
                failures[step] = "the armour counter read " + armourTicked + " once the card was ticked, " +
                                 armourBefore + " before it";
        } else if (step == "game_over") {
            const int total = ScoreManager::Instance()->GetPlayerScore(Player()).Total();
            const int goal = ScoreManager::Instance()->WinScore();
            std::string verdict = Lesson(total >= goal ? "verdict_hired" : "verdict_short");
            verdict.replace(verdict.find("{total}"), 7, std::to_string(total));
            verdict.replace(verdict.find("{goal}"), 6, std::to_string(goal));
            if (ShownLesson().find(verdict) == std::string::npos) failures[step] = "no word of what the total would have made";
        } else if (step == "t1_place") {
            armourBefore = *robot.LabelText(ArmourCount);
        } else if (step == "t1_option") {
            if (!Met(0) || Met(1))
                failures[step] = "the first option should be met and the second not; met: " + std::to_string(Met(0)) +
                                 std::to_string(Met(1)) + " with " + std::to_string(Player().Items().size()) + " items";
            buriedBefore = Player().Items().size();
        } else if (step == "t2_pass") {
            covering = static_cast<int>(Player().Items().size()) - static_cast<int>(buriedBefore);
            if (Met(0) || Met(1)) failures[step] = "an option is met: the pass is not forced";
            if (!BoardManager::Instance()->GetCurrentLeftLoot() || BoardManager::Instance()->GetCurrentLeftLoot()->empty())
                failures[step] = "no loot on the left pile for the story card to cover";
        } else if (step == "score_pairs" || step == "score_junk") {
            std::map<Constants::PointType, int> kinds;
            for (const auto& [kind, points] : ScoreManager::Instance()->GetPlayerScore(Player()).GetBreakdown())
                kinds[kind] += points;
            if (step == "score_pairs" && kinds[Constants::PointType::Adjacent] <= 0)
                failures[step] = "no neighbouring pair scores: items " + std::to_string(kinds[Constants::PointType::Item]) +
                                 ", junk " + std::to_string(kinds[Constants::PointType::Junk]);
            if (step == "score_junk" && kinds[Constants::PointType::Junk] >= 0) failures[step] = "no junk costs points";
        } else if (step == "t3_option") {
            if (!Met(0)) failures[step] = "the option the coach asks for is not met";
        }
    };
    std::vector<std::string> passed;
    for (int frame = 0; frame < 20000; ++frame) {
        UICoach& coach = Coach();
        passed = coach.Passed();
        const std::string shown = coach.Shown();
        if (!shown.empty() && checked.insert(shown).second) lesson(shown);
        const bool last = shown == "game_over";
        if (!follower.Act()) robot.Step();
        if (last && GameManager::Instance()->State() == GameState::Setup) {
            passed.push_back("game_over");
            break;
        }
    }
    EXPECT_EQ(passed, Deal().StepNames()) << "every step in order, none skipped";
    for (const auto& [step, why] : failures) ADD_FAILURE() << step << ": " << why;
    // Three items of the first loot card came in; what it covered, the gauntlets among them, left.
    EXPECT_GE(covering, -1);
    EXPECT_LE(covering, 2) << "the first loot card should bury an item for good";
    EXPECT_TRUE(robot.IsVisible(Bagwright::Paths::Title::Screen)) << robot.ShownScreen();
    EXPECT_EQ(BoardWizard::Instance().Guided.Get(), nullptr) << "the next game is an ordinary one";
    EXPECT_EQ(FolderBytes(data.Path()), before) << "the guided game counts for nothing and saves nothing";
}

// The title's one gold button is the first choice to make: Learn to play until a game has been
// finished in the data folder, the single game afterwards.
TEST_F(GuidedGameTest, TheTitleMakesLearnToPlayTheFirstChoiceUntilAGameIsFinished) {
    auto picture = [&](const char* button) {
        return robot.Find(std::string(Bagwright::Paths::Title::Modes) + "/" + button)->GetComponent<Platform::Image>()->GetSprite().texture;
    };
    EXPECT_FALSE(robot.IsVisible(Bagwright::Paths::Title::Learn));
    EXPECT_EQ(picture("SingleGameButton"), Style::MainButtonPicture);
    TestSupport::TempDir fresh;
    Platform::Preferences::Open(fresh.Path());
    Restart();
    EXPECT_TRUE(robot.IsVisible(Bagwright::Paths::Title::Learn));
    EXPECT_EQ(picture("LearnButton"), Style::MainButtonPicture);
    EXPECT_EQ(picture("SingleGameButton"), Style::ButtonPicture);
    EXPECT_EQ(picture("CampaignButton"), Style::ButtonPicture);
    Platform::Preferences::OpenInMemory();
}

TEST_F(GuidedGameTest, SkipLeavesForTheTitleFromEveryStep) {
    const std::vector<std::string> steps = Deal().StepNames();
    std::vector<std::string> skipped;
    for (const std::string& target : steps) {
        SCOPED_TRACE(target);
        Restart();
        BeginFromHelp();
        CoachFollower follower(robot);
        bool reached = false;
        for (int frame = 0; frame < 20000 && !reached; ++frame) {
            const std::string current = Coach().Current();
            if (current == target && Coach().Shown() == target) {
                reached = true;
                break;
            }
            // A step the game took by itself is never shown: there is nothing to skip there.
            if (std::find(steps.begin(), steps.end(), current) > std::find(steps.begin(), steps.end(), target)) break;
            if (!follower.Act()) robot.Step();
        }
        if (!reached) continue;
        robot.Tap("UI/CoachScreen/Panel/SkipButton");
        robot.Step(30);
        EXPECT_TRUE(robot.IsVisible(Bagwright::Paths::Title::Screen)) << robot.ShownScreen();
        EXPECT_EQ(GameManager::Instance()->State(), GameState::Setup);
        EXPECT_TRUE(Coach().Shown().empty());
        EXPECT_EQ(FolderBytes(data.Path()), before);
        skipped.push_back(target);
    }
    EXPECT_GE(skipped.size(), steps.size() - 8) << "most steps are shown, and each was skipped";
}

struct Shape {
    const char* name;
    glm::ivec2 size;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class GuidedGameLook : public GuidedGameTest, public ::testing::WithParamInterface<Shape> {};

using Box = std::pair<glm::vec2, glm::vec2>;
bool Overlap(const Box& a, const Box& b) {
    return a.first.x < b.second.x - 0.5f && b.first.x < a.second.x - 0.5f && a.first.y < b.second.y - 0.5f &&
           b.first.y < a.second.y - 0.5f;
}
bool Inside(glm::vec2 p, const Box& b) {
    return p.x >= b.first.x && p.x <= b.second.x && p.y >= b.first.y && p.y <= b.second.y;
}

// Each lesson as the player sees it: the instruction's panel and Skip on the screen and clear of
// the control it asks for, a refused pose readable in the open, the pair lesson ringing the pairs
// that scored, and (with PM_SHOTS_DIR set) a picture of the step.
TEST_P(GuidedGameLook, EachStepShowsItsInstructionOnScreenClearOfTheSpotItOpens) {
    Platform::Screen::Set(GetParam().size.x, GetParam().size.y, 160);
    Restart();
    BeginFromHelp();
    CoachFollower follower(robot);
    std::set<std::string> pictured, refused;
    const glm::vec2 screen(Platform::Screen::Width(), Platform::Screen::Height());
    const Box whole{glm::vec2(0), screen};
    auto boxOf = [&](const std::string& path) { return *SceneQueries::BoxOf(*robot.Find(path)); };
    auto shownBoxes = [&](const std::vector<std::string>& names) {
        std::vector<std::pair<std::string, Box>> boxes;
        for (const std::string& name : names) {
            const Platform::GameObject* o = robot.Find("UI/CoachScreen/" + name);
            if (o && o->ActiveInHierarchy()) boxes.emplace_back(name, *SceneQueries::BoxOf(*o));
        }
        return boxes;
    };
    // Drags the held card off its place until the rules refuse the pose; the refusal as the
    // card's panel words it.
    auto refuse = [&](Card& card) -> std::optional<std::string> {
        UICardPlacement* placement = card.GetGameObject().GetComponentInChildren<UICardPlacement>(true);
        const Platform::Ref<Card> held(&card);
        for (const glm::vec2 cells : {glm::vec2(0, 3), glm::vec2(3, 0), glm::vec2(-3, 0), glm::vec2(0, -3),
                                      glm::vec2(2, 2), glm::vec2(-2, -2), glm::vec2(0, 1), glm::vec2(1, 0)}) {
            // A finger on the card where no control lies over it.
            std::optional<glm::vec2> grab;
            for (const glm::vec2 nudge : {glm::vec2(0), glm::vec2(0, 0.6f), glm::vec2(0, -0.6f), glm::vec2(0.6f, 0),
                                          glm::vec2(-0.6f, 0), glm::vec2(0, 1.2f), glm::vec2(0, -1.2f)}) {
                const std::optional<glm::vec2> at = robot.WorldToScreen(held->GetTransform().Position() + glm::vec3(nudge, 0));
                if (at && !Platform::UiHitTest::At(robot.Scene(), *at)) {
                    grab = at;
                    break;
                }
            }
            const std::optional<glm::vec2> to = robot.WorldToScreen(*Coach().CurrentTarget().spot + glm::vec3(cells, 0));
            if (!grab || !to) return std::nullopt;
            robot.Drag(*grab, *to, 8, 0, 2);
            for (int i = 0; i < 60 && held && placement->refusalText->Text().empty(); ++i) robot.Step();
            if (!held) return std::nullopt;
            robot.Step(12);  // the camera brings the card out from under a panel, the coach follows
            if (!placement->refusalText->Text().empty() && !Coach().Shown().empty()) {
                EXPECT_FALSE(placement->refusalPanel->ActiveSelf()) << "the refusal is said twice";
                return placement->refusalText->Text();
            }
            if (!Coach().CurrentTarget().spot) return std::nullopt;
        }
        return std::nullopt;
    };
    for (int frame = 0; frame < 20000; ++frame) {
        const std::string shown = Coach().Shown();
        if (!shown.empty() && pictured.insert(shown).second) {
            // The tints and the camera's glides settle (on a drag step, two: to the card, then
            // to its place).
            robot.Step(Coach().CurrentTarget().spot ? 100 : 40);
            if (Coach().Shown() != shown) continue;  // the step passed while it settled
            const size_t index = pictured.size();
            SavePicture(std::string("guided-") + GetParam().name + "-" + (index < 10 ? "0" : "") +
                        std::to_string(index) + "-" + shown);
            const Box panel = boxOf("UI/CoachScreen/Panel");
            EXPECT_TRUE(Inside(panel.first, whole) && Inside(panel.second, whole)) << shown << ": the panel leaves the screen";
            const UICoach::Target target = Coach().CurrentTarget();
            if (target.control && target.control != robot.Find("UI/CoachScreen/Panel/NextButton")) {
                const std::optional<Box> control = SceneQueries::BoxOf(*target.control);
                ASSERT_TRUE(control);
                EXPECT_FALSE(Overlap(panel, *control)) << shown << ": the panel covers some of what it asks for";
            }
            if (shown == "score_pairs") {
                // Each pair that scored lies in a ring of its own.
                const auto rings = shownBoxes({"Mark1", "Mark2", "Mark3", "Mark4", "Mark5", "Mark6", "Mark7", "Mark8"});
                int pairs = 0;
                for (const TableauPoint& e : ScoreManager::Instance()->GetPlayerScore(Player()).Scores) {
                    if (e.Type != Constants::PointType::Adjacent) continue;
                    ++pairs;
                    const bool ringed = std::any_of(rings.begin(), rings.end(), [&](const auto& ring) {
                        return std::all_of(e.Items.begin(), e.Items.end(), [&](const auto& item) {
                            return item && Inside(*robot.WorldToScreen(item->GetTransform().Position()), ring.second);
                        });
                    });
                    EXPECT_TRUE(ringed) << "a pair that scored is not ringed";
                }
                EXPECT_GT(pairs, 0);
                EXPECT_EQ(rings.size(), static_cast<size_t>(pairs)) << "a ring for each pair, none else";
            }
            ExpectControlsFit(*robot.Find("UI/CoachScreen")->GetComponent<Platform::Canvas>(), shown);
            if (const Platform::Canvas* screen = CurrentScreen()) {
                ExpectControlsFit(*screen, shown);
                ExpectTextsFit(*screen, shown);
            }
            const auto* text = robot.Find("UI/CoachScreen/Panel/Text")->GetComponent<Platform::TextLabel>();
            EXPECT_LE(text->PreferredSize().y, text->Rect()->Size().y + 1) << shown << ": the lesson overflows its panel";
        }
        // Then, on a drag step, a pose off the outline that the rules refuse.
        const UICoach::Target now = Coach().CurrentTarget();
        if (now.spot && now.card && Coach().Shown() == shown && refused.insert(shown).second) {
            const std::optional<std::string> why = refuse(*now.card);
            ASSERT_TRUE(why) << shown << ": no pose off the outline was refused";
            SavePicture(std::string("guided-") + GetParam().name + "-refused-" + shown);
            // Said in the coach's panel, which nothing of the coach's lies over, whole.
            EXPECT_EQ(robot.LabelText("UI/CoachScreen/Panel/Nudge"), *why) << shown;
            const Box panel = boxOf("UI/CoachScreen/Panel"), line = boxOf("UI/CoachScreen/Panel/Nudge");
            EXPECT_TRUE(Inside(panel.first, whole) && Inside(panel.second, whole)) << shown << ": the panel leaves the screen";
            EXPECT_TRUE(Inside(line.first, panel) && Inside(line.second, panel)) << shown << ": the refusal leaves the panel";
            const auto* said = robot.Find("UI/CoachScreen/Panel/Nudge")->GetComponent<Platform::TextLabel>();
            EXPECT_LE(said->PreferredSize().y, said->Rect()->Size().y + 1) << shown << ": the refusal is cut";
            const auto* lesson = robot.Find("UI/CoachScreen/Panel/Text")->GetComponent<Platform::TextLabel>();
            EXPECT_FALSE(Overlap(line, *SceneQueries::BoxOf(lesson->GetGameObject()))) << shown << ": the refusal lies over the lesson";
            continue;
        }
        const bool last = shown == "game_over";
        if (!follower.Act()) robot.Step();
        if (last && GameManager::Instance()->State() == GameState::Setup) break;
    }
    EXPECT_EQ(refused.size(), 3u) << "each drag step refused a pose once";
    EXPECT_TRUE(pictured.count("game_over")) << "the guided game was played to its end; stopped at "
                                             << Coach().Current() << ": " << follower.Why();
}

INSTANTIATE_TEST_SUITE_P(Shapes, GuidedGameLook,
                         ::testing::Values(Shape{"Phone", {540, 960}}, Shape{"TallPhone", {540, 1260}},
                                           Shape{"Tablet", {768, 1024}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

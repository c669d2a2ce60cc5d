/*
 * Plays the guided game in a loop: Play calls Act, which asks the coach afresh for its target and
 * taps the control or drags the card, and steps one frame whenever Act could do nothing. Progress
 * is a change in the coach's step or the game's state; too many frames without one end the run.
 * The reason for a failed try is kept in a shared field, which progress clears and a stalled run
 * hands back. The lessons count as done once the last step was tapped and the title's state has
 * returned.
 */
#include "app/robot/coach_follower.h"

#include "app/robot/scene_queries.h"
#include "game/flow/game_manager.h"
#include "game/scene/screen_paths.h"
#include "game/screens/ui_coach.h"
#include "game/tableau/card.h"
#include "game/tableau/card_grid.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_hit_test.h"

namespace Bagwright {
namespace {

// Looked up at each use rather than kept, because the last tap reloads the scene and would leave a
// stored pointer behind.
UICoach* CoachOf(Platform::Scene& scene) { return scene.FindObjectOfType<UICoach>(true); }

// Compares x and y only, so height does not matter. A card without a CardGrid has no goal to reach
// and counts as resting.
bool Rests(const Card& card) {
    const CardGrid* grid = card.GetComponent<CardGrid>();
    return !grid || glm::distance(glm::vec2(card.GetTransform().Position()), glm::vec2(grid->Goal())) < 1e-4f;
}

}  // namespace

std::string CoachFollower::Step() const {
    const UICoach* coach = CoachOf(robot.Scene());
    return coach ? coach->Shown() : std::string();
}

// True means something was tapped, not that the lessons run. Tapping the help only opens it; the
// next Act comes back here and finds the LearnButton inside.
bool CoachFollower::Start() {
    for (const char* path : {Paths::Title::Learn, "UI/InfoModal/LearnButton"}) {
        const Platform::GameObject* button = robot.Find(path);
        if (button && SceneQueries::WhyNotInteractable(robot.Scene(), *button).empty()) {
            robot.Tap(path);
            return true;
        }
    }
    // Not offered on the title once a game has been finished: the help offers it.
    const Platform::GameObject* help = robot.Find(Paths::Title::Help);
    if (help && SceneQueries::WhyNotInteractable(robot.Scene(), *help).empty()) {
        robot.Tap(Paths::Title::Help);
        robot.Step(10);
        return true;
    }
    // Not final: Play steps a frame and tries again until its stall limit, so a button that
    // becomes pressable later is still found.
    why = "Learn to play is offered neither on the title nor in the help";
    return false;
}

bool CoachFollower::Act() {
    UICoach* coach = CoachOf(robot.Scene());
    const GameManager* game = GameManager::Instance();
    if (!coach || !game) return false;
    // Without the lastStepDone test, a caller that goes on calling Act would start the lessons
    // again from the title.
    if (coach->Shown().empty()) {
        if (game->State() == GameState::Setup && !lastStepDone) return Start();
        return false;
    }
    // Copied before the tap, which may move the coach on; the test for the last step below needs
    // the step that was tapped.
    const std::string step = coach->Shown();
    const UICoach::Target target = coach->CurrentTarget();
    if (target.control) {
        const std::string hidden = SceneQueries::WhyNotInteractable(robot.Scene(), *target.control);
        if (!hidden.empty()) {
            why = SceneQueries::PathOf(*target.control) + " cannot be pressed: " + hidden;
            return false;
        }
        robot.Tap(SceneQueries::PathOf(*target.control));
        if (step == "game_over") lastStepDone = true;
        robot.Step(2);
        return true;
    }
    if (target.spot && target.card) return DragHeldCardTo(*target.spot);
    return false;
}

bool CoachFollower::DragHeldCardTo(glm::vec3 world) {
    UICoach* coach = CoachOf(robot.Scene());
    Card* card = coach ? coach->CurrentTarget().card : nullptr;
    if (!card) return false;
    // The card may go away while the drag plays out, so the wait below tests this reference before
    // using it.
    const Platform::Ref<Card> held(card);
    const glm::vec3 from = card->GetTransform().Position();
    const std::optional<glm::vec2> fromScreen = robot.WorldToScreen(from);
    const std::optional<glm::vec2> toScreen = robot.WorldToScreen(world);
    if (!fromScreen || !toScreen) {
        why = "no camera shows the card";
        return false;
    }
    // A grab point on the card that no control lies over.
    std::optional<glm::vec2> grab;
    // Tries the card's centre first, then points 0.6 units off it along y and x, and takes the
    // first that is on screen with no control over it.
    for (glm::vec2 nudge : {glm::vec2(0, 0), glm::vec2(0, 0.6f), glm::vec2(0, -0.6f), glm::vec2(0.6f, 0),
                            glm::vec2(-0.6f, 0)}) {
        const std::optional<glm::vec2> at = robot.WorldToScreen(from + glm::vec3(nudge, 0));
        if (at && !Platform::UiHitTest::At(robot.Scene(), *at)) {
            grab = at;
            break;
        }
    }
    if (!grab) {
        why = "no part of the card is open to a finger";
        return false;
    }
    // Moves the finger by the card's own screen distance, keeping the grab offset. With the card
    // at (300, 500), the spot at (700, 200) and a grab at (300, 540), the finger ends at (700,
    // 240).
    const glm::vec2 to = *grab + (*toScreen - *fromScreen);
    robot.Drag(*grab, to, 12, 0, 2);
    // The wait's outcome is not looked at: true means the drag was made, not that the card was
    // accepted. If the step stays the same, the next Act drags again.
    robot.WaitUntil("the card to rest", [&] { return !held || Rests(*held); }, 120);
    return true;
}

CoachFollowerResult CoachFollower::Play() {
    CoachFollowerResult result;
    const int start = robot.FramesStepped();
    std::string lastKey, lastStep;
    int lastChange = start;
    while (true) {
        const int now = robot.FramesStepped();
        result.frames = now - start;
        const GameManager* game = GameManager::Instance();
        // Setup with no step shown also describes the title before the lessons begin; only
        // lastStepDone tells the two apart.
        if (lastStepDone && game && game->State() == GameState::Setup && Step().empty()) {
            result.finished = true;
            return result;
        }
        // With the default limit of 1800, a last change at frame 500 lets the run go on through
        // frame 2300.
        if (now - lastChange > stallFrames) {
            result.step = lastStep.empty() ? "no step" : lastStep;
            result.why = why.empty() ? "nothing changed for " + std::to_string(now - lastChange) + " frames" : why;
            return result;
        }
        // Act takes no frame when it returns false, so without this step the frame count would
        // stand still and the stall limit would never be reached.
        if (!Act()) robot.Step();
        // The last tap reloads the scene: the game manager is looked up afresh.
        const GameManager* after = GameManager::Instance();
        const std::string step = Step();
        // The bar keeps the key from ever being empty, so the first pass always counts as a
        // change.
        const std::string key = step + "|" + (after ? std::to_string(static_cast<int>(after->State())) : "");
        if (key != lastKey) {
            lastKey = key;
            lastChange = robot.FramesStepped();
            // Dropped on progress, so that an obstacle already passed is not given as the reason
            // for a later stall.
            why.clear();
        }
        if (!step.empty()) lastStep = step;
    }
}

}  // namespace Bagwright

// Reduce motion under a finger: every screen that moves for show is at rest one frame after it
// shows (the carousel, the story card's turn-over and its way to a pile, a card laid on the
// table, the scoring view), and the Settings switch turns it on.
#include <optional>
#include <ostream>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "framework/presentation/reduce_motion.h"
#include "game/scene/screen_paths.h"
#include "game/scene/setup_walk.h"
#include "game/screens/story_fixture.h"
#include "game/screens/ui_lerping_flipping_card.h"
#include "game/screens/ui_squire_selection_screen.h"
#include "game/tableau/camera_pan_input.h"
#include "game/tableau/card.h"
#include "game/tableau/card_grid.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/storage/preferences.h"
#include "platform/ui/toggle.h"

namespace {

using Bagwright::GameState;
using Pellmont::Animation::ReduceMotion;
using namespace StoryTest;

/// After the starting cards, `stories` stories; the last one's turn ends in the scoring.
Game Stories(int stories) {
    Game game;
    game.left = {"reeve_armoury"};
    game.right = {"spider_tunnel"};
    game.deck = {"hedge_school", "troll_riddle", "fortune_teller", "wolf_pack"};
    // The first two names are the player's starting cards, so Stories(1) keeps three names and
    // ends on fortune_teller, while Stories(2) keeps all four. A count above 2 would pad the deck
    // with empty names.
    game.deck.resize(size_t(2 + stories));
    return game;
}

// Forces reduce motion on from the constructor, before the test body runs, and lifts the override
// in the destructor so that it does not carry over into the next test.
class ReduceMotionScreens : public StoryFixture {
protected:
    ReduceMotionScreens() { ReduceMotion::ForRun(true); }
    ~ReduceMotionScreens() override { ReduceMotion::ForRun(std::nullopt); }

    // Drops z, so a card lying in front of or behind its goal still counts as being there.
    bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a), glm::vec2(b)) < 1e-3f; }
    /// Runs frames until `screen` is the one shown; the frame it shows in is the last.
    void WaitForScreen(const char* screen) {
        // ASSERT_TRUE leaves this helper alone: after a timeout the caller still carries on with
        // its next tap.
        ASSERT_TRUE(robot.WaitUntil(screen, [&] { return robot.ShownScreen().find(screen) != std::string::npos; }));
    }
    /// The story card, where it is going, loot side up and turned no further.
    std::optional<std::string> CardAtRestOn(const char* target) {
        // Gives the first reason the card is not at rest, or none. The turn is checked before the
        // place, and a null target stands for the card's own base position.
        Bagwright::UILerpingFlippingCard& card = Flipper();
        if (card.Flipping()) return "still turning";
        if (FrontScale() != 1 || BackScale() != 0) return "not loot side up";
        const Platform::GameObject* to = target ? &Object(target) : card.basePosition.Get();
        // Compared by object, not by place, so a card that happens to stand on the right spot
        // while bound for another is still reported.
        if (card.Target() != to) return "going elsewhere";
        if (!Near(card.GetTransform().Position(), to->GetTransform().Position())) return "still on its way";
        return std::nullopt;
    }
};

// One row of the table below. The functions take the base fixture because AtRest needs this type
// as its parameter and so can only be declared after it. Lambdas without captures convert to these
// pointers.
struct Effect {
    const char* name;
    /// Taps up to the frame the screen shows.
    void (*show)(ReduceMotionScreens&);
    /// What is not at rest yet, or none.
    std::optional<std::string> (*rest)(ReduceMotionScreens&);
};
void PrintTo(const Effect& e, std::ostream* os) { *os << e.name; }

// The using lines make protected fixture members public, since the lambdas in the table are not
// members and could not reach them otherwise.
class AtRest : public ReduceMotionScreens, public ::testing::WithParamInterface<Effect> {
public:
    using ReduceMotionScreens::robot;
    using ReduceMotionScreens::Start;
    using ReduceMotionScreens::CardAtRestOn;
    using ReduceMotionScreens::Selected;
    using ReduceMotionScreens::Near;
    using ReduceMotionScreens::WaitForScreen;
};

TEST_P(AtRest, OneFrameAfterShowing) {
    GetParam().show(*this);
    // Exactly one frame: stepping further would let a short animation finish and pass unnoticed.
    robot.Step();
    const std::optional<std::string> moving = GetParam().rest(*this);
    // The message is evaluated only when the check fails, and then the optional holds a value, so
    // reading it is sound.
    EXPECT_FALSE(moving) << *moving;
}

const Effect Effects[] = {
    {"CarouselComesToRestEnlarged",
     [](ReduceMotionScreens& t) {
         // The cast holds because the rows are run by AtRest's own test, which passes itself.
         auto& f = static_cast<AtRest&>(t);
         SceneTest::WalkToSummary(f.robot, {1, SceneTest::Decks::Base, false});
         SceneTest::StartFromSummary(f.robot, 1);
     },
     [](ReduceMotionScreens& t) -> std::optional<std::string> {
         auto& f = static_cast<AtRest&>(t);
         if (!SceneTest::EnlargedSquire(f.robot)) return "no portrait enlarged";
         if (!f.robot.IsInteractable(SceneTest::ContinuePath)) return "Continue waits";
         const Platform::GameObject* flair = f.robot.Find("UI/SquireSelectScreen/Carousel/Flair");
         // A missing decoration passes; one that is there must already be at its full scale of
         // exactly 1.
         if (flair && flair->GetTransform().LocalScale().x != 1) return "the decoration grows";
         return std::nullopt;
     }},
    {"StoryCardTurnedOver",
     [](ReduceMotionScreens& t) {
         auto& f = static_cast<AtRest&>(t);
         // Two stories, so that passing the first leaves one to draw. With a single story the pass
         // would lead to the scoring instead.
         f.Start(Stories(2));
         f.robot.Tap(Pass);
         f.WaitForScreen("DrawNextStoryScreen");
     },
     [](ReduceMotionScreens& t) { return static_cast<AtRest&>(t).CardAtRestOn(nullptr); }},
    {"StoryCardOnItsPile",
     [](ReduceMotionScreens& t) {
         auto& f = static_cast<AtRest&>(t);
         f.Start(Stories(2));
         f.robot.Tap(Pass);
         f.WaitForScreen("DrawNextStoryScreen");
         // The same path is the tap's goal here and the card's expected target in the check below.
         f.robot.Tap(DrawRight);
     },
     [](ReduceMotionScreens& t) { return static_cast<AtRest&>(t).CardAtRestOn(DrawRight); }},
    {"CardLaidOnTheLattice",
     [](ReduceMotionScreens& t) {
         auto& f = static_cast<AtRest&>(t);
         f.Start(Stories(2));
         f.robot.Tap(Option2);
         f.robot.Tap(StoryLeft);
         Bagwright::Card* card = f.Selected();
         // Leaves this lambda only; the rest check still runs and then reports that no card is
         // being laid.
         ASSERT_NE(card, nullptr);
         const std::optional<glm::vec2> at = f.robot.WorldToScreen(card->GetTransform().Position());
         ASSERT_TRUE(at);
         // Off the lattice: the card must land on its point, not creep there.
         f.robot.Drag(*at, *at + glm::vec2(83, -47), 6, 0, 2);
     },
     [](ReduceMotionScreens& t) -> std::optional<std::string> {
         auto& f = static_cast<AtRest&>(t);
         Bagwright::Card* card = f.Selected();
         const auto* grid = card ? card->GetComponent<Bagwright::CardGrid>() : nullptr;
         if (!grid) return "no card being laid";
         // The goal is asked of the grid, so the check need not know which lattice point the drag
         // ends nearest to.
         if (!f.Near(card->GetTransform().Position(), grid->Goal())) return "the card glides";
         return std::nullopt;
     }},
    {"ScoringViewFramed",
     [](ReduceMotionScreens& t) {
         auto& f = static_cast<AtRest&>(t);
         f.Start(Stories(1));
         f.robot.Tap(Pass);
         f.WaitForScreen("ScoringScreen");
     },
     [](ReduceMotionScreens&) -> std::optional<std::string> {
         Platform::Camera* camera = Platform::Camera::Main();
         const auto* pan = camera ? camera->GetComponent<Bagwright::CameraPanInput>() : nullptr;
         if (!pan) return "no camera to frame with";
         // Compares where the camera is with where its pan input wants it, in x and y only, so no
         // framing numbers are fixed here.
         if (glm::distance(glm::vec2(camera->GetTransform().Position()), glm::vec2(pan->TargetPosition())) > 1e-3f)
             return "the view glides";
         return std::nullopt;
     }},
};

// The row names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(ReduceMotion, AtRest, ::testing::ValuesIn(Effects),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReduceMotionScreens, TheSettingsSwitchTurnsItOnAndOffAndKeepsIt) {
    constexpr const char* Switch = "UI/SettingsPanel/ReduceMotionToggle";
    // Lifts the override set by the constructor, so that the stored setting decides, then stores
    // off as a known start. The reload makes the scene start from that value.
    ReduceMotion::ForRun(std::nullopt);
    ReduceMotion::Set(false);
    Scene().Reload();
    robot.Step(2);
    robot.Tap(Bagwright::Paths::Title::Settings);
    ASSERT_TRUE(robot.IsInteractable(Switch));
    EXPECT_FALSE(robot.Find(Switch)->GetComponent<Platform::Toggle>()->IsOn());
    robot.Tap(Switch);
    EXPECT_TRUE(ReduceMotion::On());
    // The fallback of -1 tells a key that was never written from a stored 0 or 1.
    EXPECT_EQ(Platform::Preferences::GetInt(ReduceMotion::Stored.Key, -1), 1);
    // A new game reloads the scene: the switch shows what was stored.
    Scene().Reload();
    robot.Step(2);
    robot.Tap(Bagwright::Paths::Title::Settings);
    EXPECT_TRUE(robot.Find(Switch)->GetComponent<Platform::Toggle>()->IsOn());
    robot.Tap(Switch);
    EXPECT_FALSE(ReduceMotion::On());
    EXPECT_EQ(Platform::Preferences::GetInt(ReduceMotion::Stored.Key, -1), 0);
}

}  // namespace

// Walking the setup screens by taps, shared by the screen tests: the paths of the controls and
// the steps a player takes from the title to the first squire choice.
#pragma once

#include <string>
#include <vector>

#include "game/data/squire.h"
#include "support/ui_robot.h"

namespace SceneTest {

enum class Decks { Base, Expansion, Both };

struct OrdinaryGame {
    int players = 1;
    Decks decks = Decks::Base;
    bool stacking = false;
};

/// The expansion earned, as for a player who beat the high score (the store the scene reads).
void UnlockExpansion();

/// Taps from the title through players, decks and variant to the summary.
void WalkToSummary(TestSupport::UiRobot& robot, const OrdinaryGame& game);
/// Start on the summary, and the hand-over's button when there are several players; waits for
/// the squire choice.
void StartFromSummary(TestSupport::UiRobot& robot, int players);

/// The squire of the portrait shown enlarged, once the carousel rests; null when none is.
const Bagwright::Data::Squire* EnlargedSquire(TestSupport::UiRobot& robot);
/// The squires of every portrait in the carousel, in order.
std::vector<const Bagwright::Data::Squire*> CarouselSquires(TestSupport::UiRobot& robot);
/// Waits until Continue can be pressed and presses it; returns the squire it recruited.
const Bagwright::Data::Squire* RecruitShownSquire(TestSupport::UiRobot& robot);

inline constexpr const char* ContinuePath = "UI/SquireSelectScreen/ContinueButton";
inline constexpr const char* CarouselPath = "UI/SquireSelectScreen/Carousel";
inline constexpr const char* RowPath = "UI/SquireSelectScreen/Carousel/Viewport/Row";
/// Frames the opening spin may take to come to rest.
inline constexpr int SpinFrames = 900;

}  // namespace SceneTest

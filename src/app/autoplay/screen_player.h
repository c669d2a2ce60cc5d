// ScreenPlayer: plays one whole game from the title screen to game over through the screens,
// as a person would. It looks at the screen shown, asks the bot (BotChoices, the simulator's
// own policy) what to do there, and does it with the robot's finger: taps on buttons and
// piles, drags of the card and the carousel, the wheel to see the whole table. Nothing is
// called on a manager; what it reads of the game is what a player sees or could count.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/robot/robot.h"
#include "game/sim/bot_choices.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"

namespace Platform {
class GameObject;
}

namespace Bagwright {

class Card;
class Item;

struct ScreenPlayerSettings {
    HeadlessPlayerSettings bot;
    /// Goes on with the saved game the title offers (Continue) instead of starting one.
    bool resume = false;
    /// Frames in which nothing on screen or in the game changes before the player gives up.
    int stallFrames = 2400;
    /// Frames after which a game that has not ended counts as stuck, whatever moved.
    int maxFrames = 400000;
    /// When set, play stops, unfinished, as soon as it holds (looked at before each step): the
    /// screen benchmarks leave the game on the screen they measure.
    std::function<bool()> stopWhen;
};

struct ScreenPlayerResult {
    bool finished = false;
    /// When not finished: what was shown when the player gave up, and why.
    std::string stuckScreen;
    std::string why;
    /// The players' totals in player order, at game over.
    std::vector<int> scores;
    int frames = 0;
    /// The game was a saved one, continued from the title.
    bool continued = false;
    /// Play stopped because the settings' stopWhen held.
    bool stopped = false;
};

class ScreenPlayer {
public:
    ScreenPlayer(Robot& robot, ScreenPlayerSettings settings);

    ScreenPlayerResult Play();
    const HeadlessPlayerStats& Stats() const { return choices.Stats(); }

private:
    /// One step on the screen shown; false when there was nothing to do yet.
    bool Act();
    std::string ShownScreen() const;

    bool OnTitle();
    bool OnQuestList();
    bool OnSquireSelect();
    bool OnStory();
    bool OnDraw();
    bool OnTableau();
    bool OnMorphRune();

    /// Turns, drags and layers `card` to `pose` by the panel and the finger; false when the
    /// card would not come to it.
    bool LayCard(const Platform::Ref<Card>& card, const Pose& pose);
    bool DragCardTo(const Platform::Ref<Card>& card, glm::vec3 world);
    /// Zooms the table out until `points` are all on screen, or it will zoom no further.
    void SeeOnTable(const std::vector<glm::vec3>& points);
    /// Zooms out, or pans the table by a finger on bare table, until a finger could work the
    /// object; false when something other than the view stands in the way.
    bool BringIntoView(const Platform::GameObject* object);
    bool PanToward(const Platform::GameObject& object);
    /// The table's camera has glided to where it was sent.
    bool CameraAtRest() const;
    /// One turn of the wheel away from the table; false when it will go no wider.
    bool ZoomOut();

    /// Taps the object when a finger could work it; false otherwise (and nothing is tapped).
    bool TapWhenReady(const Platform::GameObject* object);
    bool TapWhenReady(const std::string& path);
    /// TapWhenReady for the one thing the screen waits for; when it cannot be pressed yet, why.
    bool Press(const std::string& path);
    bool Ready(const Platform::GameObject* object) const;

    /// What has changed since the last look, for telling a game in progress from a stuck one.
    std::string Progress() const;

    Robot& robot;
    ScreenPlayerSettings settings;
    BotChoices choices;
    std::string why;
    bool continued = false;

    // Each decision is asked for once: the bot's stream must see exactly the simulator's draws.
    std::string squireAskedFor;
    const Data::Squire* squireWanted = nullptr;
    std::string storyAskedFor;
    StoryDecision story;
    bool optionTapped = false;
    std::string drawAskedFor;
    int pileWanted = -1;
    Platform::Ref<Card> cardPosed;
    Pose poseWanted;
    Platform::Ref<Item> runeAskedFor;
    Platform::Ref<Platform::GameObject> runeEntryWanted;
};

}  // namespace Bagwright

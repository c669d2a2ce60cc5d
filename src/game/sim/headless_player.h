// HeadlessPlayer: a bot that plays a whole game through the real managers, taking the player's
// actions (flow/player_actions) a screen would take. It plays in the game scene, pressing the
// hand-over and choosing on the rune screen there, and in the play scene, which has no screens
// and where it takes those actions itself. Every frame it looks at the state the game manager is in and, when
// the game waits for a player, answers: fills the setup, recruits squires, takes loot or passes,
// lays the card where the rules allow, chooses the pile for the story card, presses the
// hand-over button and continues through the scoring. Its choices (BotChoices) come from the
// bot's own stream, so a seed replays a game exactly and the bot never shifts the deal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/pm_behaviour.h"
#include "game/sim/bot_choices.h"

namespace Bagwright {

class Card;

class HeadlessPlayer : public Pellmont::PMBehaviour {
public:
    HeadlessPlayerSettings settings;

    /// Called right before the player confirms a card (locks a starting card that has a
    /// successor, or ends the turn with it locked), with the card where it lies.
    std::function<void(Card&)> OnConfirm;

    const HeadlessPlayerStats& Stats() const { return choices.Stats(); }
    /// Plays on from a saved game: the setup was made in the game that was saved.
    void ContinueSavedGame() { setupDone = true; }

protected:
    void OnFrame() override;

private:
    void FillSetup();
    void PressHandOver();
    void RecruitSquire();
    void FaceStory();
    void PlaceCard();
    void ChoosePile();
    void EndTurn();
    /// On the scoring screen: turns each morph rune the rune screen offers into the entry the
    /// policy picks, then continues to the next player.
    void Score();
    void ChooseMorphRune();
    /// Without screens: offers the active player's next rune its choice; false for none.
    bool ChooseNextRune();

    bool setupDone = false;
    /// Without screens: the setup's hand-over to the first of several players is to be pressed.
    bool startOnHandOver = false;
    BotChoices choices{settings};
};

}  // namespace Bagwright

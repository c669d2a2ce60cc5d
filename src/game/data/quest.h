// Quest: a solo campaign game with its own deck, win condition and medals. It remembers the
// best medal and the best attempt across runs; the kinds decide what earns a medal.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/player_pref.h"
#include "game/data/constants.h"
#include "game/data/deck.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/ref.h"

namespace Bagwright::Data {

class Player;

struct MedalText {
    Constants::Medal Medal = Constants::Medal::None;
    std::string Text;
};

struct MedalSprite {
    Constants::Medal Medal = Constants::Medal::None;
    /// Content path of the picture.
    std::string Sprite;
};

class Quest : public Platform::DataAsset {
public:
    struct Fields {
        std::string DisplayName;
        std::string FlavorText;
        std::string HowToWinText;
        std::string QuestConditionsText;
        std::vector<MedalText> MedalConditions;
        std::vector<MedalSprite> MedalSprites;
        std::string BestAttemptPrefPrefix = "best_";
        std::string MedalPrefPrefix = "medal_";
        /// Achievement names (the texts) unlocked for each medal.
        std::vector<MedalText> MedalAchievements;
        /// Combined, in order, into the quest's deck.
        std::vector<Platform::Ref<const Deck>> Decks;
        Constants::SquireMode SquireMode = Constants::SquireMode::Single;
    };

    Quest() = default;
    Quest(std::string name, Fields fields) : fields(std::move(fields)) { SetName(std::move(name)); }

    const std::string& DisplayName() const { return fields.DisplayName; }
    const std::string& FlavorText() const { return fields.FlavorText; }
    const std::string& HowToWinText() const { return fields.HowToWinText; }
    const std::string& QuestConditionsText() const { return fields.QuestConditionsText; }
    const std::vector<MedalText>& MedalConditions() const { return fields.MedalConditions; }
    const std::vector<MedalSprite>& MedalSprites() const { return fields.MedalSprites; }
    const std::vector<MedalText>& MedalAchievements() const { return fields.MedalAchievements; }
    const std::vector<Platform::Ref<const Deck>>& Decks() const { return fields.Decks; }
    Constants::SquireMode SquireMode() const { return fields.SquireMode; }

    // The remembered values live in the preference store under keys made from the asset name
    // without "(Clone)", so the board's copy and the authored quest share them.

    /// The best medal so far. A stored number that is no medal is reported and read as None,
    /// so the next medal earned replaces it.
    Constants::Medal BestMedal() const;
    int BestAttemptScore() const;
    /// Whether a best attempt has been recorded.
    bool HasBestAttempt() const;

    /// A new, unshuffled deck combining the quest's decks in order.
    virtual std::unique_ptr<Deck> GetDeck() const;
    /// The medal player 0 earns with `totalScore` (the total of its last score update); also
    /// records the best attempt. Asking again with the same values changes nothing.
    virtual Constants::Medal GetMedal(const Player& player, int totalScore) const = 0;
    /// Asks the game-services client to unlock the achievement of every entry whose medal is
    /// at most `medal`: a Gold unlocks Bronze, Silver and Gold.
    virtual void UnlockAchievementFor(Constants::Medal medal) const;

    /// Called by the game flow on entering GameOver: stores player 0's medal when it is better
    /// than the best so far.
    void OnGameOver(const Player& player, int totalScore) const;
    /// Called by the game flow on entering NextPlayer, with player 0's total. True when the
    /// quest ends the game now; the flow then enters PlayerScoring on the next frame.
    virtual bool OnTurnEnded(int totalScore);

protected:
    void SetBestMedal(Constants::Medal medal) const;
    void SetBestAttemptScore(int score) const;
    /// A best-attempt key of this quest: the best-attempt prefix, `part`, the name.
    std::string BestAttemptKey(std::string_view part) const;

private:
    // Made on each use: a record is shared by the simulator's threads and changes in none.
    PlayerPref<int> MedalPref() const;
    PlayerPref<int> BestAttemptPref() const;

    Fields fields;
};

}  // namespace Bagwright::Data

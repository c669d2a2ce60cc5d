// TurnCountQuest: reach a score in as few turns as possible. The game ends as soon as a turn
// ends with player 0 at the score; fewer turns earn better medals.
#pragma once

#include <optional>
#include <vector>

#include "game/data/quest.h"

namespace Bagwright::Data {

struct MedalTurnPair {
    MedalTurnPair(Constants::Medal medal, int turns = 10) : Medal(medal), Turns(turns) {}

    Constants::Medal Medal;
    /// The most turns that still earn the medal.
    int Turns;
};

class TurnCountQuest final : public Platform::DataAssetOf<TurnCountQuest, Quest> {
public:
    struct Fields {
        /// Ends the game and is needed for any medal.
        int MinPoints = 20;
        /// From the easiest medal to the hardest: the last pair that fits wins.
        std::vector<MedalTurnPair> Requirements{
            {Constants::Medal::Bronze, 10}, {Constants::Medal::Silver, 8}, {Constants::Medal::Gold, 7}};
    };

    TurnCountQuest() = default;
    TurnCountQuest(std::string name, Quest::Fields quest, Fields fields)
        : DataAssetOf(std::move(name), std::move(quest)), fields(std::move(fields)) {}

    int MinPoints() const { return fields.MinPoints; }
    const std::vector<MedalTurnPair>& Requirements() const { return fields.Requirements; }
    /// Turns played in this game.
    int GetTurns() const { return turns; }
    /// Continues the count of a saved game.
    void SetTurns(int value) { turns = value; }

    /// Turns of the best attempt; the largest int until a first attempt is recorded.
    int BestAttemptTurns() const;
    void SetBestAttemptTurns(int value) const;

    Constants::Medal GetMedal(const Player& player, int totalScore) const override;
    /// Counts the turn; ends the game once player 0 has at least MinPoints.
    bool OnTurnEnded(int totalScore) override;

private:
    PlayerPref<int> BestAttemptTurnsPref() const;

    Fields fields;
    int turns = 0;
};

}  // namespace Bagwright::Data

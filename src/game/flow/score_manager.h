// ScoreManager: keeps one score record per player and rebuilds it from the player's visible
// items: a point per item, bonuses for neighbouring pairs, penalties for junk as the primary
// squire's rules and the void rune reshape them, and the quest's own points.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/core/singleton.h"
#include "game/data/constants.h"
#include "game/data/item.h"
#include "game/data/player.h"
#include "game/flow/junk_rule_scoring.h"
#include "game/flow/player_score.h"
#include "game/flow/tableau_neighbours.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class CardPlacedEvent;
class Item;

class ScoreManager : public Pellmont::SingletonMB<ScoreManager> {
public:
    /// Authored: the score a player needs to win.
    int winScore = Constants::Rules::DefaultWinScore;
    /// Authored: junk next to this item is worth 0, whatever the rules made it.
    Platform::Ref<const Data::Item> voidRune;
    /// The rune a player chooses an item for at the scoring; none in a game without one.
    Platform::Ref<const Data::Item> morphRune;

    int WinScore() const { return winScore; }

    /// Rebuilds the player's record in place (holders of the record see the new entries), then
    /// logs every record. Called whenever the tableau may have changed.
    void UpdatePlayerScore(Data::Player& player);
    /// The player's record. A player never updated gets an empty record, worth 0.
    PlayerScore& GetPlayerScore(Data::Player& player);
    /// The record of the board's player `index`; null when the board has no such player.
    PlayerScore* GetPlayerScore(int index);
    /// Whether the player's last update reached the win score.
    bool CheckPlayerWon(Data::Player& player);
    /// The player's total as last updated; 0 without a score manager.
    static int TotalOf(Data::Player& player);
    /// Writes each record, in the order they were made, to the log.
    void DumpPlayerScores();

    void Initialize() override;

protected:
    void SetInstance() override { SingletonMB::SetInstance(false, true); }
    void AddEventListeners() override;

private:
    void OnCardPlaced(const CardPlacedEvent& e);
    void ScoreItems(PlayerScore& record);
    void ScoreAdjacentPairs(PlayerScore& record, const Data::Player& player);
    void ScoreJunk(PlayerScore& record, const Data::Player& player);

    std::vector<std::unique_ptr<PlayerScore>> scores;
    // Kept between updates so their storage is reused.
    TableauNeighbours tableau;
    JunkRuleScoring junkRules;
    std::vector<Item*> voided;
};

}  // namespace Bagwright

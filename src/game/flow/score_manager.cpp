#include "game/flow/score_manager.h"

#include <algorithm>

#include "framework/core/format.h"
#include "framework/core/logger.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/junk_rule_scoring.h"
#include "game/flow/quest_scoring.h"
#include "game/tableau/item.h"

namespace Bagwright {

namespace {

using Constants::ItemType;
using Constants::PointType;

/// The first adjacency bonus of any of the player's squires, in order, that the pair earns.
int SquireBonus(const Data::Player& player, const Data::Item& a, const Data::Item& b) {
    for (const auto& squire : player.Squires) {
        if (!squire) continue;
        for (const Data::AdjacentItemBonus& bonus : squire->AdjacentBonuses()) {
            if (bonus.Matches(a, b)) return bonus.Bonus();
        }
    }
    return 0;
}

}  // namespace

void ScoreManager::Initialize() {
    if (!IsInitialized()) LogErrorIfUnset(voidRune, "Void Rune");
    SingletonMB::Initialize();
}

PlayerScore& ScoreManager::GetPlayerScore(Data::Player& player) {
    for (const auto& record : scores) {
        if (record->Player() == &player) return *record;
    }
    scores.push_back(std::make_unique<PlayerScore>(player));
    return *scores.back();
}

PlayerScore* ScoreManager::GetPlayerScore(int index) {
    BoardManager* boards = BoardManager::Instance();
    Data::Player* player = boards ? boards->GetPlayer(index) : nullptr;
    return player ? &GetPlayerScore(*player) : nullptr;
}

bool ScoreManager::CheckPlayerWon(Data::Player& player) { return GetPlayerScore(player).Total() >= winScore; }

void ScoreManager::UpdatePlayerScore(Data::Player& player) {
    PlayerScore& record = GetPlayerScore(player);
    record.Clear();
    tableau.Read(player);
    {
        PlayerScore::Recording recording(record);
        ScoreItems(record);
        ScoreAdjacentPairs(record, player);
        ScoreJunk(record, player);
        const BoardManager* boards = BoardManager::Instance();
        if (const Data::Board* board = boards ? boards->Board() : nullptr) {
            if (board->Quest) GetScore(*board->Quest, record, tableau);
        }
    }
    DumpPlayerScores();
}

void ScoreManager::ScoreItems(PlayerScore& record) {
    for (Item* item : tableau.Items()) {
        if (item->Data().Type() != ItemType::Junk) record.ScoreItem(*item, 1, PointType::Item, false);
    }
}

void ScoreManager::ScoreAdjacentPairs(PlayerScore& record, const Data::Player& player) {
    // Each unordered pair counts once, from whichever of the two comes first in the inventory:
    // a neighbour already visited as x is finished. Neighbours outside the inventory count too.
    const std::vector<Item*>& inventory = tableau.Items();
    for (size_t i = 0; i < inventory.size(); ++i) {
        Item& x = *inventory[i];
        const Data::Item& xData = x.Data();
        for (Item* y : tableau.Of(i)) {
            const size_t position = tableau.PositionOf(y);
            if (position != TableauNeighbours::NotInInventory && position < i) continue;
            const Data::Item& yData = y->Data();
            int points = SquireBonus(player, xData, yData);
            if (&xData == &yData && xData.Type() != ItemType::Junk) {
                points += 1;
            } else if (xData.Type() == ItemType::Rune && yData.Type() == ItemType::Rune) {
                points += 1;
            }
            if (points >= 1) record.ScoreAdjacent(x, *y, points, PointType::Adjacent);
        }
    }
}

void ScoreManager::ScoreJunk(PlayerScore& record, const Data::Player& player) {
    const Data::Item* rune = voidRune.Get();
    const std::vector<Item*>& inventory = tableau.Items();
    bool voidRuneSeen = false;
    for (Item* item : inventory) {
        if (item->Data().Type() == ItemType::Junk) {
            record.ScoreItem(*item, -1, PointType::Junk, false);
        } else if (rune && &item->Data() == rune) {
            voidRuneSeen = true;
        }
    }
    // Only the primary squire's junk rules apply.
    if (const Data::Squire* primary = player.PrimarySquire()) {
        for (const auto& rule : primary->JunkRules()) {
            if (rule) junkRules.ScoreFor(*rule, record, tableau);
        }
    }
    if (!voidRuneSeen) return;
    // Last, so junk beside the void rune is worth 0 whatever the rules gave it.
    for (size_t i = 0; i < inventory.size(); ++i) {
        if (&inventory[i]->Data() != rune) continue;
        for (Item* neighbour : tableau.Of(i)) {
            if (neighbour->Data().Type() == ItemType::Junk) record.ScoreItem(*neighbour, 0, PointType::Junk, false);
        }
    }
}

void ScoreManager::DumpPlayerScores() {
    // The text is only worth building when the log will take it.
    if (!Pellmont::Logger::LoggingEnabled()) return;
    const BoardManager* boards = BoardManager::Instance();
    for (const auto& record : scores) {
        const int number = boards ? boards->GetPlayerNumber(record->Player()) : -1;
        Log(Pellmont::Format("Player {0} score: {1}\n\t {2}\n", {number, record->Total(), record->GetBreakdownString()}));
    }
}

}  // namespace Bagwright

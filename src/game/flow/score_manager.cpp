/*
 * Turns the state of a tableau into score entries. UpdatePlayerScore empties the player's record,
 * reads the items and their neighbours into one shared snapshot, then runs the item, pair, junk
 * and quest steps over it, all writing into the same record. The snapshot must be read before the
 * steps, which address items by their inventory position in it. Totals and win checks do not
 * rescore; they use whatever the last update left.
 */
#include "game/flow/score_manager.h"

#include <algorithm>
#include <span>

#include "framework/core/format.h"
#include "framework/core/logger.h"
#include "game/data/pair_points.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/junk_rule_scoring.h"
#include "game/flow/quest_scoring.h"
#include "game/tableau/card_placed_event.h"
#include "game/tableau/item.h"

namespace Bagwright {

namespace {

using Constants::ItemType;
using Constants::PointType;

}  // namespace

void ScoreManager::Initialize() {
    // Checked only while not yet initialized; with the rune unset, scoring still runs and
    // ScoreJunk voids nothing.
    if (!IsInitialized()) LogErrorIfUnset(voidRune, "Void Rune");
    SingletonMB::Initialize();
}

void ScoreManager::AddEventListeners() {
    Hold(Pellmont::Events::EventDispatcher::Subscribe(
        Pellmont::Events::EventDelegate<CardPlacedEvent>::Of<&ScoreManager::OnCardPlaced>(this)));
}

void ScoreManager::OnCardPlaced(const CardPlacedEvent& e) {
    if (Data::Player* player = e.GetPlayer()) UpdatePlayerScore(*player);
}

PlayerScore& ScoreManager::GetPlayerScore(Data::Player& player) {
    for (const auto& record : scores) {
        if (record->Player() == &player) return *record;
    }
    // Each record has its own allocation, so references handed out earlier stay valid when the
    // list grows.
    scores.push_back(std::make_unique<PlayerScore>(player));
    return *scores.back();
}

PlayerScore* ScoreManager::GetPlayerScore(int index) {
    BoardManager* boards = BoardManager::Instance();
    Data::Player* player = boards ? boards->GetPlayer(index) : nullptr;
    return player ? &GetPlayerScore(*player) : nullptr;
}

bool ScoreManager::CheckPlayerWon(Data::Player& player) { return GetPlayerScore(player).Total() >= winScore; }

int ScoreManager::TotalOf(Data::Player& player) {
    ScoreManager* scores = Instance();
    return scores ? scores->GetPlayerScore(player).Total() : 0;
}

void ScoreManager::UpdatePlayerScore(Data::Player& player) {
    PlayerScore& record = GetPlayerScore(player);
    // Cleared before the recording starts, because a recording indexes whatever entries it finds.
    record.Clear();
    tableau.Read(player);
    {
        // The enclosing block ends the recording before the dump, since until then Scores may
        // still hold entries that a group replaced and must not be read.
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
    const std::vector<Item*>& inventory = tableau.Items();
    for (size_t i = 0; i < inventory.size(); ++i) {
        // Junk gets its entry in ScoreJunk instead.
        if (tableau.RecordOf(i).Type() != ItemType::Junk) record.ScoreItem(*inventory[i], 1, PointType::Item, false);
    }
}

void ScoreManager::ScoreAdjacentPairs(PlayerScore& record, const Data::Player& player) {
    // Each unordered pair counts once, from whichever of the two comes first in the inventory:
    // a neighbour already visited as x is finished. Neighbours outside the inventory count too.
    const std::vector<Item*>& inventory = tableau.Items();
    for (size_t i = 0; i < inventory.size(); ++i) {
        Item& x = *inventory[i];
        const Data::Item& xData = tableau.RecordOf(i);
        const std::span<Item* const> neighbours = tableau.Of(i);
        for (size_t k = 0; k < neighbours.size(); ++k) {
            Item* y = neighbours[k];
            const size_t position = tableau.PositionsOf(i)[k];
            // With neighbours A at position 0 and B at 1, i = 0 records the pair; at i = 1 B finds
            // A at 0, which is below 1, and skips it.
            if (position != TableauNeighbours::NotInInventory && position < i) continue;
            const Data::Item& yData = *tableau.RecordsOf(i)[k];
            // Pairs worth nothing leave no entry.
            if (const int points = Data::PairPoints(player, xData, yData); points > 0)
                record.ScoreAdjacent(x, *y, points, PointType::Adjacent);
        }
    }
}

void ScoreManager::ScoreJunk(PlayerScore& record, const Data::Player& player) {
    const Data::Item* rune = voidRune.Get();
    const std::vector<Item*>& inventory = tableau.Items();
    voided.clear();
    for (size_t i = 0; i < inventory.size(); ++i) {
        const Data::Item& data = tableau.RecordOf(i);
        if (data.Type() == ItemType::Junk) {
            // Recorded before the rules run, so they find a single entry of -1 for each junk item
            // to re-value or fold into a group.
            record.ScoreItem(*inventory[i], -1, PointType::Junk, false);
        } else if (rune && &data == rune) {
            const std::span<Item* const> neighbours = tableau.Of(i);
            for (size_t k = 0; k < neighbours.size(); ++k) {
                // Junk touching two such runes is listed twice; the closing loop then just sets 0
                // again, as ScoreItem sets a value rather than adding to it.
                if (tableau.RecordsOf(i)[k]->Type() == ItemType::Junk) voided.push_back(neighbours[k]);
            }
        }
    }
    // Must come before ScoreFor, which scores a group 0 when it holds voided junk.
    junkRules.SetVoided(voided);
    // Only the primary squire's junk rules apply.
    if (const Data::Squire* primary = player.PrimarySquire()) {
        for (const auto& rule : primary->JunkRules()) {
            if (rule) junkRules.ScoreFor(*rule, record, tableau);
        }
    }
    // Last, so junk beside the void rune is worth 0 whatever the rules gave it; a group holding
    // it was already scored 0 by the rules.
    for (Item* junk : voided) record.ScoreItem(*junk, 0, PointType::Junk, false);
}

void ScoreManager::DumpPlayerScores() {
    // The text is only worth building when the log will take it.
    if (!Pellmont::Logger::LoggingEnabled()) return;
    const BoardManager* boards = BoardManager::Instance();
    for (const auto& record : scores) {
        // Without a board manager the player number is logged as -1.
        const int number = boards ? boards->GetPlayerNumber(record->Player()) : -1;
        Log(Pellmont::Format("Player {0} score: {1}\n\t {2}\n", {number, record->Total(), record->GetBreakdownString()}));
    }
}

}  // namespace Bagwright

// The item-count quest's medal and best attempt.
#include "game/data/min_item_type_quest.h"

#include "game/data/player.h"

namespace Bagwright::Data {

PlayerPref<int> MinItemTypeQuest::BestAttemptItemsPref() const { return {BestAttemptKey("items_"), 0}; }

int MinItemTypeQuest::BestAttemptItems() const { return PlayerPrefHelper::GetValue(BestAttemptItemsPref()); }

void MinItemTypeQuest::SetBestAttemptItems(int value) const {
    PlayerPrefHelper::SetValue(BestAttemptItemsPref(), value);
}

int MinItemTypeQuest::Matching(const Player& player) const {
    int matching = 0;
    for (const auto& entry : player.Items()) {
        const IInventoryItem* item = entry.Get();
        // Each entry adds one whatever its TileCount; an entry that reads as null is skipped.
        if (item && item->Data().Type() == fields.Type) ++matching;
    }
    return matching;
}

Constants::Medal MinItemTypeQuest::GetMedal(const Player& player, int totalScore) const {
    const int matching = Matching(player);
    // Score and count are written together, so the stored count belongs to the attempt that set
    // the stored score. An equal score rewrites both.
    if (!HasBestAttempt() || totalScore >= BestAttemptScore()) {
        SetBestAttemptScore(totalScore);
        SetBestAttemptItems(matching);
    }
    // Both limits are inclusive: with the default fields, 25 points and 10 items win, but 40
    // points and 9 items do not.
    const bool won = totalScore >= fields.PointsToWin && matching >= fields.MinCount;
    return won ? Constants::Medal::Gold : Constants::Medal::None;
}

}  // namespace Bagwright::Data

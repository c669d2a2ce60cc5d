// MinItemTypeQuest: reach a score while holding enough items of one type.
#pragma once

#include <optional>

#include "game/data/quest.h"

namespace Bagwright::Data {

class MinItemTypeQuest final : public Platform::DataAssetOf<MinItemTypeQuest, Quest> {
public:
    struct Fields {
        Constants::ItemType Type = Constants::ItemType::Junk;
        /// Inventory items (not tiles) of Type needed.
        int MinCount = 10;
        int PointsToWin = 25;
    };

    MinItemTypeQuest() = default;
    MinItemTypeQuest(std::string name, Quest::Fields quest, Fields fields)
        : DataAssetOf(std::move(name), std::move(quest)), fields(fields) {}

    Constants::ItemType Type() const { return fields.Type; }
    int MinCount() const { return fields.MinCount; }
    int PointsToWin() const { return fields.PointsToWin; }

    /// Matching items of the best attempt.
    int BestAttemptItems() const;
    void SetBestAttemptItems(int value) const;

    /// The player's items of Type in view, as the quest counts them.
    int Matching(const Player& player) const;
    Constants::Medal GetMedal(const Player& player, int totalScore) const override;

private:
    PlayerPref<int> BestAttemptItemsPref() const;

    Fields fields;
};

}  // namespace Bagwright::Data

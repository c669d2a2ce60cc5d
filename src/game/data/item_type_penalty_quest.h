// ItemTypePenaltyQuest: one item type is re-valued; reach a score.
#pragma once

#include "game/data/quest.h"

namespace Bagwright::Data {

class ItemTypePenaltyQuest final : public Platform::DataAssetOf<ItemTypePenaltyQuest, Quest> {
public:
    struct Fields {
        Constants::ItemType Type = Constants::ItemType::None;
        /// What each visible item of Type is worth instead.
        int Value = -1;
        int PointsToWin = 20;
    };

    ItemTypePenaltyQuest() = default;
    ItemTypePenaltyQuest(std::string name, Quest::Fields quest, Fields fields)
        : DataAssetOf(std::move(name), std::move(quest)), fields(fields) {}

    Constants::ItemType Type() const { return fields.Type; }
    int Value() const { return fields.Value; }
    int PointsToWin() const { return fields.PointsToWin; }

    Constants::Medal GetMedal(const Player& player, int totalScore) const override;

private:
    Fields fields;
};

}  // namespace Bagwright::Data

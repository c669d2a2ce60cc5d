// Squire: the character a player recruits. Its loot bonus and junk rules apply while it is the
// primary squire, its adjacency bonuses always; across runs it remembers whether it was hired.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/player_pref.h"
#include "game/data/adjacent_item_bonus.h"
#include "game/data/constants.h"
#include "game/data/junk_rule.h"
#include "game/data/loot_bonus.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/ref.h"

namespace Bagwright::Data {

class Squire final : public Platform::DataAssetOf<Squire> {
public:
    struct Fields {
        Constants::Set Set = Constants::Set::BagwrightBase;
        std::string SquireName;
        std::string FlavorText;
        std::string HiredPrefPrefix = "hired_";
        std::string HiredAchievementID;
        /// Content paths of the portrait and of the badge worn once hired.
        std::string Image;
        std::string BadgeImage;
        Data::LootBonus LootBonus;
        /// Applied in order while this squire is primary.
        std::vector<Platform::Ref<const JunkRule>> JunkRules;
        /// Searched in order for a matching pair.
        std::vector<AdjacentItemBonus> AdjacentBonuses;
    };

    Squire() = default;
    Squire(std::string name, Fields fields) : fields(std::move(fields)) { SetName(std::move(name)); }

    Constants::Set Set() const { return fields.Set; }
    const std::string& Name() const { return fields.SquireName; }
    const std::string& FlavorText() const { return fields.FlavorText; }
    const std::string& HiredAchievementID() const { return fields.HiredAchievementID; }
    const std::string& Image() const { return fields.Image; }
    const std::string& BadgeImage() const { return fields.BadgeImage; }
    const Data::LootBonus& LootBonus() const { return fields.LootBonus; }
    const std::vector<Platform::Ref<const JunkRule>>& JunkRules() const { return fields.JunkRules; }
    const std::vector<AdjacentItemBonus>& AdjacentBonuses() const { return fields.AdjacentBonuses; }

    /// Whether the squire was ever taken to a solo win. The flag lives in the preference store
    /// under the hired prefix and the asset name without "(Clone)", not in the record, so it
    /// can be read and written on shared content.
    bool Hired() const;
    void SetHired(bool hired) const;

    /// Logs the unlock and asks the game-services client to unlock the hired achievement.
    void UnlockHiredAchievement() const;
    /// Hands `callback` whether the hired achievement is completed, from the achievement list.
    void CheckHiredAchievement(const std::function<void(bool)>& callback) const;

private:
    // Made on each use: a record is shared by the simulator's threads and changes in none.
    PlayerPref<bool> HiredPref() const;

    Fields fields;
};

}  // namespace Bagwright::Data

#include "game/data/squire.h"

#include "game/data/asset_pref_key.h"
#include "platform/log.h"

namespace Bagwright::Data {

const PlayerPref<bool>& Squire::HiredPref() const {
    if (!hiredPref) hiredPref.emplace(AssetPrefKey(fields.HiredPrefPrefix, GetName()), false);
    return *hiredPref;
}

bool Squire::Hired() const { return PlayerPrefHelper::GetValue(HiredPref()); }

void Squire::SetHired(bool hired) const { PlayerPrefHelper::SetValue(HiredPref(), hired); }

void Squire::UnlockHiredAchievement(IAchievementClient& client) const {
    Platform::Log::Message("Unlocking hired achievement for " + fields.SquireName);
    client.UnlockAchievement(fields.HiredAchievementID);
}

void Squire::CheckHiredAchievement(IAchievementClient& client, std::function<void(bool)> callback) const {
    client.QueryAchievementCompleted(fields.HiredAchievementID, std::move(callback));
}

}  // namespace Bagwright::Data

// The hired flag and the hired achievement.
#include "game/data/squire.h"

#include "game/data/achievements.h"
#include "game/data/asset_pref_key.h"
#include "platform/log/log.h"
#include "platform/services/game_services.h"

namespace Bagwright::Data {

// Reads as not hired until SetHired has stored a value.
PlayerPref<bool> Squire::HiredPref() const { return {AssetPrefKey(fields.HiredPrefPrefix, GetName()), false}; }

bool Squire::Hired() const { return PlayerPrefHelper::GetValue(HiredPref()); }

void Squire::SetHired(bool hired) const { PlayerPrefHelper::SetValue(HiredPref(), hired); }

// Leaves the hired flag alone; the achievement manager calls SetHired and then this one after a
// win.
void Squire::UnlockHiredAchievement() const {
    Platform::Log::Message("Unlocking hired achievement for " + fields.SquireName);
    Platform::GameServices::Current().Unlock(fields.HiredAchievementID);
}

// Asks the achievement list rather than the stored flag, so the two answers can differ.
void Squire::CheckHiredAchievement(const std::function<void(bool)>& callback) const {
    Achievements::QueryAchievementCompleted(fields.HiredAchievementID, callback);
}

}  // namespace Bagwright::Data

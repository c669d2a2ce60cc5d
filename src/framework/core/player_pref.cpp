// PlayerPrefHelper over the platform's preference store.
#include "framework/core/player_pref.h"

#include "platform/storage/preferences.h"

using Platform::Preferences;

// Reading stores nothing here, so a later change of DefaultValue also changes what an absent key
// yields.
int PlayerPrefHelper::GetValue(const PlayerPref<int>& pref) {
    return Preferences::GetInt(pref.Key, pref.DefaultValue);
}

float PlayerPrefHelper::GetValue(const PlayerPref<float>& pref) {
    return Preferences::GetFloat(pref.Key, pref.DefaultValue);
}

std::string PlayerPrefHelper::GetValue(const PlayerPref<std::string>& pref) {
    return Preferences::GetString(pref.Key, pref.DefaultValue);
}

// A stored 2, for example from an int preference under the same key, reads as false even when the
// default is true.
bool PlayerPrefHelper::GetValue(const PlayerPref<bool>& pref) {
    // The default goes through the same integer test, so an absent key reads as the default.
    return intToBool(Preferences::GetInt(pref.Key, boolToInt(pref.DefaultValue)));
}

void PlayerPrefHelper::SetValue(const PlayerPref<int>& pref, int value) { Preferences::SetInt(pref.Key, value); }

void PlayerPrefHelper::SetValue(const PlayerPref<float>& pref, float value) {
    Preferences::SetFloat(pref.Key, value);
}

void PlayerPrefHelper::SetValue(const PlayerPref<std::string>& pref, const std::string& value) {
    Preferences::SetString(pref.Key, value);
}

// Shares the integer store with int preferences, so a bool and an int under one key overwrite each
// other.
void PlayerPrefHelper::SetValue(const PlayerPref<bool>& pref, bool value) {
    Preferences::SetInt(pref.Key, boolToInt(value));
}

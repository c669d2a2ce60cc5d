// PlayerPref names one remembered value (its store key and the value assumed while nothing is
// stored); PlayerPrefHelper reads and writes such values, keeping booleans as the integers 1/0.
#pragma once

#include <string>
#include <utility>

template <class T>
struct PlayerPref {
    PlayerPref(std::string key, T defaultValue) : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {}

    std::string Key;
    T DefaultValue;
};

class PlayerPrefHelper {
public:
    /// The stored value under `pref.Key`, or `pref.DefaultValue` when none of that type is stored.
    /// A bool reads true exactly when the stored integer is 1.
    static int GetValue(const PlayerPref<int>& pref);
    static float GetValue(const PlayerPref<float>& pref);
    static std::string GetValue(const PlayerPref<std::string>& pref);
    static bool GetValue(const PlayerPref<bool>& pref);

    /// Stores `value` under `pref.Key` at once; the default plays no part.
    static void SetValue(const PlayerPref<int>& pref, int value);
    static void SetValue(const PlayerPref<float>& pref, float value);
    static void SetValue(const PlayerPref<std::string>& pref, const std::string& value);
    static void SetValue(const PlayerPref<bool>& pref, bool value);

    static int boolToInt(bool val) { return val ? 1 : 0; }
    /// Any integer other than 1 is false.
    static bool intToBool(int val) { return val == 1; }
};

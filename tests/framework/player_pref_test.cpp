// PlayerPref values through the helper: booleans live as the integers 1 and 0, and only 1
// reads as true.
#include "framework/core/player_pref.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/storage/preferences.h"

namespace {

using Platform::Preferences;

class PlayerPrefTest : public ::testing::Test {
protected:
    // The store is global to the process. Opening an in-memory one before and after each test
    // keeps values from passing between tests.
    void SetUp() override { Preferences::OpenInMemory(); }
    void TearDown() override { Preferences::OpenInMemory(); }
};

TEST_F(PlayerPrefTest, BoolReadsTrueExactlyWhenTheStoredIntegerIsOne) {
    struct Case {
        const char* name;
        bool defaultValue;
        // Keeps a missing key apart from a stored 0, which the number alone could not do.
        bool store;  // whether an integer is stored under the key first
        int stored;
        bool expected;
    };
    const Case cases[] = {
        {"absent, default true", true, false, 0, true},
        {"absent, default false", false, false, 0, false},
        {"stored 1", false, true, 1, true},
        {"stored 0", true, true, 0, false},
        {"stored 2", true, true, 2, false},
        {"stored -1", true, true, -1, false},
    };
    for (const auto& c : cases) {
        // All cases share one key, so the store is opened anew for each; otherwise an integer from
        // an earlier case would hide the default.
        Preferences::OpenInMemory();
        const PlayerPref<bool> pref("master_volume_muted", c.defaultValue);
        // The integer goes in past the helper, because writing a bool could not produce 2 or -1.
        // With a default of true, those two must still read false: a stored value beats the
        // default even when it is not 1.
        if (c.store) Preferences::SetInt(pref.Key, c.stored);
        EXPECT_EQ(PlayerPrefHelper::GetValue(pref), c.expected) << c.name;
    }
}

TEST_F(PlayerPrefTest, BoolWithDefaultTrueReadsFalseAfterSettingFalse) {
    // With a default of true, the later false can come only from the stored value.
    const PlayerPref<bool> pref("hired_Zizu", true);
    EXPECT_TRUE(PlayerPrefHelper::GetValue(pref));
    PlayerPrefHelper::SetValue(pref, false);
    EXPECT_FALSE(PlayerPrefHelper::GetValue(pref));
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt(pref.Key, -1), 0);
}

TEST_F(PlayerPrefTest, IntWithTheLargestDefaultReadsItOnAFreshStore) {
    // The largest 32-bit int must come back unchanged, without overflow or rounding on the way.
    const PlayerPref<int> pref("best_turns_Quest", 2147483647);
    EXPECT_EQ(PlayerPrefHelper::GetValue(pref), 2147483647);
}

TEST_F(PlayerPrefTest, TrueWrittenAsBoolReadsOneAsInt) {
    // Both types use the same key, and the int is read with a default of 0, so the 1 must have
    // been stored.
    PlayerPrefHelper::SetValue(PlayerPref<bool>("lunaunlocked", false), true);
    EXPECT_EQ(PlayerPrefHelper::GetValue(PlayerPref<int>("lunaunlocked", 0)), 1);
}

TEST_F(PlayerPrefTest, FloatAndTextRoundTripAndIgnoreTheDefaultWhenWriting) {
    const PlayerPref<float> volume("volume", 0.5f);
    const PlayerPref<std::string> name("name", "nobody");
    EXPECT_EQ(PlayerPrefHelper::GetValue(volume), 0.5f);
    EXPECT_EQ(PlayerPrefHelper::GetValue(name), "nobody");
    PlayerPrefHelper::SetValue(volume, 0.25f);
    PlayerPrefHelper::SetValue(name, "Luna");
    // Reading with another default proves that the value came from the store: 9.0 would appear if
    // nothing had been written.
    EXPECT_EQ(PlayerPrefHelper::GetValue(PlayerPref<float>("volume", 9.0f)), 0.25f);
    EXPECT_EQ(PlayerPrefHelper::GetValue(PlayerPref<std::string>("name", "other")), "Luna");
}

}  // namespace

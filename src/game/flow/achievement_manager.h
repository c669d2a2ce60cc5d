// AchievementManager: when a game ends, updates the solo statistics, unlocks achievements,
// hires the winning squire and unlocks the squire Zizu and the expansion Glimmerfall.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/event_dispatcher.h"
#include "framework/core/player_pref.h"
#include "framework/core/singleton.h"
#include "game/data/constants.h"
#include "game/data/game_state_changed_event.h"
#include "platform/scene/ref.h"

namespace Bagwright {

namespace Data {
class Squire;
class Player;
}  // namespace Data

// One row of a threshold table: the number to reach, which is points or a count depending on the
// table, and the name of the achievement it earns.
struct AchievementValue {
    AchievementValue(int value, std::string achievement) : Value(value), Achievement(std::move(achievement)) {}
    int Value;
    std::string Achievement;
};

/// Announces an unlock; a new event for each one.
class UnlockEvent : public Pellmont::Events::PMEvent {
public:
    explicit UnlockEvent(Constants::UnlockType type) : Type(type) {}
    Constants::UnlockType Type;
    // Returns a fresh event by value, so no state carries over from one announcement to the next.
    static UnlockEvent Prepare(Constants::UnlockType type) { return UnlockEvent(type); }
};

class AchievementManager : public Pellmont::SingletonMB<AchievementManager> {
public:
    int highScoreBronze = Constants::Rules::HighScores[0], highScoreSilver = Constants::Rules::HighScores[1],
        highScoreGold = Constants::Rules::HighScores[2];
    int stackedHighScoreBronze = Constants::Rules::StackedHighScores[0],
        stackedHighScoreSilver = Constants::Rules::StackedHighScores[1],
        stackedHighScoreGold = Constants::Rules::StackedHighScores[2];
    std::string soloCountPrefName = "solocount";
    std::string soloWinCountPrefName = "solowins";
    std::string soloWinStreakPrefName = "solostreak";
    int soloCount1 = 50, soloCount2 = 100, soloCount3 = 250;
    int soloWinCount1 = 25, soloWinCount2 = 50, soloWinCount3 = 100;
    int soloWinStreak1 = 3, soloWinStreak2 = 5;
    /// The squires that must all be hired for "Team Effort".
    std::vector<Platform::Ref<const Data::Squire>> teamEffortSquires;
    std::string zizuUnlockedPrefName = "lunaunlocked";
    std::string glimmerfallUnlockedPrefName = "glimmerfallunlocked";
    /// The id of the game last counted, so that none is counted twice.
    std::string countedGamePrefName = "countedgame";

    // Not const, because the first call fills the cached preference.
    bool ZizuUnlocked();
    void SetZizuUnlocked(bool value);
    bool GlimmerfallUnlocked();
    void SetGlimmerfallUnlocked(bool value);

    /// The end-of-game work, in order: statistics, high scores, hired squire, quest medal.
    void GameStateChanged(const GameStateChangedEvent& e);

protected:
    void SetInstance() override { SingletonMB::SetInstance(false, true); }
    void SafeInitialize() override;
    void AddEventListeners() override;

private:
    void UpdateStatistics(Data::Player& player);
    void CheckHighScores(Data::Player& player);
    void CheckHired(Data::Player& player);
    void CheckQuest(Data::Player& player);
    /// The player's records (records.json), counted in the same step as the statistics.
    void CountRecords(uint64_t id);
    const PlayerPref<std::string>& CountedGamePref();
    void ReportCounter(const std::vector<AchievementValue>& list, int counter, bool unlockFirstAtOnce);

    const PlayerPref<int>& CountPref(std::optional<PlayerPref<int>>& cache, const std::string& key);
    const PlayerPref<bool>& FlagPref(std::optional<PlayerPref<bool>>& cache, const std::string& key);
    int SoloCount() { return PlayerPrefHelper::GetValue(CountPref(soloCountPref, soloCountPrefName)); }
    int SoloWinCount() { return PlayerPrefHelper::GetValue(CountPref(soloWinCountPref, soloWinCountPrefName)); }
    int SoloWinStreak() { return PlayerPrefHelper::GetValue(CountPref(soloWinStreakPref, soloWinStreakPrefName)); }

    std::vector<AchievementValue> highScores, stackedHighScores, soloCounts, soloWinCounts, soloWinStreaks;
    std::optional<PlayerPref<int>> soloCountPref, soloWinCountPref, soloWinStreakPref;
    std::optional<PlayerPref<bool>> zizuUnlockedPref, glimmerfallUnlockedPref;
    std::optional<PlayerPref<std::string>> countedGamePref;
};

}  // namespace Bagwright

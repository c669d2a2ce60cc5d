/*
 * Turns a finished game into stored counters, achievements, unlocks and a game record. Everything
 * starts from the game-state event: on game over the game's id is checked against the last one
 * counted, then statistics, high scores and the hired squire are handled for a solo game without a
 * quest, achievements for a quest, and the record last. Counters and flags live in the preference
 * store. The achievement tables pair a threshold with an achievement name and are filled at
 * initialization, so that must come before the first game over.
 */
#include "game/flow/achievement_manager.h"

#include <algorithm>

#include "game/data/asset_pref_key.h"
#include "game/data/player.h"
#include "game/data/quest.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_deal.h"
#include "game/flow/score_manager.h"
#include "game/records/records_file.h"
#include "platform/log/log.h"
#include "platform/services/game_services.h"
#include "platform/storage/preferences.h"

namespace Bagwright {
namespace {

using Pellmont::Events::EventDelegate;
using Pellmont::Events::EventDispatcher;

// A threshold of zero or less counts as reached, which also avoids dividing by zero. Otherwise 5
// of 20 gives 0.25, and 30 of 20 is capped at 1.
float Progress(int counter, int threshold) {
    if (threshold <= 0) return 1;
    return std::min(1.0f, float(counter) / float(threshold));
}

void Unlock(const std::string& achievement) { Platform::GameServices::Current().Unlock(achievement); }

}  // namespace

void AchievementManager::SafeInitialize() {
    highScores = {{highScoreBronze, "High Score: Bronze"},
                  {highScoreSilver, "High Score: Silver"},
                  {highScoreGold, "High Score: Gold"}};
    stackedHighScores = {{stackedHighScoreBronze, "Stacked High Score: Bronze"},
                         {stackedHighScoreSilver, "Stacked High Score: Silver"},
                         {stackedHighScoreGold, "Stacked High Score: Gold"}};
    soloCounts = {{1, "First journey "},
                  {soloCount1, "Persistent Pack Rat"},
                  {soloCount2, "Studious Squire"},
                  {soloCount3, "Unrelenting Hoarder"}};
    soloWinCounts = {{1, "Just Getting Started"},
                     {soloWinCount1, "Part-time Porter"},
                     {soloWinCount2, "Capable Collector"},
                     {soloWinCount3, "Astounding Accumulator"}};
    soloWinStreaks = {{soloWinStreak1, "Hot Streak"}, {soloWinStreak2, "Trailblazer"}};
    SingletonMB::SafeInitialize();
}

void AchievementManager::AddEventListeners() {
    Hold(EventDispatcher::Subscribe(
        EventDelegate<GameStateChangedEvent>::Of<&AchievementManager::GameStateChanged>(this)));
}

// The key is used only on the call that fills the cache; later calls return the cached preference
// whatever key they pass, so a cache must stay paired with one key.
const PlayerPref<int>& AchievementManager::CountPref(std::optional<PlayerPref<int>>& cache, const std::string& key) {
    if (!cache) cache.emplace(key, 0);
    return *cache;
}

const PlayerPref<bool>& AchievementManager::FlagPref(std::optional<PlayerPref<bool>>& cache,
                                                      const std::string& key) {
    if (!cache) cache.emplace(key, false);
    return *cache;
}

bool AchievementManager::ZizuUnlocked() {
    return PlayerPrefHelper::GetValue(FlagPref(zizuUnlockedPref, zizuUnlockedPrefName));
}
void AchievementManager::SetZizuUnlocked(bool value) {
    PlayerPrefHelper::SetValue(FlagPref(zizuUnlockedPref, zizuUnlockedPrefName), value);
}
bool AchievementManager::GlimmerfallUnlocked() {
    return PlayerPrefHelper::GetValue(FlagPref(glimmerfallUnlockedPref, glimmerfallUnlockedPrefName));
}
void AchievementManager::SetGlimmerfallUnlocked(bool value) {
    PlayerPrefHelper::SetValue(FlagPref(glimmerfallUnlockedPref, glimmerfallUnlockedPrefName), value);
}

void AchievementManager::GameStateChanged(const GameStateChangedEvent& e) {
    if (e.State != GameState::GameOver) return;
    // The guided first game teaches; it earns and counts nothing.
    if (BoardWizard::Instance().Guided) return;
    BoardManager* boards = BoardManager::Instance();
    Data::Board* board = boards ? boards->Board() : nullptr;
    if (!board || boards->PlayerCount() == 0) return;
    Data::Player& first = *boards->GetPlayer(0);
    // A finished game is counted once, by its id, written in one go with the statistics: a run
    // killed before the game-over save reaches game over again on the same game, and counts
    // nothing more.
    const GameDeal* deal = GameDeal::Instance();
    // Without a current deal the id is 0, and a game with id 0 is neither checked nor remembered,
    // so it is counted each time it reaches this point.
    const uint64_t id = deal && deal->Current() ? deal->Current()->game : 0;
    const std::string idText = std::to_string(id);
    if (id != 0 && PlayerPrefHelper::GetValue(CountedGamePref()) == idText) return;
    // Stays in scope to the end of the function, so the id and the preference writes made by the
    // calls below belong to the same batch.
    Platform::Preferences::Batch together;
    if (id != 0) PlayerPrefHelper::SetValue(CountedGamePref(), idText);
    const bool solo = boards->PlayerCount() == 1 && !board->Quest;
    if (solo) {
        UpdateStatistics(first);
        if (first.Squires.size() == 1) CheckHighScores(first);
        CheckHired(first);
    }
    CheckQuest(first);
    CountRecords(id);
}

const PlayerPref<std::string>& AchievementManager::CountedGamePref() {
    if (!countedGamePref) countedGamePref.emplace(countedGamePrefName, std::string());
    return *countedGamePref;
}

void AchievementManager::CountRecords(uint64_t id) {
    BoardManager* boards = BoardManager::Instance();
    ScoreManager* scores = ScoreManager::Instance();
    if (!boards || !scores || !boards->Board()) return;
    Records::FinishedGame game;
    game.id = id;
    game.goal = scores->WinScore();
    for (int i = 0; i < boards->PlayerCount(); ++i) {
        Data::Player* player = boards->GetPlayer(i);
        if (!player) continue;
        Records::FinishedPlayer result;
        result.total = scores->GetPlayerScore(*player).Total();
        // The empty prefix leaves the asset name without "(Clone)", so a run-time copy is recorded
        // under its source's name.
        if (!player->Squires.empty() && player->Squires.front())
            result.firstSquire = Data::AssetPrefKey("", player->Squires.front()->GetName());
        game.players.push_back(std::move(result));
    }
    if (const Data::Quest* quest = boards->Board()->Quest.get(); quest && !game.players.empty()) {
        game.quest = Data::AssetPrefKey("", quest->GetName());
        game.medal = quest->GetMedal(*boards->GetPlayer(0), game.players.front().total);
    }
    std::string message;
    if (!Records::RecordsFile::ForPreferences().Add(game, message) || !message.empty())
        Platform::Log::Error(message);
}

void AchievementManager::ReportCounter(const std::vector<AchievementValue>& list, int counter,
                                       bool unlockFirstAtOnce) {
    for (const AchievementValue& entry : list) {
        // Thresholds of 1 or less skip the comparison with the counter. The callers that pass true
        // have just raised their counter, so the first step has been reached.
        if (unlockFirstAtOnce && entry.Value < 2) {
            Unlock(entry.Achievement);
            continue;
        }
        // With a threshold of 10, a counter of 4 reports 0.4 and unlocks nothing; 10 reports 1 and
        // unlocks.
        Platform::GameServices::Current().ReportProgress(entry.Achievement, Progress(counter, entry.Value));
        if (counter >= entry.Value) Unlock(entry.Achievement);
    }
}

void AchievementManager::UpdateStatistics(Data::Player& player) {
    const auto& countPref = CountPref(soloCountPref, soloCountPrefName);
    // Stored before reporting, so the number read back for the achievements includes this game.
    PlayerPrefHelper::SetValue(countPref, SoloCount() + 1);
    ReportCounter(soloCounts, SoloCount(), true);
    const auto& streakPref = CountPref(soloWinStreakPref, soloWinStreakPrefName);
    // A loss ends the streak and leaves the win count as it is; the solo count above has gone up
    // either way.
    if (!ScoreManager::Instance()->CheckPlayerWon(player)) {
        PlayerPrefHelper::SetValue(streakPref, 0);
        return;
    }
    PlayerPrefHelper::SetValue(CountPref(soloWinCountPref, soloWinCountPrefName), SoloWinCount() + 1);
    PlayerPrefHelper::SetValue(streakPref, SoloWinStreak() + 1);
    ReportCounter(soloWinCounts, SoloWinCount(), true);
    ReportCounter(soloWinStreaks, SoloWinStreak(), false);
}

void AchievementManager::CheckHighScores(Data::Player& player) {
    const bool both = BoardWizard::Instance().SelectedDecks == BoardWizard::DeckSelection::Both;
    const std::vector<AchievementValue>& list = both ? stackedHighScores : highScores;
    const int total = ScoreManager::TotalOf(player);
    for (const AchievementValue& entry : list) {
        // Each entry is tested by itself, so a total that reaches Gold also unlocks the other
        // entries whose thresholds it meets.
        if (entry.Value > total) continue;
        Unlock(entry.Achievement);
        // These names must match the ones set in SafeInitialize. The stacked names differ, so
        // stacked scores never open Glimmerfall.
        const bool ordinaryHighScore = entry.Achievement == "High Score: Gold" ||
                                       entry.Achievement == "High Score: Silver" ||
                                       entry.Achievement == "High Score: Bronze";
        // The flag is set before the next entry is tested, so a total that reaches all three
        // dispatches the event once.
        if (ordinaryHighScore && !GlimmerfallUnlocked()) {
            SetGlimmerfallUnlocked(true);
            EventDispatcher::Dispatch(UnlockEvent::Prepare(Constants::UnlockType::Glimmerfall));
        }
    }
}

void AchievementManager::CheckHired(Data::Player& player) {
    if (player.Squires.size() != 1 || !ScoreManager::Instance()->CheckPlayerWon(player)) return;
    if (const Data::Squire* squire = player.PrimarySquire()) {
        // Set before the Team Effort check below, so the squire of this win already counts there.
        squire->SetHired(true);
        squire->UnlockHiredAchievement();
    }
    if (!ZizuUnlocked()) {
        SetZizuUnlocked(true);
        EventDispatcher::Dispatch(UnlockEvent::Prepare(Constants::UnlockType::Zizu));
    }
    // A reference that leads to no squire counts as not hired and holds the achievement back.
    const bool allHired = std::all_of(teamEffortSquires.begin(), teamEffortSquires.end(),
                                      [](const Platform::Ref<const Data::Squire>& s) { return s && s->Hired(); });
    if (allHired) Unlock("Team Effort");
}

void AchievementManager::CheckQuest(Data::Player& player) {
    BoardManager* boards = BoardManager::Instance();
    Data::Quest* quest = boards->Board()->Quest.get();
    if (!quest) return;
    const int total = ScoreManager::TotalOf(player);
    // GetMedal can also record the best attempt. With a result of None, the entries for real
    // medals stay locked.
    quest->UnlockAchievementFor(quest->GetMedal(player, total));
}

}  // namespace Bagwright

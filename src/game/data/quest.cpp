// What every quest remembers, its deck and its medal achievements.
#include "game/data/quest.h"

#include "framework/core/format.h"
#include "game/data/asset_pref_key.h"
#include "platform/log/log.h"
#include "platform/services/game_services.h"
#include "platform/storage/preferences.h"

namespace Bagwright::Data {

PlayerPref<int> Quest::MedalPref() const { return {AssetPrefKey(fields.MedalPrefPrefix, GetName()), 0}; }

PlayerPref<int> Quest::BestAttemptPref() const { return {BestAttemptKey(""), 0}; }

// With the default prefix, an empty part gives a key starting with best_ and the turn-count
// quest's turns_ gives one starting with best_turns_, so a quest's score and turns are kept apart.
std::string Quest::BestAttemptKey(std::string_view part) const {
    return AssetPrefKey(fields.BestAttemptPrefPrefix + std::string(part), GetName());
}

Constants::Medal Quest::BestMedal() const {
    const int stored = PlayerPrefHelper::GetValue(MedalPref());
    const auto medal = static_cast<Constants::Medal>(stored);
    // The cast accepts any integer, so the number is checked before it can reach the medal
    // comparisons.
    if (!Platform::IsDefined(medal)) {
        Platform::Log::Error(Pellmont::Format("Stored value {0} is not defined for the Medal enum.", {stored}));
        return Constants::Medal::None;
    }
    return medal;
}

void Quest::SetBestMedal(Constants::Medal medal) const {
    PlayerPrefHelper::SetValue(MedalPref(), static_cast<int>(medal));
}

int Quest::BestAttemptScore() const { return PlayerPrefHelper::GetValue(BestAttemptPref()); }

bool Quest::HasBestAttempt() const { return Platform::Preferences::HasKey(BestAttemptPref().Key); }

void Quest::SetBestAttemptScore(int score) const { PlayerPrefHelper::SetValue(BestAttemptPref(), score); }

std::unique_ptr<Deck> Quest::GetDeck() const {
    auto deck = std::make_unique<Deck>(GetName() + " deck", std::deque<Platform::Ref<const Card>>{});
    for (const auto& source : fields.Decks) {
        // An entry that refers to no deck is skipped; with no usable entry the result is an empty
        // deck.
        if (const Deck* d = source.Get()) deck->Combine(*d);
    }
    return deck;
}

void Quest::UnlockAchievementFor(Constants::Medal medal) const {
    for (const MedalText& entry : fields.MedalAchievements) {
        // Relies on the medals' values rising from the easiest to the hardest. A Silver passes the
        // Bronze and Silver entries and leaves Gold alone.
        if (entry.Medal <= medal) Platform::GameServices::Current().Unlock(entry.Text);
    }
}

void Quest::OnGameOver(const Player& player, int totalScore) const {
    const Constants::Medal medal = GetMedal(player, totalScore);
    // Strictly better only: an equal or lesser medal writes nothing.
    if (BestMedal() < medal) SetBestMedal(medal);
}

// A quest that doesn't override this never ends the game early.
bool Quest::OnTurnEnded(int) { return false; }

}  // namespace Bagwright::Data

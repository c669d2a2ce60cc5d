// The turn-count quest's medals, best attempt and end of game.
#include "game/data/turn_count_quest.h"

#include <limits>

#include "framework/core/format.h"
#include "platform/log/log.h"

namespace Bagwright::Data {

// The default makes any real attempt shorter than no attempt, so GetMedal records the first one
// without a special case.
PlayerPref<int> TurnCountQuest::BestAttemptTurnsPref() const {
    return {BestAttemptKey("turns_"), std::numeric_limits<int>::max()};
}

int TurnCountQuest::BestAttemptTurns() const { return PlayerPrefHelper::GetValue(BestAttemptTurnsPref()); }

void TurnCountQuest::SetBestAttemptTurns(int value) const { PlayerPrefHelper::SetValue(BestAttemptTurnsPref(), value); }

Constants::Medal TurnCountQuest::GetMedal(const Player&, int totalScore) const {
    // Fewer turns win, then the higher score: 8 turns with 22 points replace 8 with 20, but 9 with
    // 30 don't.
    const int bestScore = BestAttemptScore();
    const int bestTurns = BestAttemptTurns();
    // Recorded whether or not the score was reached: the first finished attempt always counts.
    if ((turns < bestTurns && turns > 0) || (turns == bestTurns && bestScore < totalScore)) {
        SetBestAttemptScore(totalScore);
        SetBestAttemptTurns(turns);
    }
    if (totalScore < fields.MinPoints) return Constants::Medal::None;
    Constants::Medal medal = Constants::Medal::None;
    // With the default pairs, 8 turns fit Bronze (10) and Silver (8) but not Gold (7), so Silver
    // remains; 11 turns fit none.
    for (const MedalTurnPair& pair : fields.Requirements) {
        if (turns <= pair.Turns) medal = pair.Medal;
    }
    return medal;
}

bool TurnCountQuest::OnTurnEnded(int totalScore) {
    // Counted before the score is checked, so the turn that reaches the score is included when
    // GetMedal compares turns.
    ++turns;
    Platform::Log::Message(Pellmont::Format("<b>[Turn Count Quest]</b> Turns: {0}", {turns}));
    if (totalScore < fields.MinPoints) return false;
    Platform::Log::Message("<b>[Turn Count Quest]</b> Score requirement reached!");
    return true;
}

}  // namespace Bagwright::Data

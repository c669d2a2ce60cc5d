// The penalty quest's medal and best score.
#include "game/data/item_type_penalty_quest.h"

namespace Bagwright::Data {

Constants::Medal ItemTypePenaltyQuest::GetMedal(const Player&, int totalScore) const {
    // The larger of the two is kept, and the first attempt whatever it scored; writing only
    // when it changes keeps repeated asks silent.
    if (!HasBestAttempt() || totalScore > BestAttemptScore()) SetBestAttemptScore(totalScore);
    return totalScore >= fields.PointsToWin ? Constants::Medal::Gold : Constants::Medal::None;
}

}  // namespace Bagwright::Data

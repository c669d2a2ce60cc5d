/*
 * Labels a score with the PlayerScore key for its kind of points, so a breakdown line and the
 * record use the same wording.
 */
#include "game/flow/score_text_pair.h"

#include "game/flow/player_score.h"

namespace Bagwright {

ScoreTextPair::ScoreTextPair(Constants::PointType type, int score) : Type(type), Text(TextFor(type)), Score(score) {}

std::string ScoreTextPair::TextFor(Constants::PointType type) {
    switch (type) {
        case Constants::PointType::Adjacent:
            return std::string(PlayerScore::KeyAdjacent);
        case Constants::PointType::Junk:
            return std::string(PlayerScore::KeyJunk);
        case Constants::PointType::Item:
            return std::string(PlayerScore::KeyItems);
        case Constants::PointType::Quest:
            return std::string(PlayerScore::KeyQuest);
    }
    // The switch has no default, so compilers that warn about unhandled enumerators can point out
    // a newly added kind.
    return "unknown";
}

}  // namespace Bagwright

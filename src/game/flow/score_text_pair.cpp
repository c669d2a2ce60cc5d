#include "game/flow/score_text_pair.h"

namespace Bagwright {

ScoreTextPair::ScoreTextPair(Constants::PointType type, int score) : Type(type), Text(TextFor(type)), Score(score) {}

std::string ScoreTextPair::TextFor(Constants::PointType type) {
    switch (type) {
        case Constants::PointType::Adjacent:
            return "Adjacent items";
        case Constants::PointType::Junk:
            return "Junk";
        case Constants::PointType::Item:
            return "Items";
        case Constants::PointType::Quest:
            return "Quest";
    }
    return "unknown";
}

}  // namespace Bagwright

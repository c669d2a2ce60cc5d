/*
 * Builds one breakdown line by looking up the label of its kind of points in the point kinds
 * table.
 */
#include "game/flow/score_text_pair.h"

#include "game/data/point_kinds.h"

namespace Bagwright {

ScoreTextPair::ScoreTextPair(Constants::PointType type, int score) : Type(type), Text(TextFor(type)), Score(score) {}

std::string ScoreTextPair::TextFor(Constants::PointType type) {
    const auto row = Data::FindPointKindRow(type);
    return row ? std::string(row->label) : "unknown";
}

}  // namespace Bagwright

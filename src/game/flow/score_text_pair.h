// ScoreTextPair: one line of a score breakdown: the kind of points, its label and its sum.
#pragma once

#include <string>

#include "game/data/constants.h"

namespace Bagwright {

struct ScoreTextPair {
    /// Labels the pair after its kind of points.
    ScoreTextPair(Constants::PointType type, int score);

    /// The label of a kind of points; "unknown" for a value that is no kind.
    static std::string TextFor(Constants::PointType type);

    Constants::PointType Type;
    std::string Text;
    int Score;
};

}  // namespace Bagwright

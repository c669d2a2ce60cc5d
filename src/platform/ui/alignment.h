// Alignment inside a rectangle, in nine places: the text of a label and the children of a
// layout group line up the same way.
#pragma once

namespace Platform {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// 0 left, 1 centre, 2 right.
constexpr int AlignmentColumn(Alignment a) { return static_cast<int>(a) % 3; }
/// 0 upper, 1 middle, 2 lower.
constexpr int AlignmentRow(Alignment a) { return static_cast<int>(a) / 3; }

}  // namespace Platform

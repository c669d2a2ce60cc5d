/*
 * Works out the range of positions open to the object, from a rectangle and, where the object has
 * a CardGrid, from the lattice points in it, then pulls the object back into that range. The range
 * is computed anew on each call, so changed bounds, pitch or offset count from the next clamp.
 */
#include "game/tableau/clamp_position.h"

#include <algorithm>
#include <cmath>

#include "game/tableau/card_grid.h"

#include "platform/scene/transform.h"

namespace Bagwright {

void ClampPosition::SafeInitialize() {
    if (useStartPos) {
        const glm::vec3 p = GetTransform().Position();
        origin = {p.x, p.y};
    }
    PMBehaviour::SafeInitialize();
}

const CardGrid* ClampPosition::Lattice() const {
    // Looked up once, even when the answer is null: a CardGrid added after the first call goes
    // unnoticed.
    if (!gridLooked) {
        grid = GetComponent<CardGrid>();
        gridLooked = true;
    }
    return grid.Get();
}

namespace {
// Float noise in a lattice coordinate, far below any visible distance.
constexpr float LatticeSlack = 1e-4f;
}  // namespace

void ClampPosition::AllowedRange(glm::vec2& low, glm::vec2& high) const {
    const glm::vec2 half = glm::abs(boundsSize) * 0.5f;
    low = origin - half;
    high = origin + half;
    const CardGrid* lattice = Lattice();
    const float pitch = lattice ? lattice->Pitch() : 0.0f;
    if (pitch <= 0) return;
    const glm::vec2 shift = lattice->Offset * pitch;
    for (int axis = 0; axis < 2; ++axis) {
        // Rounds inward to whole lattice steps. With pitch 1, shift 0.5 and a range of -2.5 to
        // 2.5, lo is -3 and hi is 2, which map back to -2.5 and 2.5; the slack keeps rounding from
        // losing such an edge point.
        const float lo = std::ceil((low[axis] - shift[axis]) / pitch - LatticeSlack);
        const float hi = std::floor((high[axis] - shift[axis]) / pitch + LatticeSlack);
        if (lo <= hi) {
            low[axis] = lo * pitch + shift[axis];
            high[axis] = hi * pitch + shift[axis];
        } else {
            // The nearest point may lie outside the rectangle, but low stays equal to high, and
            // std::clamp needs low not above high.
            low[axis] = high[axis] = std::round((origin[axis] - shift[axis]) / pitch) * pitch + shift[axis];
        }
    }
}

void ClampPosition::Clamp() {
    Platform::Transform& t = GetTransform();
    const glm::vec3 p = t.Position();
    glm::vec2 low, high;
    AllowedRange(low, high);
    const glm::vec3 clamped(std::clamp(p.x, low.x, high.x), std::clamp(p.y, low.y, high.y), p.z);
    if (clamped != p) t.SetPosition(clamped);
}

}  // namespace Bagwright

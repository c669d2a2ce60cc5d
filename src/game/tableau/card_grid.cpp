#include "game/tableau/card_grid.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "framework/presentation/reduce_motion.h"
#include "platform/math/smooth_damp.h"
#include "platform/loop/time.h"
#include "platform/scene/transform.h"

namespace Bagwright {

namespace {

// Nearest integer with halves going to the even neighbour, independent of the rounding mode.
float RoundHalfToEven(float v) {
    const float lower = std::floor(v);
    const float diff = v - lower;
    if (diff < 0.5f) return lower;
    if (diff > 0.5f) return lower + 1.0f;
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

}  // namespace

float CardGrid::Pitch() const {
    const SharedFloat* pitch = snapDist.Get();
    return pitch ? pitch->Value() : 0.0f;
}

void CardGrid::SafeInitialize() {
    PMBehaviour::SafeInitialize();
    Snap();
}

void CardGrid::Snap() {
    dampVelo = glm::vec3(0);
    const glm::vec3 position = GetTransform().Position();
    const glm::vec2 snapped = SnapToGrid({position.x, position.y});
    targetPos = glm::vec3(snapped, 0);
}

glm::vec2 CardGrid::SnapToGrid(glm::vec2 position) const {
    const float pitch = Pitch();
    glm::vec2 v = position - Offset * pitch;
    if (pitch == 0) return v;
    v /= pitch;
    return glm::vec2(RoundHalfToEven(v.x), RoundHalfToEven(v.y)) * pitch;
}

glm::vec3 CardGrid::Goal() const { return targetPos + glm::vec3(Offset * Pitch(), 0); }

void CardGrid::OnFrame() {
    if (autoSnap) {
        // Re-aim at the nearest lattice point, but keep the spring's velocity while that point
        // stays the same: clearing it every frame would restart the spring from rest each time,
        // and a released card would creep onto the lattice over seconds.
        const glm::vec3 position = GetTransform().Position();
        const glm::vec2 snapped = SnapToGrid({position.x, position.y});
        if (snapped != glm::vec2(targetPos)) Snap();
    }
    Platform::Transform& t = GetTransform();
    const glm::vec3 current = t.Position();
    // The glide never changes depth: that belongs to the layers.
    targetPos.z = current.z;
    const glm::vec3 goal = Goal();
    glm::vec3 next = Platform::SmoothDamp(current, goal, dampVelo, smoothing, std::numeric_limits<float>::infinity(),
                                          Platform::Time::DeltaTime());
    // The spring only approaches its goal; land on it once the rest is below anything visible,
    // so a card at rest lies exactly on the lattice.
    // Without motion the card lands on its point at once.
    if (glm::length(goal - next) < SettleDistance || Pellmont::Animation::ReduceMotion::On()) {
        next = goal;
        dampVelo = glm::vec3(0);
    }
    if (next != current) t.SetPosition(next);
}

}  // namespace Bagwright

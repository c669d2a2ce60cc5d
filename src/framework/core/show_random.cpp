/*
 * Each draw advances one 64-bit state and scrambles it, and ranges and directions are built from
 * such draws, so an equal seed and call order repeat the results.
 */
#include "framework/core/show_random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Pellmont::Utility {

ShowRandom::ShowRandom() { Seed((uint64_t(std::random_device{}()) << 32) ^ std::random_device{}()); }

void ShowRandom::Seed(uint64_t seed) { state = seed; }

// splitmix64: cheap, no allocation, and every seed gives a good sequence.
uint64_t ShowRandom::Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int ShowRandom::Range(int min, int max) {
    if (max <= min) return min;
    // Widening before subtracting keeps the full int span from overflowing. For min -2 and max 3
    // the width is 5, giving -2 to 2.
    const uint64_t width = uint64_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t(Next() % width));
}

float ShowRandom::Range(float min, float max) {
    if (max <= min) return min;
    // A float holds 24 bits exactly, so t can't round up to 1.
    const float t = float(Next() >> 40) / float(1u << 24);  // 24 bits in [0, 1)
    return min + (max - min) * t;
}

glm::vec3 ShowRandom::OnUnitSphere() {
    // Uniform height, not uniform latitude, spreads points evenly instead of crowding the poles.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 6.2831855f);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace Pellmont::Utility

// The seedable random generator behind every draw the game makes.
#pragma once

#include <cstdint>

namespace Platform {

class Random {
public:
    static void Seed(uint64_t seed);
    /// An integer in [min, max); min itself when max <= min.
    static int Range(int min, int max);
    /// A float in [min, max], both ends included.
    static float Range(float min, float max);
    /// A float in [0, 1].
    static float Value();
};

}  // namespace Platform

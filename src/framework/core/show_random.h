// ShowRandom: a small generator for what only changes the look (jitter, picked messages), kept
// apart from the game's seeded generator so showing things never changes a game's draws.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace Pellmont::Utility {

class ShowRandom {
public:
    /// Seeded from the system's entropy.
    ShowRandom();
    explicit ShowRandom(uint64_t seed) { Seed(seed); }

    void Seed(uint64_t seed);
    /// An integer in [min, max); min itself when max <= min.
    int Range(int min, int max);
    /// A float in [min, max).
    float Range(float min, float max);
    /// A point uniformly distributed on the unit sphere.
    glm::vec3 OnUnitSphere();

private:
    uint64_t Next();
    uint64_t state = 0;
};

}  // namespace Pellmont::Utility

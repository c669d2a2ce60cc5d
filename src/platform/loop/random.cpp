#include "platform/loop/random.h"

#include <random>

namespace Platform {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine(std::random_device{}());
    return engine;
}

}  // namespace

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Draw from the width as 64-bit so wide ranges cannot overflow.
    uint64_t width = uint64_t(int64_t(max) - int64_t(min));
    uint64_t draw = std::uniform_int_distribution<uint64_t>(0, width - 1)(Engine());
    return int(int64_t(min) + int64_t(draw));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // 24 random bits over [0, 2^24] gives both ends exactly.
    uint64_t bits = std::uniform_int_distribution<uint64_t>(0, 1u << 24)(Engine());
    float t = float(bits) / float(1u << 24);
    float v = min + (max - min) * t;
    return v > max ? max : v;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace Platform

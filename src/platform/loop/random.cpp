#include "platform/loop/random.h"

namespace Platform {
namespace {

// Counts every raw word a distribution takes, so a stream's state is its seed and a count.
struct CountingEngine {
    using result_type = std::mt19937_64::result_type;
    static constexpr result_type min() { return std::mt19937_64::min(); }
    static constexpr result_type max() { return std::mt19937_64::max(); }
    std::mt19937_64& engine;
    uint64_t& draws;
    result_type operator()() {
        ++draws;
        return engine();
    }
};

// A uniform draw from [0, range), range > 0: multiply-and-shift with rejection of the biased
// low words. Written out, not left to the standard library, whose choice of method differs
// between implementations: a seed deals the same game in every build (desktop, browser).
__extension__ typedef unsigned __int128 Wide;

uint64_t Below(CountingEngine& counted, uint64_t range) {
    static_assert(CountingEngine::min() == 0 && CountingEngine::max() == UINT64_MAX);
    Wide product = Wide(counted()) * range;
    uint64_t low = uint64_t(product);
    if (low < range) {
        const uint64_t threshold = -range % range;
        while (low < threshold) {
            product = Wide(counted()) * range;
            low = uint64_t(product);
        }
    }
    return uint64_t(product >> 64);
}

uint64_t DeviceSeed() {
    std::random_device device;
    return (uint64_t(device()) << 32) ^ uint64_t(device());
}

// A full-avalanche mix, so neighbouring game seeds give unrelated bot seeds.
uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

void RandomStream::Seed(uint64_t value) {
    seed = value;
    draws = 0;
    engine.seed(value);
}

void RandomStream::SetState(const RandomState& state) {
    Seed(state.seed);
    engine.discard(state.draws);
    draws = state.draws;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Draw from the width as 64-bit so wide ranges cannot overflow.
    uint64_t width = uint64_t(int64_t(max) - int64_t(min));
    CountingEngine counted{engine, draws};
    uint64_t draw = Below(counted, width);
    return int(int64_t(min) + int64_t(draw));
}

float RandomStream::Range(float min, float max) {
    if (max <= min) return min;
    // 24 random bits over [0, 2^24] gives both ends exactly.
    CountingEngine counted{engine, draws};
    uint64_t bits = Below(counted, (1u << 24) + 1);
    float t = float(bits) / float(1u << 24);
    float v = min + (max - min) * t;
    return v > max ? max : v;
}

RandomStream& Random::Game() {
    thread_local RandomStream stream(DeviceSeed());
    return stream;
}

RandomStream& Random::Show() {
    thread_local RandomStream stream(DeviceSeed());
    return stream;
}

RandomStream& Random::Bot() {
    thread_local RandomStream stream(BotSeedFor(Game().State().seed));
    return stream;
}

uint64_t Random::BotSeedFor(uint64_t gameSeed) { return Mix(gameSeed ^ 0x626f74ull); }

void Random::Seed(uint64_t seed) {
    Game().Seed(seed);
    Bot().Seed(BotSeedFor(seed));
}

}  // namespace Platform

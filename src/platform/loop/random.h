// The game's random streams. Three generators, each with its own seed, so that what only shows
// (a spin, a shake, a random text) and what the bot decides never shift what the seed deals.
#pragma once

#include <cstdint>
#include <random>

namespace Platform {

/// Everything needed to continue a stream exactly: its seed and how many raw words it has given.
struct RandomState {
    uint64_t seed = 0;
    uint64_t draws = 0;
    bool operator==(const RandomState&) const = default;
};

class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    /// An integer in [min, max); min itself when max <= min.
    int Range(int min, int max);
    /// A float in [min, max], both ends included.
    float Range(float min, float max);
    /// A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    RandomState State() const { return {seed, draws}; }
    /// Continues from a saved state: the next draws equal those the saved stream would have given.
    void SetState(const RandomState& state);

private:
    std::mt19937_64 engine;
    uint64_t seed = 0;
    uint64_t draws = 0;
};

class Random {
public:
    /// The stream that decides the game: deals, shuffles, the squires offered.
    static RandomStream& Game();
    /// The stream for what only shows; never touched by a seed given to the game.
    static RandomStream& Show();
    /// The bot's own choices, in the simulator and in autoplay.
    static RandomStream& Bot();

    /// Seeds the game stream with `seed` and the bot's stream with a fixed derivation of it.
    static void Seed(uint64_t seed);
    static uint64_t BotSeedFor(uint64_t gameSeed);

    // Draws from the game stream.
    static int Range(int min, int max) { return Game().Range(min, max); }
    static float Range(float min, float max) { return Game().Range(min, max); }
    static float Value() { return Game().Value(); }
};

}  // namespace Platform

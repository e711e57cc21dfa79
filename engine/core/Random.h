#pragma once
// The game's random numbers. PCG32 with our own range mapping: the same seed gives the same
// numbers on every compiler and standard library. `Random` is the one shared generator that
// everything draws from by default; `Random::Rules()` is a second stream, seeded with it, for
// the game's rules alone, so that whatever the scene draws for its looks (clouds, coins, a
// pet's stroll) never moves what the rules draw: a seed then plays the same kingdom with or
// without a scene.
#include <cstdint>

namespace engine {

// One generator of its own.
class RandomStream {
public:
    // Until seeded, a stream starts from a fixed state (tests are repeatable by default).
    void Seed(std::uint64_t seed);

    std::uint32_t NextUInt();
    // Uniform integer in [minInclusive, maxExclusive); an empty range gives minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max] (both ends reachable, as the game's rules expect).
    float Range(float min, float max);
    // Uniform float in [0, 1].
    float Value();

private:
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
    std::uint64_t inc_ = 0xda3e39cb94b95bdbULL;
};

class Random {
public:
    // Seeds the shared generator and the rules' stream (the app seeds from the clock unless
    // asked for a seed).
    static void Seed(std::uint64_t seed);

    static std::uint32_t NextUInt();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float min, float max);
    static float Value();

    // The shared generator itself.
    static RandomStream& Shared();
    // The stream of the game's rules.
    static RandomStream& Rules();
};

}  // namespace engine

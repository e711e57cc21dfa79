#pragma once
// The one shared random generator. Everything random in the game draws from it, so one seed
// replays a whole game. PCG32 with our own range mapping: the same seed gives the same
// numbers on every compiler and standard library.
#include <cstdint>

namespace engine {

class Random {
public:
    // Until seeded, the generator starts from a fixed state (tests are repeatable by default;
    // the app seeds from the clock unless asked for a seed).
    static void Seed(std::uint64_t seed);

    static std::uint32_t NextUInt();
    // Uniform integer in [minInclusive, maxExclusive); an empty range gives minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max] (both ends reachable, as the game's rules expect).
    static float Range(float min, float max);
    // Uniform float in [0, 1].
    static float Value();
};

}  // namespace engine

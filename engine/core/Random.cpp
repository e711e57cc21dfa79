/*
 * Advances a 64-bit state by a multiply and add, scrambles the old state into a 32-bit draw, and
 * maps such draws onto integer and float ranges. The static functions forward to one stream held
 * in a function-local static, and a second such stream serves the rules. One seeding call sets
 * both.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

// The rules' stream runs on a sequence of its own: PCG's increment follows the seed.
constexpr std::uint64_t RULES_SEED_MIX = 0x9e3779b97f4a7c15ULL;

}  // namespace

void RandomStream::Seed(std::uint64_t seed) {
    state_ = 0;
    // The low bit is forced to 1 because the generator reaches its full period only with an odd
    // increment.
    inc_ = (seed << 1u) | 1u;
    NextUInt();
    state_ += seed;
    NextUInt();
}

std::uint32_t RandomStream::NextUInt() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // A right rotation by rot. The mask keeps the left shift below 32: with rot 0 both shifts are
    // 0 and the value comes back unchanged.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
    // An empty range returns before any draw, so the stream does not move.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The subtraction is done in 64 bits because the distance between two ints can overflow an
    // int.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's unbiased bounded draw.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span, the number of low values that would favour some results. For span
        // 6 it is 4, so a low of 0 to 3 is drawn again. It is always below span, which is why the
        // test above can skip the division.
        std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(m >> 32u));
}

float RandomStream::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 are reachable.
    return static_cast<float>(NextUInt() >> 8u) / 16777215.0f;
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

void Random::Seed(std::uint64_t seed) {
    Shared().Seed(seed);
    Rules().Seed(seed ^ RULES_SEED_MIX);
}

std::uint32_t Random::NextUInt() { return Shared().NextUInt(); }
int Random::Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }
float Random::Value() { return Shared().Value(); }

RandomStream& Random::Shared() {
    static RandomStream generator;
    return generator;
}

RandomStream& Random::Rules() {
    static RandomStream rules;
    return rules;
}

}  // namespace engine

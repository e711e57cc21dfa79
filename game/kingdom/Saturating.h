#pragma once
// The rules add to stats and counters without bound, but a save or a table cell may hold
// numbers at the 32-bit limits: a sum stops at those limits instead of overflowing. No game
// played comes near them, so below them nothing is clamped.
#include <algorithm>
#include <cstdint>
#include <limits>

inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

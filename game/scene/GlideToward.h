#pragma once
// One frame of a bar's glide: `value` moves toward `target` by `rise` when below it and by
// `fall` when above, never past it.
#include <algorithm>

inline float GlideToward(float value, float target, float rise, float fall) {
    if (value < target) return std::min(value + rise, target);
    if (value > target) return std::max(value - fall, target);
    return value;
}

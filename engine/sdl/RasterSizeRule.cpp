/*
 * Measures each side's difference in pixels against a slack taken from the wanted size.
 */
#include "engine/sdl/RasterSizeRule.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

bool RasterSizeRule::Reuses(int cachedPixels, int wantedPixels) {
    // Wanted 100 accepts 90 but not 89; wanted 15 gives 1.5, raised to 2.
    const float slack = std::max(static_cast<float>(MIN_SLACK_PIXELS), TOLERANCE * static_cast<float>(wantedPixels));
    return static_cast<float>(std::abs(cachedPixels - wantedPixels)) <= slack;
}

bool RasterSizeRule::Reuses(PixelSize cached, PixelSize wanted) {
    return Reuses(cached.width, wanted.width) && Reuses(cached.height, wanted.height);
}

}  // namespace engine

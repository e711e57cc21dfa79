#pragma once
// When a picture already drawn at one pixel size (a rasterised SVG, a rendered text) may be
// shown at another instead of being drawn again: while the two differ by at most a tenth, or
// by two pixels for small pictures. Closer would redraw it at every step of a scale tween;
// further would blur it (shown larger) or alias it (shown smaller).

namespace engine {

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

class RasterSizeRule {
public:
    static constexpr float TOLERANCE = 0.1f;
    static constexpr int MIN_SLACK_PIXELS = 2;

    static bool Reuses(int cachedPixels, int wantedPixels);
    // Both sides must qualify.
    static bool Reuses(PixelSize cached, PixelSize wanted);
};

}  // namespace engine

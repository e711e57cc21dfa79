/*
 * Computes a screen size and safe area for a viewport in one pass: pick the height, find the scale
 * and margins that centre the screen, then map the insets into screen pixels. An empty viewport
 * gets the reference frame, wholly safe, which also avoids dividing by zero.
 */
#include "engine/platform/PortraitFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

PortraitFit PortraitFit::Of(Vector2 viewport, ViewportInsets insets, Vector2 reference) {
    PortraitFit fit;
    fit.width = static_cast<int>(reference.x);
    fit.height = static_cast<int>(reference.y);
    if (viewport.x <= 0 || viewport.y <= 0) {
        fit.safeArea = {0, 0, reference.x, reference.y};
        return fit;
    }
    // Compares aspect ratios without dividing. For reference 1080 x 1920 and viewport 400 x 800,
    // 864000 > 768000, so the height becomes 1080 * 800 / 400 = 2160.
    if (viewport.y * reference.x > viewport.x * reference.y)
        fit.height = static_cast<int>(std::lround(reference.x * viewport.y / viewport.x));
    const float width = static_cast<float>(fit.width);
    const float height = static_cast<float>(fit.height);
    // Viewport units per screen pixel, and where the screen's top-left corner lies.
    const float scale = std::min(viewport.x / width, viewport.y / height);
    const float left = (viewport.x - width * scale) / 2;
    const float top = (viewport.y - height * scale) / 2;
    auto screenX = [&](float x) { return std::clamp((x - left) / scale, 0.0f, width); };
    // Viewport y grows downwards and screen y upwards, hence the flip.
    auto screenY = [&](float y) { return std::clamp(height - (y - top) / scale, 0.0f, height); };
    const float x0 = screenX(insets.left);
    const float x1 = screenX(viewport.x - insets.right);
    const float y0 = screenY(viewport.y - insets.bottom);
    const float y1 = screenY(insets.top);
    fit.safeArea = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    return fit;
}

}  // namespace engine

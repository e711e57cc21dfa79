/*
 * One scale and one centred rectangle, fixed at construction, serve both point conversions, each
 * the inverse of the other.
 */
#include "engine/sdl/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox::Letterbox(Vector2 screenSize, Vector2 targetSize) : screen_(screenSize) {
    // An empty side leaves scale_ at 1, so ToScreen still has a divisor.
    if (screen_.x <= 0 || screen_.y <= 0 || targetSize.x <= 0 || targetSize.y <= 0) return;
    scale_ = std::min(targetSize.x / screen_.x, targetSize.y / screen_.y);
    const float width = std::round(screen_.x * scale_), height = std::round(screen_.y * scale_);
    // 100 x 100 in 200 x 101: scale 1.01, x = floor(49.5) = 49.
    viewport_ = {std::floor((targetSize.x - width) / 2), std::floor((targetSize.y - height) / 2), width, height};
}

Vector2 Letterbox::ToScreen(Vector2 p) const {
    return {(p.x - viewport_.x) / scale_, screen_.y - (p.y - viewport_.y) / scale_};
}

Vector2 Letterbox::ToTarget(Vector2 p) const {
    return {viewport_.x + p.x * scale_, viewport_.y + (screen_.y - p.y) * scale_};
}

}  // namespace engine

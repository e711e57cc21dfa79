/*
 * Finds the upright world rectangle around a sprite's four transformed corners; for a rotated
 * sprite it is larger than the picture itself.
 */
#include "engine/render/SpriteBounds.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

Rect WorldBoundsOf(const Sprite& sprite, const Transform& transform, bool flipX, bool flipY) {
    if (!sprite) return {};
    Rect local = sprite->localBounds();
    // With x -0.25 and width 1 the span -0.25 to 0.75 becomes -0.75 to 0.25.
    if (flipX) local.x = -(local.x + local.width);  // mirrored about the pivot
    if (flipY) local.y = -(local.y + local.height);
    const Affine2D m = transform.localToWorld();
    const Vector3 corners[4] = {m.Apply({local.x, local.y, 0}), m.Apply({local.x + local.width, local.y, 0}),
                                m.Apply({local.x, local.y + local.height, 0}),
                                m.Apply({local.x + local.width, local.y + local.height, 0})};
    // Starting from a real corner rather than zero keeps the world origin out of the result.
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine

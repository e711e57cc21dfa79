#pragma once
// Engine internals: the world rectangle (axis-aligned) a sprite covers at a transform.
#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"

namespace engine {

class Transform;

Rect WorldBoundsOf(const Sprite& sprite, const Transform& transform, bool flipX = false, bool flipY = false);

}  // namespace engine

/*
 * Gives the mask's world rectangle, with no flip applied.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/SpriteBounds.h"

namespace engine {

Rect SpriteMask::worldBounds() const { return WorldBoundsOf(sprite, transform()); }

}  // namespace engine

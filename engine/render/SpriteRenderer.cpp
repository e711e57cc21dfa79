/*
 * Gives the sprite's world rectangle with its flips taken into account.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteBounds.h"

namespace engine {

Rect SpriteRenderer::worldBounds() const { return WorldBoundsOf(sprite, transform(), flipX, flipY); }

}  // namespace engine

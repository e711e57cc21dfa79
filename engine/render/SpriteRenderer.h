#pragma once
// A sprite in the world at its object's transform, tinted by its colour. Sprites draw in order
// of sortingOrder (higher in front), then of the scene tree. A sprite can be limited to the
// inside (or the outside) of the sprite masks in the scene.
#include "engine/core/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnumNames.h"

namespace engine {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    MaskInteraction maskInteraction = MaskInteraction::None;
    ENGINE_FIELDS(SpriteRenderer, sprite, color, sortingOrder, flipX, flipY, maskInteraction)

    // The sprite's rectangle in world space (lower-left corner and size); empty without a sprite.
    Rect worldBounds() const;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

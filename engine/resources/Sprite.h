#pragma once
// A picture loaded by name. Its world size follows from its pixel size at 100 pixels per unit
// (unless its sidecar file says otherwise); the pivot is a fraction of the picture, the centre
// by default.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct SpriteAsset {
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    std::string name;
    std::filesystem::path path;  // empty for sprites made in code
    Vector2 pixelSize;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;

    Vector2 worldSize() const { return pixelSize / pixelsPerUnit; }
    // The picture's rectangle in world units, with the pivot at the origin.
    Rect localBounds() const {
        Vector2 size = worldSize();
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
};

using Sprite = std::shared_ptr<const SpriteAsset>;

// A sprite that is not a file (tests, generated pictures).
inline Sprite MakeSprite(std::string name, Vector2 pixelSize, Vector2 pivot = {0.5f, 0.5f}) {
    return std::make_shared<const SpriteAsset>(SpriteAsset{std::move(name), {}, pixelSize, pivot});
}

}  // namespace engine

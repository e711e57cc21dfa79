#pragma once
// Engine internals: the pixel size of a picture file, and its sidecar settings.
#include <filesystem>
#include <optional>

#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"

namespace engine {

// From an SVG's width/height (or its viewBox), or a PNG's header; none when unreadable.
std::optional<Vector2> ReadSpriteSize(const std::filesystem::path& file);
// Applies "<stem>.json" beside the picture ({"pivot": [x, y], "pixelsPerUnit": n}) if present.
void ApplySpriteSidecar(const std::filesystem::path& file, SpriteAsset& sprite);

}  // namespace engine

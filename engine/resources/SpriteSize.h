#pragma once
// Engine internals: the pixel size of a picture file, and its sidecar settings.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"

namespace engine {

// Larger pictures are refused before they are decoded: a small file can claim a size whose
// pixels would not fit in memory (a PNG header of 20000 x 20000 is 1.6 GB of pixels).
inline constexpr int MAX_SPRITE_SIDE = 4096;

// From an SVG's width/height (or its viewBox), or a PNG's header; none when unreadable.
std::optional<Vector2> ReadSpriteSize(const std::filesystem::path& file);
// Whether a picture of `size` may be decoded; if not, one error line naming `what` says so.
bool SpriteSizeAllowed(Vector2 size, const std::string& what);
// Applies "<stem>.json" beside the picture ({"pivot": [x, y], "pixelsPerUnit": n}) if present.
void ApplySpriteSidecar(const std::filesystem::path& file, SpriteAsset& sprite);

}  // namespace engine

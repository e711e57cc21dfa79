#pragma once
// The pictures of sprites as textures of one renderer. A PNG is loaded once at its own size;
// an SVG is rasterised at the size it is shown (whole pixels, its aspect kept) and again only
// when the shown size leaves the RasterSizeRule.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/resources/Sprite.h"
#include "engine/sdl/RasterCache.h"
#include "engine/sdl/RasterDiskCache.h"
#include "engine/sdl/RasterSizeRule.h"

struct SDL_Renderer;

namespace engine {

class SpriteTextures {
public:
    static constexpr std::size_t DEFAULT_BUDGET_BYTES = 256u << 20;
    // Frames a raster may go unused before it is dropped.
    static constexpr std::int64_t IDLE_FRAMES = 600;
    // Larger pictures are rasterised at this size and scaled up.
    static constexpr int MAX_SIDE = 4096;

    // `keepSurfaces` for a software target (see Raster).
    SpriteTextures(SDL_Renderer* renderer, bool keepSurfaces, std::size_t budgetBytes = DEFAULT_BUDGET_BYTES);

    // The picture to show `sprite` at `shown` pixels, mirrored as asked (mirrored once here, so
    // that drawing it is a plain copy); without a texture for a sprite without a file and for
    // one that cannot be loaded (one error line per sprite).
    Raster Get(const SpriteAsset& sprite, PixelSize shown, bool flipX = false, bool flipY = false);
    void EndFrame() { cache_.EndFrame(); }
    // SVG rasters are kept in `folder` between runs too (see RasterDiskCache).
    void KeepOnDisk(const std::filesystem::path& folder);
    const RasterDiskCache* disk() const { return disk_.get(); }

    // How many pictures have been rasterised or loaded so far, and how many are kept.
    int rasterisations() const { return rasterisations_; }
    int rasterCount() const { return cache_.count(); }
    std::size_t bytes() const { return cache_.bytes(); }

    // The size an SVG shown at `shown` is rasterised at: the larger of the two scales the shown
    // size asks for (a stretched picture is shrunk on one side, not blown up on the other).
    static PixelSize SvgRasterSize(const SpriteAsset& sprite, PixelSize shown);

private:
    Raster Load(const SpriteAsset& sprite, PixelSize wanted, bool flipX, bool flipY);

    SDL_Renderer* renderer_;
    bool keepSurfaces_;
    RasterCache cache_;
    std::set<std::string> failed_;
    std::unique_ptr<RasterDiskCache> disk_;
    int rasterisations_ = 0;
};

}  // namespace engine

/*
 * Makes textures from sprite files and keeps them for reuse. Get answers from cache_ when it can;
 * otherwise Load decodes or rasterises the file, mirrors it, measures its opaque part and uploads
 * it. An SVG is made at a size that suits how it is shown, and may come from the disk cache, while
 * a PNG keeps its own size. A file that fails once is remembered in failed_ and not tried again.
 */
#include "engine/sdl/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/SpriteSize.h"

namespace engine {
namespace {

bool IsSvg(const SpriteAsset& sprite) { return sprite.path.extension() == ".svg"; }

// Mirrors 32-bit pixels in place.
void Mirror(SDL_Surface* surface, bool flipX, bool flipY) {
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    const int w = surface->w, h = surface->h, pitch = surface->pitch;
    // Pixels are reversed as whole 32-bit values, which keeps each one's channels in order.
    if (flipX)
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
            std::reverse(row, row + w);
        }
    // Swaps each row in the top half with its opposite; the middle row of an odd height stays.
    // Only w * 4 bytes are swapped, leaving out any padding up to the pitch.
    if (flipY)
        for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(pixels + static_cast<std::ptrdiff_t>(y) * pitch,
                             pixels + static_cast<std::ptrdiff_t>(y) * pitch + w * 4,
                             pixels + static_cast<std::ptrdiff_t>(h - 1 - y) * pitch);
}

constexpr int MAX_SOFT_EDGE = 2;

// How far in from the edges a 32-bit ARGB surface is wholly opaque, or -1 (see Raster). Most
// pictures have clear pixels well inside, which end the scan early.
int OpaqueInset(const SDL_Surface* surface) {
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    const int w = surface->w, h = surface->h;
    int inset = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) != 0xff) {
                // The inset must pass the pixel's distance to its nearest edge: a clear pixel 1 in
                // from the left makes it 2, and one 2 in makes it 3, over the limit, which ends
                // the scan.
                inset = std::max(inset, std::min({x, y, w - 1 - x, h - 1 - y}) + 1);
                if (inset > MAX_SOFT_EDGE) return -1;
            }
    }
    // Some opaque middle must remain: an inset of 2 on a picture 4 wide leaves nothing, so the
    // answer is -1.
    return 2 * inset < std::min(w, h) ? inset : -1;
}

}  // namespace

// Takes the larger of the two scales, so the raster covers the shown size on both sides and keeps
// its proportions. A 100 x 50 sprite shown at 200 x 200 scales by 4 to 400 x 200, if MAX_SIDE
// allows. A very thin picture still gets at least 1 pixel a side.
PixelSize SpriteTextures::SvgRasterSize(const SpriteAsset& sprite, PixelSize shown) {
    const float scale = std::max(static_cast<float>(shown.width) / sprite.pixelSize.x,
                                 static_cast<float>(shown.height) / sprite.pixelSize.y);
    const float capped =
        std::min(scale, static_cast<float>(MAX_SIDE) / std::max(sprite.pixelSize.x, sprite.pixelSize.y));
    return {std::max(1, static_cast<int>(std::lround(sprite.pixelSize.x * capped))),
            std::max(1, static_cast<int>(std::lround(sprite.pixelSize.y * capped)))};
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, bool keepSurfaces, std::size_t budgetBytes)
    : renderer_(renderer), keepSurfaces_(keepSurfaces), cache_(budgetBytes, IDLE_FRAMES) {}

void SpriteTextures::KeepOnDisk(const std::filesystem::path& folder) {
    disk_ = std::make_unique<RasterDiskCache>(folder);
}

Raster SpriteTextures::Get(const SpriteAsset& sprite, PixelSize shown, bool flipX, bool flipY) {
    if (sprite.path.empty() || sprite.pixelSize.x <= 0 || sprite.pixelSize.y <= 0) return {};
    // Failures go by file alone, so one failed load rules out the flipped variants and other sizes
    // too.
    if (failed_.contains(sprite.path.string())) return {};
    // Each flip is a raster of its own, since the mirroring is done in the pixels. The size is not
    // in the key; the test below judges it.
    const std::string key = sprite.path.string() + (flipX ? "|x" : "") + (flipY ? "|y" : "");
    const bool svg = IsSvg(sprite);
    const PixelSize wanted = svg ? SvgRasterSize(sprite, shown) : PixelSize{};
    // A kept PNG fits at any shown size, but a kept SVG only while its size is still close enough
    // to the wanted one for RasterSizeRule.
    if (auto kept = cache_.Find(key, [&](const Raster& r) {
            return !svg || RasterSizeRule::Reuses({r.width, r.height}, wanted);
        }))
        return *kept;
    const Raster made = Load(sprite, wanted, flipX, flipY);
    if (!made.texture) {
        failed_.insert(sprite.path.string());
        return {};
    }
    cache_.Add(key, made);
    return made;
}

Raster SpriteTextures::Load(const SpriteAsset& sprite, PixelSize wanted, bool flipX, bool flipY) {
    // A PNG's own header is read again just before decoding (the asset may have been made in
    // code, or the file replaced since it was sized); an SVG is rasterised at the shown size.
    const std::optional<Vector2> claimed =
        IsSvg(sprite) ? std::optional<Vector2>(sprite.pixelSize) : ReadSpriteSize(sprite.path);
    // When no size can be read from the header, loading goes on, and the decoder's failure is what
    // gets logged.
    if (claimed && !SpriteSizeAllowed(*claimed, sprite.name + " from " + sprite.path.filename().string())) return {};
    ++rasterisations_;
    SDL_Surface* converted = IsSvg(sprite) && disk_ ? disk_->Load(sprite.path, wanted) : nullptr;
    if (!converted) {
        SDL_Surface* loaded = nullptr;
        if (IsSvg(sprite)) {
            if (SDL_RWops* file = SDL_RWFromFile(sprite.path.c_str(), "rb")) {
                loaded = IMG_LoadSizedSVG_RW(file, wanted.width, wanted.height);
                SDL_RWclose(file);
            }
        } else {
            loaded = IMG_Load(sprite.path.c_str());
        }
        // The target's own format blits fastest, in software most of all.
        converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_FreeSurface(loaded);
        // Stored before mirroring, so one file on disk serves every flip of the sprite at this
        // size.
        if (converted && IsSvg(sprite) && disk_) disk_->Store(sprite.path, *converted);
    }
    if (!converted) {
        Log::Error("Cannot draw the sprite " + sprite.name + " from " + sprite.path.filename().string() + ": " +
                   IMG_GetError());
        return {};
    }
    Mirror(converted, flipX, flipY);
    const int inset = OpaqueInset(converted);
    Raster made = Raster::Upload(renderer_, converted, keepSurfaces_);
    if (made.texture) made.opaqueInset = inset;
    return made;
}

}  // namespace engine

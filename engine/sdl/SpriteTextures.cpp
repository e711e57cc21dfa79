#include "engine/sdl/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsSvg(const SpriteAsset& sprite) { return sprite.path.extension() == ".svg"; }

}  // namespace

PixelSize SpriteTextures::SvgRasterSize(const SpriteAsset& sprite, PixelSize shown) {
    const float scale = std::max(static_cast<float>(shown.width) / sprite.pixelSize.x,
                                 static_cast<float>(shown.height) / sprite.pixelSize.y);
    const float capped = std::min(scale, static_cast<float>(MAX_SIDE) / std::max(sprite.pixelSize.x, sprite.pixelSize.y));
    return {std::max(1, static_cast<int>(std::lround(sprite.pixelSize.x * capped))),
            std::max(1, static_cast<int>(std::lround(sprite.pixelSize.y * capped)))};
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), cache_(budgetBytes, IDLE_FRAMES) {}

SDL_Texture* SpriteTextures::Get(const SpriteAsset& sprite, PixelSize shown) {
    if (sprite.path.empty() || sprite.pixelSize.x <= 0 || sprite.pixelSize.y <= 0) return nullptr;
    const std::string key = sprite.path.string();
    if (failed_.contains(key)) return nullptr;
    const bool svg = IsSvg(sprite);
    const PixelSize wanted = svg ? SvgRasterSize(sprite, shown) : PixelSize{};
    if (auto kept = cache_.Find(key, [&](const Raster& r) { return !svg || RasterSizeRule::Reuses({r.width, r.height}, wanted); }))
        return kept->texture;
    PixelSize made;
    SDL_Texture* texture = Load(sprite, wanted, made);
    if (!texture) {
        failed_.insert(key);
        return nullptr;
    }
    cache_.Add(key, {texture, made.width, made.height});
    return texture;
}

SDL_Texture* SpriteTextures::Load(const SpriteAsset& sprite, PixelSize wanted, PixelSize& made) {
    ++rasterisations_;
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
    SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    SDL_Texture* texture = converted ? SDL_CreateTextureFromSurface(renderer_, converted) : nullptr;
    if (texture) {
        made = {converted->w, converted->h};
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
        Log::Error("Cannot draw the sprite " + sprite.name + " from " + sprite.path.filename().string() + ": " +
                   IMG_GetError());
    }
    SDL_FreeSurface(converted);
    return texture;
}

}  // namespace engine

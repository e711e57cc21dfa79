#include "engine/sdl/PreparedRasters.h"

#include <SDL.h>

#include <string>

namespace engine {
namespace {

// The colour applied as SDL's modulation does (each channel times the colour's, over 255).
void Tint(SDL_Surface* surface, SDL_Color color) {
    if (color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255) return;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 p = row[x];
            const Uint32 a = ((p >> 24) * color.a) / 255, r = (((p >> 16) & 0xff) * color.r) / 255;
            const Uint32 g = (((p >> 8) & 0xff) * color.g) / 255, b = ((p & 0xff) * color.b) / 255;
            row[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
}

}  // namespace

void PreparedRasters::EndFrame() {
    cache_.EndFrame();
    std::erase_if(asked_, [this](const auto& entry) { return entry.second.lastFrame < frame_; });
    ++frame_;
}

PreparedRasters::PreparedRasters(std::size_t budgetBytes) : budget_(budgetBytes), cache_(budgetBytes, IDLE_FRAMES) {}

SDL_Surface* PreparedRasters::Get(const Raster& source, const SDL_Rect* part, SDL_Color color) {
    const SDL_Rect from = part ? *part : SDL_Rect{0, 0, source.width, source.height};
    if (!source.texture || !source.id || from.w <= 0 || from.h <= 0) return nullptr;
    // A picture far larger than the budget's share would crowd the rest out.
    if (static_cast<std::size_t>(from.w) * static_cast<std::size_t>(from.h) * 4 > budget_ / 8) return nullptr;
    std::string key = std::to_string(source.id);
    for (int n : {from.x, from.y, from.w, from.h, int{color.r}, int{color.g}, int{color.b}, int{color.a}})
        key += ',' + std::to_string(n);
    if (auto kept = cache_.Find(key, [](const Raster&) { return true; })) return kept->surface;
    // Only what has been asked for a few frames running: the steps of a tween are drawn the slow
    // way rather than prepared for a frame or two each.
    Asked& asked = asked_[key];
    if (asked.lastFrame != frame_) asked.frames = asked.lastFrame == frame_ - 1 ? asked.frames + 1 : 1;
    asked.lastFrame = frame_;
    if (asked.frames < STEADY_FRAMES) return nullptr;
    SDL_Surface* made = Prepare(source, from, color);
    if (!made) return nullptr;
    ++preparations_;
    asked_.erase(key);
    cache_.Add(key, Raster{nullptr, made, from.w, from.h});
    return made;
}

SDL_Surface* PreparedRasters::Prepare(const Raster& source, const SDL_Rect& part, SDL_Color color) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(source.texture, nullptr, &pixels, &pitch) != 0) return nullptr;
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, source.width, source.height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool copied = false;
    if (view && made) {
        SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_NONE);  // copied as they are, not blended
        SDL_Rect from = part;
        copied = SDL_BlitSurface(view, &from, made, nullptr) == 0;
    }
    SDL_FreeSurface(view);
    SDL_UnlockTexture(source.texture);
    if (!copied) {
        SDL_FreeSurface(made);
        return nullptr;
    }
    Tint(made, color);
    SDL_SetSurfaceBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(made, 1);
    return made;
}

}  // namespace engine

/*
 * Turns surfaces into textures and keeps them in lists by key, each stamped with the frame that
 * last used it. Find and Add set the stamp, and eviction compares it with frame_, which EndFrame
 * advances, so EndFrame belongs once after each frame's drawing. The cache owns the textures and
 * surfaces; Find hands out copies of the pointers, which a later frame may destroy, so they are to
 * be found again each frame.
 */
#include "engine/sdl/RasterCache.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Widened before multiplying, so a large picture does not overflow int.
std::size_t BytesOf(const Raster& r) {
    return static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4;
}

// A streaming texture with the pixels: in software, locking it reads them in place.
SDL_Texture* ReadableTexture(SDL_Renderer* renderer, SDL_Surface* pixels) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

// Incremented before use, so ids start at 1 and 0 marks a raster that was not uploaded, which
// PreparedRasters turns down.
std::uint64_t lastId = 0;

}  // namespace

// `pixels` is freed here on failure or when it is not kept; otherwise it lives on as
// raster.surface.
Raster Raster::Upload(SDL_Renderer* renderer, SDL_Surface* pixels, bool keepSurface) {
    Raster raster;
    raster.width = pixels->w;
    raster.height = pixels->h;
    raster.texture = keepSurface ? ReadableTexture(renderer, pixels) : SDL_CreateTextureFromSurface(renderer, pixels);
    if (!raster.texture) {
        Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
        SDL_FreeSurface(pixels);
        return {};
    }
    raster.id = ++lastId;
    SDL_SetTextureBlendMode(raster.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(raster.texture, SDL_ScaleModeLinear);
    if (keepSurface) {
        SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_BLEND);
        // Set only after the texture was filled: the pixels of an RLE surface may not be read
        // without locking it.
        SDL_SetSurfaceRLE(pixels, 1);
        raster.surface = pixels;
    } else {
        SDL_FreeSurface(pixels);
    }
    return raster;
}

RasterCache::RasterCache(std::size_t budgetBytes, std::int64_t idleFrames)
    : budget_(budgetBytes), idleFrames_(idleFrames) {}

RasterCache::~RasterCache() {
    for (auto& [key, list] : entries_)
        for (Kept& k : list) {
            if (k.raster.texture) SDL_DestroyTexture(k.raster.texture);
            SDL_FreeSurface(k.raster.surface);
        }
}

std::optional<Raster> RasterCache::Find(const std::string& key, const std::function<bool(const Raster&)>& fits) {
    auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    for (Kept& k : found->second)
        if (fits(k.raster)) {
            k.lastUsed = frame_;
            return k.raster;
        }
    return std::nullopt;
}

void RasterCache::Add(const std::string& key, Raster raster) {
    std::vector<Kept>& list = entries_[key];
    // Backwards, as Drop closes the gap and shifts only entries already looked at. A key shown at
    // two sizes in this frame keeps both, since both carry frame_.
    for (std::size_t i = list.size(); i-- > 0;)
        if (list[i].lastUsed != frame_) Drop(list, i);
    list.push_back({raster, frame_});
    bytes_ += BytesOf(raster);
    KeepWithinBudget();
}

void RasterCache::Drop(std::vector<Kept>& list, std::size_t index) {
    // Must come before the erase, and mirrors what Add counted, or bytes_ would drift.
    bytes_ -= BytesOf(list[index].raster);
    if (list[index].raster.texture) SDL_DestroyTexture(list[index].raster.texture);
    SDL_FreeSurface(list[index].raster.surface);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

// Each round searches every list for the oldest raster not used in this frame. A list emptied here
// stays in the map until EndFrame, so the reference Add holds remains good.
void RasterCache::KeepWithinBudget() {
    while (bytes_ > budget_) {
        std::vector<Kept>* oldestList = nullptr;
        std::size_t oldestIndex = 0;
        for (auto& [key, list] : entries_)
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].lastUsed != frame_ &&
                    (!oldestList || list[i].lastUsed < (*oldestList)[oldestIndex].lastUsed)) {
                    oldestList = &list;
                    oldestIndex = i;
                }
        if (!oldestList) return;  // all of it is on screen now: over budget until it is not
        Drop(*oldestList, oldestIndex);
    }
}

void RasterCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        std::vector<Kept>& list = it->second;
        for (std::size_t i = list.size(); i-- > 0;)
            if (frame_ - list[i].lastUsed > idleFrames_) Drop(list, i);
        it = list.empty() ? entries_.erase(it) : std::next(it);
    }
    ++frame_;
}

int RasterCache::count() const {
    int n = 0;
    for (const auto& [key, list] : entries_) n += static_cast<int>(list.size());
    return n;
}

}  // namespace engine

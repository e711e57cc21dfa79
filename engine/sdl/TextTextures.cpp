/*
 * Serves a label's texture from the cache, or renders and caches it. Get builds a key from what
 * affects the label's look except the scale, and the scale is judged separately by comparing font
 * sizes in pixels. On a miss, Render lays the runs out with TextLayout, draws each piece onto one
 * clear surface and uploads that. Key and rendering bake the run colours in the same way, so equal
 * keys stand for equal colours.
 */
#include "engine/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/sdl/RasterSizeRule.h"

namespace engine {
namespace {

// Run colours relative to the label's own alpha, which the draw applies.
Color Baked(const Color& run, float labelAlpha) {
    // A run of alpha 0.4 in a label of alpha 0.5 is baked at 0.8, and the draw's 0.5 brings it
    // back to 0.4. A label of alpha 0 has nothing to divide by and bakes 0.
    return run.WithAlpha(labelAlpha > 0 ? std::min(1.0f, run.a / labelAlpha) : 0);
}

std::string KeyOf(const DrawItem& item) {
    std::string key = item.font ? item.font->path.string() : std::string();
    // Values go in as raw bytes, so floats must match exactly to give the same key.
    auto add = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    // The width counts only when words wrap; otherwise resizing the label's box keeps its texture.
    add(item.wordWrap ? item.rect.width : 0.0f);
    add(static_cast<int>(HorizontalOf(item.alignment)));
    for (const TextRun& run : item.runs) {
        const Color c = Baked(run.color, item.color.a);
        // Whole bytes absorb most of the tiny differences that the division by a changing label
        // alpha leaves.
        const std::uint8_t rgba[4] = {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
        add(rgba);
        add(run.bold);
        add(run.size);
        // The length before the text keeps run borders apart, so "ab" then "c" differs from "a"
        // then "bc".
        add(run.text.size());
        key += run.text;
    }
    return key;
}

// The pixel size of the label's own font size stands for the whole label when scales are compared;
// runs may have other sizes.
int NominalPixels(const DrawItem& item, float pixelsPerUnit) {
    return static_cast<int>(std::lround(item.fontSize * pixelsPerUnit));
}

}  // namespace

HorizontalAlign HorizontalOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft:
        case TextAlignment::Left:
        case TextAlignment::BottomLeft: return HorizontalAlign::Left;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight: return HorizontalAlign::Right;
        default: return HorizontalAlign::Center;
    }
}

float VerticalOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft:
        case TextAlignment::Top:
        case TextAlignment::TopRight: return 0;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight: return 1;
        default: return 0.5f;
    }
}

TextTextures::TextTextures(SDL_Renderer* renderer, FontLibrary& fonts, bool keepSurfaces, std::size_t budgetBytes)
    : renderer_(renderer), fonts_(fonts), keepSurfaces_(keepSurfaces), cache_(budgetBytes, IDLE_FRAMES) {}

Raster TextTextures::Get(const DrawItem& item, float pixelsPerUnit) {
    const std::string key = KeyOf(item);
    const int wanted = NominalPixels(item, pixelsPerUnit);
    // Both sizes come from this item: at font size 10, a raster made at scale 2 counts as 20
    // pixels, and a wish for scale 2.5 as 25.
    if (auto kept = cache_.Find(
            key, [&](const Raster& r) { return RasterSizeRule::Reuses(NominalPixels(item, r.pixelsPerUnit), wanted); }))
        return *kept;
    const Raster made = Render(item, pixelsPerUnit);
    // Results without a texture are handed to the cache as well.
    cache_.Add(key, made);
    return made;
}

Raster TextTextures::Render(const DrawItem& item, float pixelsPerUnit) {
    ++renders_;
    Raster none;
    // The scale is set even on an empty result, because Get's lookup reads it from the rasters it
    // compares.
    none.pixelsPerUnit = pixelsPerUnit;
    std::vector<TextRun> runs = item.runs;
    for (TextRun& run : runs) run.color = Baked(run.color, item.color.a);
    // At least 1, since 0 would turn wrapping off. Rounded down so that lines stay within the box:
    // 50.6 units at scale 2 wrap at 101 pixels.
    const int wrap = item.wordWrap ? std::max(1, static_cast<int>(std::floor(item.rect.width * pixelsPerUnit))) : 0;
    const TextBlock block = TextLayout::Lay(fonts_, item.font, runs, pixelsPerUnit, wrap, HorizontalOf(item.alignment));
    if (block.pieces.empty() || block.width <= 0 || block.height <= 0) return none;
    // A block beyond MAX_SIDE is cut off at the right or bottom, not scaled down.
    const int width = std::min(block.width, MAX_SIDE), height = std::min(block.height, MAX_SIDE);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return none;
    // Zero is fully transparent here, so the room around the pieces stays clear.
    SDL_FillRect(canvas, nullptr, 0);
    for (const PlacedText& piece : block.pieces) {
        const SDL_Color color{Color::ToByte(piece.color.r), Color::ToByte(piece.color.g), Color::ToByte(piece.color.b),
                              Color::ToByte(piece.color.a)};
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece.face, piece.text.c_str(), color);
        // A piece that cannot be rendered is left out and the others are still drawn.
        if (!glyphs) continue;
        // Copied, not blended: blending onto the clear block would darken the glyphs' edges.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_Rect at{piece.x, piece.y, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, canvas, &at);
        SDL_FreeSurface(glyphs);
    }
    Raster made = Raster::Upload(renderer_, canvas, keepSurfaces_);
    made.pixelsPerUnit = pixelsPerUnit;
    return made;
}

}  // namespace engine

#pragma once
// Rendered labels as textures of one renderer, kept while they are shown. A label is rendered
// once for its text, look, font, wrap width and alignment, at the pixel scale it is shown, and
// again only when its font's pixel size leaves the RasterSizeRule (as pictures do). Colours
// are baked in relative to the label's alpha, which the draw applies, so a fading label keeps
// its texture.
#include "engine/render/DrawList.h"
#include "engine/sdl/RasterCache.h"
#include "engine/sdl/TextLayout.h"

struct SDL_Renderer;

namespace engine {

class FontLibrary;

class TextTextures {
public:
    static constexpr std::size_t DEFAULT_BUDGET_BYTES = 64u << 20;
    static constexpr std::int64_t IDLE_FRAMES = 120;
    static constexpr int MAX_SIDE = 4096;

    // `keepSurfaces` for a software target (see Raster).
    TextTextures(SDL_Renderer* renderer, FontLibrary& fonts, bool keepSurfaces,
                 std::size_t budgetBytes = DEFAULT_BUDGET_BYTES);

    // The label `item` shown at `pixelsPerUnit` pixels per label unit; the raster says the
    // scale it was rendered at.
    Raster Get(const DrawItem& item, float pixelsPerUnit);
    void EndFrame() { cache_.EndFrame(); }

    int renders() const { return renders_; }
    std::size_t bytes() const { return cache_.bytes(); }

private:
    Raster Render(const DrawItem& item, float pixelsPerUnit);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    bool keepSurfaces_;
    RasterCache cache_;
    int renders_ = 0;
};

// How a label's alignment places its lines.
HorizontalAlign HorizontalOf(TextAlignment alignment);
// 0 at the top, 0.5 in the middle, 1 at the bottom.
float VerticalOf(TextAlignment alignment);

}  // namespace engine

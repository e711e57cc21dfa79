#pragma once
// For a software target: pictures with their colour and alpha applied, run-length encoded. A
// tinted or faded copy takes SDL's generic per-pixel blitter, several times slower than the
// plain encoded copy of a prepared picture, which skips its clear runs and copies its opaque
// ones. Prepared once per source raster, part and colour, and kept while it is shown. (Scaled
// copies stay with the renderer: its scaling blends edges a little differently.)
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <string>
#include <unordered_map>

#include "engine/sdl/RasterCache.h"

struct SDL_Renderer;

namespace engine {

class PreparedRasters {
public:
    static constexpr std::size_t DEFAULT_BUDGET_BYTES = 96u << 20;
    // Short: a tween asks for a new size or colour every frame, and those are not asked again.
    static constexpr std::int64_t IDLE_FRAMES = 30;
    // Frames running a picture must be asked for the same way before it is prepared.
    static constexpr int STEADY_FRAMES = 3;

    explicit PreparedRasters(std::size_t budgetBytes = DEFAULT_BUDGET_BYTES);

    // `source` (its `part`, or all of it) with `color` applied, as an encoded surface to blit
    // blended at its size; null when the source keeps no readable pixels, or until it has been
    // asked for the same way for STEADY_FRAMES running.
    SDL_Surface* Get(const Raster& source, const SDL_Rect* part, SDL_Color color);
    void EndFrame();

    int preparations() const { return preparations_; }

private:
    static SDL_Surface* Prepare(const Raster& source, const SDL_Rect& part, SDL_Color color);

    std::size_t budget_;
    RasterCache cache_;
    struct Asked {
        std::int64_t lastFrame = -1;
        int frames = 0;  // running up to it
    };
    std::unordered_map<std::string, Asked> asked_;  // not prepared yet
    std::int64_t frame_ = 0;
    int preparations_ = 0;
};

}  // namespace engine

#pragma once
// Draws a frame's draw list on an SDL renderer (a window's or an offscreen surface's): the
// bars of the letterbox black, the view in the camera's background colour, then every item in
// order, clipped to the view. Sprites go through the camera with their colour, flips,
// rotation, scale and masks; images with their fill; labels as cached text textures.
#include <functional>

#include <SDL_pixels.h>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/PreparedRasters.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TargetMapping.h"
#include "engine/sdl/TextTextures.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class FrameRenderer {
public:
    // `softwareTarget`: the surface a software renderer draws on, which plain copies then reach
    // straight from run-length encoded pictures.
    explicit FrameRenderer(SDL_Renderer* renderer, SDL_Surface* softwareTarget = nullptr);
    // The surface moved: a window's is made anew when the window changes size.
    void Retarget(SDL_Surface* softwareTarget) { softwareTarget_ = softwareTarget; }

    // Queues the drawing; the caller presents (a window) or flushes (a surface).
    void Draw(const std::vector<DrawItem>& items, const Letterbox& box);

    const SpriteTextures& sprites() const { return sprites_; }
    const TextTextures& texts() const { return texts_; }
    const PreparedRasters& prepared() const { return prepared_; }

private:
    void DrawSprite(const DrawItem& item, const TargetMapping& map);
    void DrawImage(const DrawItem& item, const TargetMapping& map);
    void DrawLabel(const DrawItem& item, const TargetMapping& map);
    void DrawRadial(const DrawItem& item, SDL_Texture* texture, const Rect& local, const TargetMapping& map);
    // A picture (or, without a texture, the colour) over the quad; `source` in its pixels.
    void DrawQuad(const Raster& picture, const SDL_Rect* source, const TargetQuad& quad, const Color& color, int flip);
    // A turned (or flipped) picture as two textured triangles.
    void DrawTurned(const Raster& picture, const SDL_Rect* source, const TargetQuad& quad, SDL_Color color, int flip);
    void SetClip(const SDL_Rect& clip);
    void FillQuad(const TargetQuad& quad, const Color& color);
    // Runs `draw` once per piece of the target the item's masks leave visible.
    void WithinMasks(const DrawItem& item, const TargetQuad& quad, const TargetMapping& map,
                     const std::function<void()>& draw);

    SDL_Renderer* renderer_;
    SDL_Surface* softwareTarget_;
    SDL_Rect clip_{};
    FontLibrary fonts_;
    SpriteTextures sprites_;
    TextTextures texts_;
    PreparedRasters prepared_;
};

}  // namespace engine

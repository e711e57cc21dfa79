#pragma once
// Draws a frame's draw list on an SDL renderer (a window's or an offscreen surface's): the
// bars of the letterbox black, the view in the camera's background colour, then every item in
// order, clipped to the view. Sprites go through the camera with their colour, flips,
// rotation, scale and masks; images with their fill; labels as cached text textures.
// Only what shows is drawn: a frame equal to the last one draws nothing, what lies under a
// picture that hides the whole view is skipped, and on a software target (which keeps the
// last frame) only the parts where items changed are drawn again.
#include <filesystem>
#include <functional>

#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <memory>
#include <optional>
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
    void Retarget(SDL_Surface* softwareTarget) {
        if (softwareTarget != softwareTarget_) Forget();
        softwareTarget_ = softwareTarget;
    }

    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Queues the drawing; the caller presents (a window) or flushes (a surface). False, with
    // nothing queued, when the frame is the one drawn last: the target shows it already.
    bool Draw(const std::vector<DrawItem>& items, const Letterbox& box);
    // SVG rasters are kept in `folder` between runs.
    void KeepRastersOnDisk(const std::filesystem::path& folder) { sprites_.KeepOnDisk(folder); }
    // The target lost its pixels (a window shown again): the next frame is drawn whole.
    void Forget();

    // Frames drawn (not the same as the last), and those drawn only where they changed.
    int drawn() const { return drawn_; }
    int partial() const { return partial_; }

    const SpriteTextures& sprites() const { return sprites_; }
    const TextTextures& texts() const { return texts_; }
    const PreparedRasters& prepared() const { return prepared_; }

private:
    // What the frame looks like apart from its items.
    struct Look {
        Rect view;
        SDL_Color background;
        SDL_Rect viewport;
        int width = 0, height = 0;
        SDL_Surface* target = nullptr;
        bool operator==(const Look& o) const;
    };
    void DrawItemAt(const DrawItem& item, const TargetMapping& map);
    // The last item that hides the whole view (an opaque picture over all of it), or 0.
    std::size_t FirstShown(const std::vector<DrawItem>& items, const TargetMapping& map);
    bool Hides(const DrawItem& item, const TargetMapping& map);
    SDL_Rect Reach(const DrawItem& item, const TargetMapping& map, bool& whole);
    // Where a label's text goes (its raster in `text`), or none when it shows nothing.
    std::optional<TargetQuad> LabelQuad(const DrawItem& item, const TargetMapping& map, Raster* text = nullptr);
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
    std::vector<DrawItem> last_;       // the last frame's items from its first shown one
    std::vector<SDL_Rect> lastReach_;  // and where each could draw
    Look lastLook_{};
    bool lastValid_ = false;
    int drawn_ = 0, partial_ = 0;
};

}  // namespace engine

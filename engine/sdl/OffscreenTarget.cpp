/*
 * Draws frames into an ARGB surface in memory and reads them back as single colours or a PNG. The
 * constructor makes the libraries, surface, renderer and frame renderer in that order, each
 * needing the one before. Render reaches the surface through the renderer, while PixelAt and
 * SavePng read the surface itself and so see what the last Render flushed.
 */
#include "engine/sdl/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/SdlLibraries.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height)
    : width_(width), height_(height), libraries_(SdlLibraries::Acquire()) {
    if (!libraries_) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Catches both failures, since without a surface renderer_ was never set.
    if (!renderer_) {
        Log::Error("Cannot draw offscreen at " + std::to_string(width) + " x " + std::to_string(height) + ": " +
                   SDL_GetError());
        return;
    }
    frame_ = std::make_unique<FrameRenderer>(renderer_, surface_);
}

// libraries_ is a member, so it is let go only after this body has destroyed the SDL objects.
OffscreenTarget::~OffscreenTarget() {
    frame_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Render(const std::vector<DrawItem>& items) {
    if (!valid()) return;
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    frame_->Draw(items, Letterbox(screen, {static_cast<float>(width_), static_cast<float>(height_)}));
    // SDL may queue draw commands; until they are flushed the surface can lack them.
    SDL_RenderFlush(renderer_);
}

Color OffscreenTarget::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Rows lie pitch bytes apart, so the row is found in bytes and only then indexed by pixel.
    const auto* row =
        static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

bool OffscreenTarget::SavePng(const std::filesystem::path& file) const {
    // RGB24 has no alpha channel, which makes the file opaque.
    SDL_Surface* opaque = surface_ ? SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
    const bool saved = opaque && IMG_SavePNG(opaque, file.c_str()) == 0;
    if (!saved) Log::Error("Cannot write the screenshot " + file.string() + ": " + SDL_GetError());
    SDL_FreeSurface(opaque);
    return saved;
}

}  // namespace engine

#pragma once
// A frame drawn into memory by SDL's software renderer: screenshots, tests and benchmarks
// draw here, with no display and no window.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class FrameRenderer;
class SdlLibraries;

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False (with an error line) when the libraries or the surface could not be made.
    bool valid() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the items, the screen letterboxed into the target, and finishes the drawing.
    void Render(const std::vector<DrawItem>& items);
    // The colour at a pixel (origin at the top-left); clear outside the target.
    Color PixelAt(int x, int y) const;
    // An opaque PNG; false (with an error line) when it cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

    const FrameRenderer& frameRenderer() const { return *frame_; }
    FrameRenderer& frameRenderer() { return *frame_; }

private:
    int width_, height_;
    std::shared_ptr<SdlLibraries> libraries_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace engine

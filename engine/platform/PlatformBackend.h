#pragma once
// What a platform gives the frame loop: a window (or none), events, a clock, sound and the
// drawing of a frame. The headless backend has no window, no sound and a fixed clock; the SDL2
// backend implements the same interface.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;

    virtual bool headless() const = 0;
    // Opens the window and devices; false when that is impossible (the caller may fall back
    // to the headless backend). Sets the Screen size.
    virtual bool Start() = 0;
    virtual void Stop() {}
    // Queues what the player did since the last frame (Input::Queue), updates the Screen size.
    virtual void PollEvents() = 0;
    // Draws the frame (DrawList::Build()) and shows it.
    virtual void Present() = 0;
    // Paces frames in a window; ignored headless.
    virtual void SetTargetFrameRate(int) {}

    virtual std::unique_ptr<Clock> MakeClock() = 0;
    // Null keeps the silent audio backend.
    virtual std::unique_ptr<AudioBackend> MakeAudio() { return nullptr; }
    // Null keeps the estimating text measurer.
    virtual std::unique_ptr<TextMeasurer> MakeTextMeasurer() { return nullptr; }
};

}  // namespace engine

#pragma once
// A headless run that writes one picture: the fixed 1/60 s clock, no window, no sound, text
// measured with the real fonts (so layout matches the window), and nothing drawn until the
// first frame at or after the given game time. That frame is drawn offscreen and written as a
// PNG, and the run ends with exit code 0; if the run ends before that time, or the file cannot
// be written, it ends with exit code 1.
#include <filesystem>
#include <memory>

#include "engine/platform/PlatformBackend.h"

namespace engine {

class OffscreenTarget;

class ScreenshotBackend : public PlatformBackend {
public:
    ScreenshotBackend(std::filesystem::path file, double atSeconds, int width = 1080, int height = 1920);
    ~ScreenshotBackend() override;

    bool headless() const override { return true; }
    bool Start() override;
    void Stop() override;
    void PollEvents() override {}
    void Present() override;
    std::unique_ptr<Clock> MakeClock() override;
    std::unique_ptr<TextMeasurer> MakeTextMeasurer() override;

    bool written() const { return written_; }

private:
    std::filesystem::path file_;
    double at_;
    int width_, height_;
    std::unique_ptr<OffscreenTarget> target_;
    const TextMeasurer* measurer_ = nullptr;
    bool done_ = false;
    bool written_ = false;
};

}  // namespace engine

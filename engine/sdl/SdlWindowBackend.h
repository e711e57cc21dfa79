#pragma once
// The game in a window: portrait 9:16 (540 x 960 to begin with, resizable), the screen of the
// reference size letterboxed into it; F11 toggles full screen; closing the window ends the
// loop after the frame in progress. The window opens where it was last closed (kept in the
// preferences). The clock is real time; sound goes through SDL_mixer
// (silent when no device opens); text is measured with the real fonts.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

#include "engine/platform/PlatformBackend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class FrameRenderer;
class Scene;
class SdlLibraries;

class SdlWindowBackend : public PlatformBackend {
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;
    static constexpr const char* TITLE = "Vellmora";

    SdlWindowBackend();
    ~SdlWindowBackend() override;

    bool headless() const override { return false; }
    // False (with one line saying why) when there is no display.
    bool Start() override;
    void Stop() override;
    void PollEvents() override;
    void Present() override;
    void SetTargetFrameRate(int framesPerSecond) override { framesPerSecond_ = framesPerSecond; }
    std::unique_ptr<Clock> MakeClock() override;
    std::unique_ptr<AudioBackend> MakeAudio() override;
    std::unique_ptr<TextMeasurer> MakeTextMeasurer() override;

protected:
    // For a platform that sizes the window itself (the browser's page).
    SDL_Window* window() const { return window_; }
    // Such a platform keeps no place of its own.
    void SetKeepsPlace(bool keeps) { keepsPlace_ = keeps; }

private:
    static std::vector<Rect> Displays();
    void KeepPlace();
    void ToggleFullScreen();
    void WaitForNextFrame();

    std::shared_ptr<SdlLibraries> libraries_;
    bool videoOpen_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    std::unique_ptr<FrameRenderer> frame_;
    const TextMeasurer* measurer_ = nullptr;
    const AudioBackend* audio_ = nullptr;
    int framesPerSecond_ = 60;
    std::uint64_t lastFrameTicks_ = 0;
    const Scene* shownScene_ = nullptr;
    bool firstShown_ = false;
    bool keepsPlace_ = true;
};

}  // namespace engine

#include "engine/sdl/SdlWindowBackend.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/RealClock.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/FontMeasurer.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/RasterDiskCache.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlEvents.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/WindowPlace.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Close enough to the start of the process: set while the program's libraries initialise.
const std::chrono::steady_clock::time_point PROCESS_START = std::chrono::steady_clock::now();

Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// SDL's own software renderer (asked for, or all there is without a graphics card), which
// draws on the window's surface.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0 || SDL_strcmp(info.name, "software") == 0;
}

// OpenGL drawn by Mesa on the CPU (a machine without a graphics card, a VM): its rasteriser
// spends several cores on a frame that SDL's software renderer draws on one.
bool IsSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0) return false;
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER_NAME)) : nullptr;
    if (!name) return false;
    for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (SDL_strstr(name, rasteriser)) return true;
    return false;
}

// Without a graphics device OpenGL can only be Mesa drawing on the CPU, which is left for SDL's
// software renderer anyway: trying it first would only load and start it (~75 ms) for nothing.
bool GraphicsDeviceLikely() {
#ifdef __linux__
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidia0", error)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD") ||
            entry.path().filename().string().starts_with("card"))
            return true;
    return false;
#else
    return true;
#endif
}

}  // namespace

SdlWindowBackend::SdlWindowBackend() = default;

SdlWindowBackend::~SdlWindowBackend() { Stop(); }

bool SdlWindowBackend::Start() {
    libraries_ = SdlLibraries::Acquire();
    if (!libraries_) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Info(std::string("No display for a window: ") + SDL_GetError());
        return false;
    }
    videoOpen_ = true;
    // A software renderer draws on the window's surface, which SDL would otherwise show through
    // an OpenGL texture wherever it can make one: without a graphics card that is Mesa drawing
    // in software again, most of a frame. The window system's own framebuffer (shared memory
    // on X11) shows it for a fraction. Only the window's surface heeds this, so an accelerated
    // renderer is left as it is.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const std::optional<WindowPlace> place = WindowPlace::Stored(Displays());
    window_ = place ? SDL_CreateWindow(TITLE, place->x, place->y, place->width, place->height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)
                    : SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, DEFAULT_WIDTH,
                                       DEFAULT_HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    const char* askedDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);  // a player's choice stands
    const bool driverAskedFor = askedDriver && *askedDriver;
    if (window_ && (driverAskedFor || GraphicsDeviceLikely()))
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ && !driverAskedFor && IsSoftwareOpenGl(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Info(std::string("The window cannot be opened: ") + SDL_GetError());
        Stop();
        return false;
    }
    // In software the frame is drawn straight on the window's surface, which pictures shown at
    // their size then reach as encoded copies, as offscreen; presenting shows that surface.
    software_ = IsSoftware(renderer_);
    frame_ = std::make_unique<FrameRenderer>(renderer_, software_ ? SDL_GetWindowSurface(window_) : nullptr);
    if (const auto folder = RasterDiskCache::UserFolder()) frame_->KeepRastersOnDisk(*folder);
    Screen::SetSize(static_cast<int>(Canvas::REFERENCE_WIDTH), static_cast<int>(Canvas::REFERENCE_HEIGHT));
    lastFrameTicks_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlWindowBackend::Stop() {
    if (measurer_ == &TextMeasurer::Current()) TextMeasurer::Install(nullptr);
    if (audio_ == &AudioBackend::Current()) AudioBackend::Install(nullptr);
    measurer_ = nullptr;
    audio_ = nullptr;
    frame_.reset();  // its textures belong to the renderer
    KeepPlace();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (videoOpen_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoOpen_ = false;
    libraries_.reset();
}

std::unique_ptr<Clock> SdlWindowBackend::MakeClock() { return std::make_unique<RealClock>(); }

std::unique_ptr<AudioBackend> SdlWindowBackend::MakeAudio() {
    auto audio = SdlAudio::Open();
    audio_ = audio.get();
    return audio;
}

std::unique_ptr<TextMeasurer> SdlWindowBackend::MakeTextMeasurer() {
    auto measurer = std::make_unique<FontMeasurer>();
    measurer_ = measurer.get();
    return measurer;
}

void SdlWindowBackend::PollEvents() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Letterbox window(ScreenSize(), {static_cast<float>(width), static_cast<float>(height)});
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The window system may have dropped what the window showed.
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
             event.window.event == SDL_WINDOWEVENT_RESTORED))
            frame_->Forget();
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullScreen();
        if (auto input = SdlEvents::Translate(event, window)) Input::Queue(*input);
    }
}

std::vector<Rect> SdlWindowBackend::Displays() {
    std::vector<Rect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0)
            displays.push_back({static_cast<float>(bounds.x), static_cast<float>(bounds.y),
                                static_cast<float>(bounds.w), static_cast<float>(bounds.h)});
    }
    return displays;
}

void SdlWindowBackend::KeepPlace() {
    // A full-screen window says nothing of the window the player arranged.
    if (!window_ || !keepsPlace_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
    WindowPlace place;
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.width, &place.height);
    place.Store();
}

void SdlWindowBackend::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindowBackend::Present() {
    // A frame that ends in a scene load shows objects that have not started (the title is
    // switched on by the game's Start, in the next frame): it is not drawn.
    const Scene* scene = &SceneManager::GetActiveScene();
    const bool justLoaded = scene != shownScene_;
    shownScene_ = scene;
    if (!justLoaded) {
        int width = 0, height = 0;
        if (software_) frame_->Retarget(SDL_GetWindowSurface(window_));  // made anew after a resize
        SDL_GetRendererOutputSize(renderer_, &width, &height);  // in pixels, which may exceed the window's points
        // An unchanged frame is neither drawn nor shown again: the window still shows it.
        if (frame_->Draw(DrawList::Build(),
                         Letterbox(ScreenSize(), {static_cast<float>(width), static_cast<float>(height)}))) {
            SDL_RenderPresent(renderer_);
            if (!firstShown_) {
                firstShown_ = true;
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - PROCESS_START).count();
                char line[80];
                std::snprintf(line, sizeof line, "The first frame was shown %.1f ms after start", ms);
                Log::Info(line);
            }
        }
    }
    WaitForNextFrame();
}

// Vsync paces most displays; this keeps to the asked rate where it does not (a fast monitor,
// no vsync).
void SdlWindowBackend::WaitForNextFrame() {
    if (framesPerSecond_ <= 0) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double period = 1.0 / framesPerSecond_;
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastFrameTicks_) / frequency;
    if (elapsed < period) SDL_Delay(static_cast<Uint32>((period - elapsed) * 1000.0));
    lastFrameTicks_ = SDL_GetPerformanceCounter();
}

}  // namespace engine

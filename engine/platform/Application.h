#pragma once
// The frame loop. One frame, in order:
//   1. the clock advances (Time), canvases fit the screen; out of focus it stands still, so
//      nothing of the game moves unseen, and the sound is paused until the focus returns
//   2. input: the backend's events are applied; presses and releases reach the interface,
//      so click handlers run here; advert events arrive
//   3. Start of components that are due, then Update of enabled components
//   4. physics bodies move
//   5. routines whose wait is over resume
//   6. tweens advance
//   7. routines waiting for the end of the frame resume
//   8. deferred destruction
//   9. a scene load asked for during the frame (and what its Awake hooks destroyed)
//  10. the backend draws the frame
#include <memory>

#include "engine/platform/PlatformBackend.h"

namespace engine {

class Application {
public:
    explicit Application(std::unique_ptr<PlatformBackend> backend);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Starts the backend and installs its clock, sound and text measurer; false when the
    // backend cannot start.
    bool Start();
    void RunFrame();
    // Frames until Quit() or a closed window, or until game time reaches `quitAfterSeconds`
    // (negative: no limit). Returns the exit code.
    int Run(double quitAfterSeconds = -1);

    PlatformBackend& backend() { return *backend_; }

    static Application* current();
    static void Quit(int exitCode = 0);
    static bool isQuitting();
    static int exitCode();
    static bool isHeadless();
    // The frame rate the game asks for (60 unless set); the window paces itself by it.
    static void SetTargetFrameRate(int framesPerSecond);
    static int targetFrameRate();

    // Destroys the engine context (every scene, routine, tween, input, pointer and advert state,
    // the clock and the screen) and makes a fresh one: a fresh engine for the next test or run.
    static void ResetEngine();

private:
    std::unique_ptr<PlatformBackend> backend_;
    std::unique_ptr<Clock> clock_;
};

}  // namespace engine

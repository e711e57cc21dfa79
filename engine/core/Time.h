#pragma once
// The game clock. One value per frame: everything that runs in a frame sees the same time.
// The application advances it; a window uses the real clock (with a clamped step), headless
// runs use a fixed 1/60 s step so that a seed replays a game exactly.
#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds of game time at the start of this frame.
    static float time();
    // Seconds since the previous frame.
    static float deltaTime();
    // The same without any time scale; equal to time() and deltaTime() in this engine.
    static float unscaledTime();
    static float unscaledDeltaTime();
    // Frames begun since start-up (the first frame is 1).
    static std::int64_t frameCount();
    // time() in double precision; waits and tweens compare against it to avoid drift.
    static double timeAsDouble();

    // Called by the application at the start of each frame.
    static void BeginFrame(double delta);
};

}  // namespace engine

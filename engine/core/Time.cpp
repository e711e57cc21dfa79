/*
 * Keeps the frame's time, step and count in a slot of the current EngineContext; the getters read
 * them and BeginFrame alone moves them on.
 */
#include "engine/core/Time.h"

#include "engine/core/EngineContext.h"

namespace engine {
namespace {

struct TimeState {
    double time = 0;
    double delta = 0;
    std::int64_t frames = 0;
};

TimeState& State() { return EngineContext::Current().Slot<TimeState>(); }

}  // namespace

// The sum is kept in double and narrowed only here, so float rounding never builds up in it.
float Time::time() { return static_cast<float>(State().time); }
float Time::deltaTime() { return static_cast<float>(State().delta); }
float Time::unscaledTime() { return time(); }
float Time::unscaledDeltaTime() { return deltaTime(); }
std::int64_t Time::frameCount() { return State().frames; }
double Time::timeAsDouble() { return State().time; }

void Time::BeginFrame(double delta) {
    TimeState& c = State();
    c.delta = delta;
    c.time += delta;
    ++c.frames;
}

}  // namespace engine

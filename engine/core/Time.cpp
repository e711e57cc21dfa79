#include "engine/core/Time.h"

namespace engine {
namespace {

struct Clock {
    double time = 0;
    double delta = 0;
    std::int64_t frames = 0;
};

Clock& State() {
    static Clock clock;
    return clock;
}

}  // namespace

float Time::time() { return static_cast<float>(State().time); }
float Time::deltaTime() { return static_cast<float>(State().delta); }
float Time::unscaledTime() { return time(); }
float Time::unscaledDeltaTime() { return deltaTime(); }
std::int64_t Time::frameCount() { return State().frames; }
double Time::timeAsDouble() { return State().time; }

void Time::BeginFrame(double delta) {
    Clock& c = State();
    c.delta = delta;
    c.time += delta;
    ++c.frames;
}

void Time::Reset() { State() = Clock{}; }

}  // namespace engine

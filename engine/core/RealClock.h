#pragma once
// The window's clock: real elapsed time, clamped so that a stall (a dragged window, a debugger)
// does not make every tween and wait jump to its end.
#include <chrono>

#include "engine/core/Clock.h"

namespace engine {

class RealClock : public Clock {
public:
    static constexpr double MAX_STEP = 0.1;

    double NextDelta() override;

private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

}  // namespace engine

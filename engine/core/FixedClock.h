#pragma once
// The headless clock: every frame lasts exactly the same, so runs are reproducible and a day
// of play takes milliseconds.
#include "engine/core/Clock.h"

namespace engine {

class FixedClock : public Clock {
public:
    static constexpr double DEFAULT_STEP = 1.0 / 60.0;

    explicit FixedClock(double step = DEFAULT_STEP) : step_(step) {}
    double NextDelta() override { return step_; }

private:
    double step_;
};

}  // namespace engine

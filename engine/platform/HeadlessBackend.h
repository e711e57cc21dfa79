#pragma once
// No window, no sound, the fixed 1/60 s clock; frames run as fast as the CPU allows.
#include "engine/core/FixedClock.h"
#include "engine/platform/PlatformBackend.h"

namespace engine {

class HeadlessBackend : public PlatformBackend {
public:
    explicit HeadlessBackend(double step = FixedClock::DEFAULT_STEP) : step_(step) {}

    bool headless() const override { return true; }
    bool Start() override { return true; }
    void PollEvents() override {}
    void Present() override {}
    std::unique_ptr<Clock> MakeClock() override { return std::make_unique<FixedClock>(step_); }

private:
    double step_;
};

}  // namespace engine

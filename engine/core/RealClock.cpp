/*
 * Measures steady-clock time between calls; the first call only sets the start and gives 0.
 */
#include "engine/core/RealClock.h"

#include <algorithm>

namespace engine {

double RealClock::NextDelta() {
    auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 0;
    }
    double delta = std::chrono::duration<double>(now - last_).count();
    // Stored before the clamp, so time cut off a long step is dropped, not carried over.
    last_ = now;
    return std::clamp(delta, 0.0, MAX_STEP);
}

}  // namespace engine

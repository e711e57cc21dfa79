/*
 * Each wait hands the suspended frame to RoutineScheduler::BeginWait, which notes in the routine's
 * record what must happen before it resumes; control then returns to the resumer.
 */
#include "engine/routines/Waits.h"

#include "engine/routines/RoutineScheduler.h"

namespace engine {

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineScheduler::BeginWait(h, RoutineRecord::Wait::Seconds, seconds, {});
}

void WaitForFrame::await_suspend(Routine::Handle h) const {
    RoutineScheduler::BeginWait(h, RoutineRecord::Wait::Frame, 0, {});
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineScheduler::BeginWait(h, RoutineRecord::Wait::EndOfFrame, 0, {});
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    // Copied, not moved, so a shared wait can be awaited again.
    RoutineScheduler::BeginWait(h, RoutineRecord::Wait::Until, 0, condition);
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    RoutineScheduler::BeginWait(h, RoutineRecord::Wait::While, 0, condition);
}

}  // namespace engine

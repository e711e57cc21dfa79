/*
 * Passes control between nested routines, which share one record whose leaf is the frame to resume
 * next.
 */
#include "engine/routines/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = handle_.promise();
    // Copied at each level, so a wait at any depth finds the record of the started routine.
    child.record = awaiting.promise().record;
    child.continuation = awaiting;
    if (child.record) child.record->leaf = handle_;
    return handle_;  // the nested routine runs now, up to its first wait
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) const noexcept {
    promise_type& p = finished.promise();
    // After a failure the awaiting frame is not resumed: the record is marked finished and control
    // returns to the caller of resume().
    if (p.continuation && !p.failed) {
        if (p.record) p.record->leaf = p.continuation;
        return p.continuation;  // the awaiting routine goes on at once
    }
    if (p.record) p.record->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        // Rethrown to reach its message; caught here, it never leaves the coroutine.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine stopped on an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine stopped on an exception");
    }
}

}  // namespace engine

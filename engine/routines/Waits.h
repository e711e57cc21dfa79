#pragma once
// What a routine can wait for. Every wait begun in frame F is first checked in frame F+1 (after
// the Update step), except WaitForEndOfFrame, which resumes at the end of frame F itself.
// Waits are small values and may be shared: a static WaitForSeconds can be awaited by any
// number of routines (the time left lives in each routine, not in the wait).
#include <functional>
#include <utility>

#include "engine/routines/Routine.h"

namespace engine {

// Resumes in the first frame whose time is at least the start time plus `seconds`.
struct WaitForSeconds {
    float seconds;
    constexpr explicit WaitForSeconds(float s) : seconds(s) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct WaitForFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after the tweens and before destruction and rendering.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame (from the next one on) in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame (from the next one on) in which the condition no longer holds.
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine

#pragma once
// A timed sequence ("IE..." steps) as a C++20 coroutine. A member function that returns Routine
// and uses co_await is one step:
//
//     engine::Routine Gameplay::IEShowStatus(engine::Ref<engine::GameObject> notice, float y) {
//         co_await engine::WaitForSeconds(2);
//         ...
//     }
//     StartCoroutine(IEShowStatus(statusGold, 0.5f));   // start it alongside
//     co_await IEShowStatus(statusGold, 0.5f);          // inside a routine: run it and wait
//
// The coroutine frame outlives the call that made it, so take parameters BY VALUE (a reference
// parameter dangles once the caller has returned) and reach other scene parts through Refs.
// Lambdas that capture are the same trap: the frame points into the lambda object, which is
// gone after the full expression. Pass the lambda itself to StartCoroutine instead, which keeps
// it alive inside the routine:
//
//     StartCoroutine([this, delay]() -> engine::Routine { co_await engine::WaitForSeconds(delay); Done(); });
#include <coroutine>
#include <utility>

namespace engine {

struct RoutineRecord;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRecord* record = nullptr;       // the started routine this frame belongs to
        std::coroutine_handle<> continuation;  // the routine waiting for this one, if nested
        bool failed = false;                   // threw: the whole routine ends

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }

    // co_await on a Routine runs it as a nested step of the awaiting routine, synchronously up
    // to its first wait, and resumes the awaiting routine when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Wraps a callable that returns a Routine so that the callable (and what it captured) lives in
// the routine's own frame.
template <class F>
Routine RoutineFromCallable(F callable) {
    co_await callable();
}

}  // namespace engine

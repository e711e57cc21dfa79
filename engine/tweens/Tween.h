#pragma once
// A handle to one running tween, made by the factories of Tweens. Settings chain:
//
//     Tweens::MoveY(transform(), 0, 1.4f).SetEase(Ease::InCubic).OnComplete([this] { Land(); });
//
// A handle outlives its tween harmlessly: once the tween has ended (completed or killed) every
// call does nothing and the queries answer as for an ended tween.
#include <functional>
#include <memory>

#include "engine/routines/Waits.h"
#include "engine/tweens/Ease.h"

namespace engine {

class Object;
struct TweenRecord;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween {
public:
    Tween() = default;

    // All settings may be changed until the tween starts (after its delay); the callbacks at
    // any time.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Ease ease, float overshootOrAmplitude, float period = 0) const;
    Tween SetDelay(float seconds) const;
    // `loops` cycles in all (-1 = forever). Restart jumps back to the start, Yoyo plays the
    // next cycle backwards, Incremental continues from where the last cycle ended.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // The end value counts as an offset from the start value.
    Tween SetRelative(bool relative = true) const;
    // Ties the tween to an object: kill/complete by target finds it, it ends (without its
    // completion step) when the target is destroyed, and it holds still (delay included) while
    // the target's object is inactive in the hierarchy, going on where it stood once the object
    // is active again, as routines stop with their object. Factories set the tweened object.
    Tween SetTarget(const Object& target) const;
    // Whether the tween holds still while its target's object is inactive (it does unless told).
    Tween SetBoundToActivity(bool bound) const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    // After each cycle of a looping tween.
    Tween OnStepComplete(std::function<void()> callback) const;
    // Once, when the last cycle ends (never for endless loops, never when killed).
    Tween OnComplete(std::function<void()> callback) const;

    void Pause() const;
    void Play() const;
    // Ends the tween; with `complete` it first jumps to its end and runs its completion step.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    bool IsActive() const;    // not yet ended
    bool IsPlaying() const;   // active, not paused and not held by an inactive target
    bool IsComplete() const;  // ended by reaching its end (or by Complete)
    float Duration() const;   // one cycle, without the delay
    float Elapsed() const;    // in the current cycle

    // co_await tween.WaitForCompletion() in a routine resumes (from the next frame on) once the
    // tween has ended, whether completed or killed.
    WaitUntil WaitForCompletion() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;

private:
    friend class Tweens;
    explicit Tween(std::shared_ptr<TweenRecord> record) : record_(std::move(record)) {}
    // The record while the tween has not ended, else null.
    TweenRecord* Live() const;

    std::shared_ptr<TweenRecord> record_;
};

}  // namespace engine

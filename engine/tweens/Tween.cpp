/*
 * Forwards the calls on a handle to the record it shares with the tween service. Settings pass
 * through Live and do nothing once it gives null; they return a copy of the handle on the same
 * record, which is what makes chaining work. Delay, loops and relative are also refused after the
 * start, when they have already been used. Completion, duration and elapsed time are read straight
 * from the record, so they still answer after the tween has ended.
 */
#include "engine/tweens/Tween.h"

#include "engine/core/EngineContext.h"
#include "engine/scene/Object.h"
#include "engine/tweens/TweenRecord.h"
#include "engine/tweens/Tweens.h"

namespace engine {

// Tweens::Add stamps the record with the context's generation. A different number now means the
// context that ran it is gone, so the record counts as ended although neither end flag is set.
TweenRecord* Tween::Live() const {
    if (!record_ || record_->ended() || record_->generation != EngineContext::Current().generation()) return nullptr;
    return record_.get();
}

Tween Tween::SetEase(Ease ease) const {
    return SetEase(ease, DefaultEaseParameters(ease).overshootOrAmplitude, DefaultEaseParameters(ease).period);
}

// This also works on a running tween: the ease is read at each update, so the value may jump at
// the next one.
Tween Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) const {
    if (TweenRecord* r = Live()) {
        r->ease = ease;
        r->easeParameters = {overshootOrAmplitude, period};
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenRecord* r = Live(); r && !r->started) r->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (TweenRecord* r = Live(); r && !r->started) {
        // The update code tests for exactly -1, so -3 must become -1; 0 becomes a single cycle.
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (TweenRecord* r = Live(); r && !r->started) r->relative = relative;
    return *this;
}

// Changes whose lifetime and activity the tween follows; the value it writes stays the one its
// factory chose.
Tween Tween::SetTarget(const Object& target) const {
    if (TweenRecord* r = Live()) r->Bind(target);
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (TweenRecord* r = Live()) r->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (TweenRecord* r = Live()) r->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnStepComplete(std::function<void()> callback) const {
    if (TweenRecord* r = Live()) r->onStepComplete = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenRecord* r = Live()) r->onComplete = std::move(callback);
    return *this;
}

Tween Tween::SetBoundToActivity(bool bound) const {
    if (TweenRecord* r = Live()) r->boundToActivity = bound;
    return *this;
}

void Tween::Pause() const {
    if (TweenRecord* r = Live()) r->paused = true;
}

void Tween::Play() const {
    if (TweenRecord* r = Live()) r->paused = false;
}

// Live may be null here; KillRecord accepts that and does nothing.
void Tween::Kill(bool complete) const { Tweens::KillRecord(Live(), complete); }

bool Tween::IsActive() const { return Live() != nullptr; }
bool Tween::IsPlaying() const { return Live() && !record_->paused && !record_->heldByInactiveTarget(); }
// Live gives null for a completed tween, so the flag is read from the record itself.
bool Tween::IsComplete() const { return record_ && record_->completed; }
float Tween::Duration() const { return record_ ? record_->duration : 0; }
float Tween::Elapsed() const { return record_ ? static_cast<float>(record_->elapsed) : 0; }

WaitUntil Tween::WaitForCompletion() const {
    // The condition holds its own share of the record, so it stays valid after the handle is gone.
    // An empty handle counts as finished.
    return WaitUntil([record = record_] { return !record || record->ended(); });
}

}  // namespace engine

#pragma once
// Engine internals: the state of one tween.
#include <cstdint>
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"

namespace engine {

class GameObject;

struct TweenRecord {
    // Settings.
    float duration = 0;
    float delay = 0;
    Ease ease = DEFAULT_EASE;
    EaseParameters easeParameters = DefaultEaseParameters(DEFAULT_EASE);
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool hasTarget = false;
    Ref<Object> target;
    // The target's object (the target itself, or the object of a target component): valid while
    // the target is. A bound tween holds still while that object is inactive in the hierarchy.
    GameObject* holder = nullptr;
    bool boundToActivity = true;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    // The tweened value: `capture` takes the start (and end) value when the tween starts;
    // `apply` sets the value for an eased progress within cycle `cycle`.
    std::function<void(bool relative)> capture;
    std::function<void(float eased, int cycle)> apply;

    // Progress.
    double delayElapsed = 0;
    double elapsed = 0;
    int completedLoops = 0;
    bool started = false;
    bool paused = false;
    bool killed = false;
    bool completed = false;
    // The engine context that runs it; a handle kept over a reset finds its tween gone.
    std::uint64_t generation = 0;

    bool ended() const { return killed || completed; }
    bool targetLost() const { return hasTarget && !target; }
    bool heldByInactiveTarget() const;
    void Bind(const Object& target);
};

}  // namespace engine

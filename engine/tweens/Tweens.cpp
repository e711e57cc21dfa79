/*
 * Runs the tweens of the current engine context. A factory builds a record whose `capture` and
 * `apply` closures read and write one property, and Add lists it; from then on Tick takes it
 * through delay, start and cycles with no further call. ApplyAt turns progress into the eased
 * value, both for normal steps and for a forced completion. Ending a tween sets a flag, and the
 * record leaves the list when no tick is walking it. The closures hold plain references to the
 * tweened object, which is why Advance tests for a lost target before it uses them.
 */
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/tweens/TweenRecord.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Absorbs the rounding of summed frame steps, as the routine waits do.
constexpr double TIME_TOLERANCE = 1e-5;

// `ticking` counts the Tick calls in progress; while it is above 0, ended records must stay in
// `active`.
struct ServiceState {
    std::vector<std::shared_ptr<TweenRecord>> active;
    int ticking = 0;
};

ServiceState& State() { return EngineContext::Current().Slot<ServiceState>(); }

void DropEnded() {
    ServiceState& s = State();
    // Tick walks the list by index, so erasing in the middle would shift later records and make it
    // skip one.
    if (s.ticking == 0) std::erase_if(s.active, [](const auto& r) { return r->ended(); });
}

// The factor is not limited to [0, 1] here: overshooting eases and incremental cycles go beyond
// it, as in Mix(0, 10, 2.5) = 25.
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Mix(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Vector3 Mix(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
float Offset(float a, float by) { return a + by; }
Vector2 Offset(Vector2 a, Vector2 by) { return a + by; }
Vector3 Offset(Vector3 a, Vector3 by) { return a + by; }
Color Offset(Color a, Color by) { return {a.r + by.r, a.g + by.g, a.b + by.b, a.a + by.a}; }

void ApplyAt(TweenRecord& r, double progress, int cycle) {
    // Odd cycles of a yoyo run backwards. The flip comes before the easing, so the way back
    // retraces the same curve: progress 0.25 in cycle 1 is eased as 0.75.
    const bool backwards = r.loopType == LoopType::Yoyo && cycle % 2 == 1;
    const float t = static_cast<float>(backwards ? 1 - progress : progress);
    const float eased = Evaluate(r.ease, t, r.easeParameters);
    // For an incremental loop the cycle number tells `apply` how many whole spans to add; the
    // other loop types pass 0.
    if (r.apply) r.apply(eased, r.loopType == LoopType::Incremental ? cycle : 0);
}

void StartRecord(TweenRecord& r) {
    // Set before the callback runs, so that completing the tween from inside onStart does not
    // start it a second time.
    r.started = true;
    // The start value is taken before onStart, so a change made by that callback does not move the
    // starting point.
    if (r.capture) r.capture(r.relative);
    if (r.onStart) r.onStart();
}

// Moves a started tween on by `step` seconds, possibly over several cycles. With duration 1 and
// elapsed 0.8, a step of 0.5 ends one cycle and applies progress 0.3 of the next. The value is
// written once, for the final position, and before the callbacks, so they see the new value;
// onStepComplete then runs once per cycle passed.
void Progress(TweenRecord& r, double step) {
    int cyclesDone = 0;
    bool finished = false;
    // Zero length is handled apart: the loop below would not advance, and the progress would be a
    // division by zero.
    if (r.duration <= 0) {
        if (r.loops == -1) {  // endless loops of nothing: sit at the end
            ApplyAt(r, 1, 0);
            if (r.onUpdate) r.onUpdate();
            return;
        }
        // A finite tween of no length passes its cycles in one step, so with three loops
        // onStepComplete runs three times in that frame.
        cyclesDone = r.loops;
        r.completedLoops = r.loops;
        finished = true;
    } else {
        r.elapsed += step;
        while (r.elapsed + TIME_TOLERANCE >= r.duration) {
            ++r.completedLoops;
            ++cyclesDone;
            if (r.loops != -1 && r.completedLoops >= r.loops) {
                finished = true;
                // Elapsed then reports exactly one full cycle, without the excess of the last
                // step.
                r.elapsed = r.duration;
                break;
            }
            // The tolerance can end a cycle slightly early, say at 0.999995 of 1; the difference
            // is then negative and is held at 0.
            r.elapsed = std::max(0.0, r.elapsed - r.duration);
        }
    }
    if (finished)
        ApplyAt(r, 1, r.loops - 1);
    else
        ApplyAt(r, r.elapsed / r.duration, r.completedLoops);
    if (r.onUpdate) r.onUpdate();
    for (int i = 0; i < cyclesDone && !r.killed; ++i)
        if (r.onStepComplete) r.onStepComplete();
    if (finished && !r.killed) {
        // Set before the callback, so inside onComplete the tween already counts as ended and
        // killing it again does nothing.
        r.completed = true;
        if (r.onComplete) r.onComplete();
    }
}

// The order of the tests matters. `holder` is valid only while the target is, so a lost target
// must be found before the activity test uses that pointer. A paused tween returns before both, so
// the loss of its target is noticed here once it plays again.
void Advance(TweenRecord& r, double step) {
    if (r.ended() || r.paused) return;
    if (r.targetLost()) {  // the target is gone: end without the completion step
        r.killed = true;
        return;
    }
    if (r.heldByInactiveTarget()) return;  // as routines stop with their object; delays wait too
    if (!r.started) {
        const double remaining = r.delay - r.delayElapsed;
        if (step + TIME_TOLERANCE < remaining) {
            r.delayElapsed += step;
            return;
        }
        r.delayElapsed = r.delay;
        // Time left over from the delay goes into the first cycle: with 0.1 remaining and a step
        // of 0.3, the tween starts now and moves on by 0.2.
        step = std::max(0.0, step - remaining);
        StartRecord(r);
        // onStart may have killed the tween or destroyed its target, and going on would write
        // through a dead reference.
        if (r.ended()) return;
        if (r.targetLost()) {
            r.killed = true;
            return;
        }
    }
    Progress(r, step);
}

// A tween of a value read by `get` and written by `set`, from its value at the start to `to`.
template <class V, class Get, class Set>
std::shared_ptr<TweenRecord> ValueRecord(const Object* target, float duration, V to, Get get, Set set) {
    auto r = std::make_shared<TweenRecord>();
    // A negative duration becomes 0, so the tween finishes at its first step.
    r->duration = std::max(0.0f, duration);
    if (target) r->Bind(*target);
    struct Span {
        V start{}, end{};
    };
    // Both closures share this one span: `capture` fills it and `apply` reads it. Nothing is read
    // before the start, so a delayed tween sets out from the value found after its delay.
    auto span = std::make_shared<Span>();
    r->capture = [span, to, get](bool relative) {
        span->start = get();
        // With a start of 5 and `to` of 3, a relative tween ends at 8 and an absolute one at 3.
        span->end = relative ? Offset(span->start, to) : to;
    };
    // Whole cycles are added to the eased progress: from 0 to 10, halfway through cycle 2 of an
    // incremental loop under a linear ease, the factor is 2.5 and the value 25.
    r->apply = [span, set](float eased, int increments) {
        set(Mix(span->start, span->end, eased + static_cast<float>(increments)));
    };
    return r;
}

}  // namespace

bool TweenRecord::heldByInactiveTarget() const { return boundToActivity && holder && !holder->activeInHierarchy(); }

// Works out once whose activity to follow: the object itself, or the one a component sits on.
// Another kind of target has no holder, so it does not hold the tween still.
void TweenRecord::Bind(const Object& to) {
    target = const_cast<Object*>(&to);
    hasTarget = true;
    if (const auto* object = dynamic_cast<const GameObject*>(&to))
        holder = const_cast<GameObject*>(object);
    else if (const auto* component = dynamic_cast<const Component*>(&to))
        holder = &component->gameObject();
    else
        holder = nullptr;
}

// Listing the record is all it takes to run it. Settings chained onto the returned handle still
// count, because the start waits for a tick.
Tween Tweens::Add(std::shared_ptr<TweenRecord> record) {
    record->generation = EngineContext::Current().generation();
    State().active.push_back(record);
    return Tween(std::move(record));
}

// Completing skips the remaining delay and cycles. It runs onStart if that has not happened, then
// onUpdate and onComplete, but not onStepComplete. With its target lost there is nothing to write
// to, so it becomes a plain kill. The pointer does not own the record, so the caller must keep it
// alive through the callbacks, as ForTarget and KillAll do with their copies.
void Tweens::KillRecord(TweenRecord* r, bool complete) {
    if (!r || r->ended()) return;
    if (!complete || r->targetLost()) {
        r->killed = true;
        DropEnded();
        return;
    }
    if (!r->started) StartRecord(*r);
    if (r->ended()) return;
    // The cycle number decides where a yoyo ends: with three loops cycle 2 runs forwards and stops
    // at the end value, with two loops cycle 1 runs backwards and stops at the start. An endless
    // tween finishes the cycle it is in.
    ApplyAt(*r, 1, r->loops == -1 ? r->completedLoops : r->loops - 1);
    if (r->onUpdate) r->onUpdate();
    if (r->ended()) return;
    r->completed = true;
    if (r->onComplete) r->onComplete();
    DropEnded();
}

namespace {

// One axis of a vector property; the other axes keep whatever they are at each update.
template <class V, class Get, class Set>
std::shared_ptr<TweenRecord> AxisRecord(const Object* target, float duration, float to, float V::*axis, Get get,
                                        Set set) {
    return ValueRecord(
        target, duration, to, [get, axis] { return get().*axis; },
        [get, set, axis](float value) {
            // Read anew at each update, so MoveX and MoveY can run on one transform together
            // without undoing each other's axis.
            V v = get();
            v.*axis = value;
            set(v);
        });
}

// This and the helpers after it return a getter and a setter, in the order Whole and Axis unpack
// them. Both keep a reference, so the object must still exist whenever they run.
auto WorldPosition(Transform& t) {
    return std::pair([&t] { return t.position(); }, [&t](Vector3 v) { t.SetPosition(v); });
}
auto LocalPosition(Transform& t) {
    return std::pair([&t] { return t.localPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); });
}
auto LocalScale(Transform& t) {
    return std::pair([&t] { return t.localScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); });
}
auto Anchored(RectTransform& t) {
    return std::pair([&t] { return t.anchoredPosition(); }, [&t](Vector2 v) { t.SetAnchoredPosition(v); });
}
template <class T>
auto ColorOf(T& target) {
    return std::pair([&target] { return target.color; }, [&target](Color c) { target.color = c; });
}

template <class V, class Accessors>
std::shared_ptr<TweenRecord> Whole(const Object& target, float duration, V to, Accessors accessors) {
    return ValueRecord(&target, duration, to, accessors.first, accessors.second);
}
template <class V, class Accessors>
std::shared_ptr<TweenRecord> Axis(const Object& target, float duration, float to, float V::*axis, Accessors accessors) {
    return AxisRecord<V>(&target, duration, to, axis, accessors.first, accessors.second);
}

}  // namespace

// The property factories from here to AnchorPosY all bind the tween to the object they change, so
// it ends when that object is destroyed.
Tween Tweens::Move(Transform& t, Vector3 to, float d) { return Add(Whole(t, d, to, WorldPosition(t))); }
Tween Tweens::MoveX(Transform& t, float to, float d) { return Add(Axis(t, d, to, &Vector3::x, WorldPosition(t))); }
Tween Tweens::MoveY(Transform& t, float to, float d) { return Add(Axis(t, d, to, &Vector3::y, WorldPosition(t))); }
Tween Tweens::MoveZ(Transform& t, float to, float d) { return Add(Axis(t, d, to, &Vector3::z, WorldPosition(t))); }
Tween Tweens::LocalMove(Transform& t, Vector3 to, float d) { return Add(Whole(t, d, to, LocalPosition(t))); }
Tween Tweens::LocalMoveX(Transform& t, float to, float d) { return Add(Axis(t, d, to, &Vector3::x, LocalPosition(t))); }
Tween Tweens::LocalMoveY(Transform& t, float to, float d) { return Add(Axis(t, d, to, &Vector3::y, LocalPosition(t))); }

// The angle is mixed as a plain number, with no search for the shorter way round: from a reading
// of 350 to 10 it runs down through 180.
Tween Tweens::Rotate(Transform& t, float to, float d) {
    return Add(ValueRecord(
        &t, d, to, [&t] { return t.rotation(); }, [&t](float v) { t.SetRotation(v); }));
}
Tween Tweens::LocalRotate(Transform& t, float to, float d) {
    return Add(ValueRecord(
        &t, d, to, [&t] { return t.localRotation(); }, [&t](float v) { t.SetLocalRotation(v); }));
}

Tween Tweens::Scale(Transform& t, Vector3 to, float d) { return Add(Whole(t, d, to, LocalScale(t))); }
Tween Tweens::Scale(Transform& t, float to, float d) { return Scale(t, Vector3{to, to, to}, d); }
Tween Tweens::ScaleX(Transform& t, float to, float d) { return Add(Axis(t, d, to, &Vector3::x, LocalScale(t))); }
Tween Tweens::ScaleY(Transform& t, float to, float d) { return Add(Axis(t, d, to, &Vector3::y, LocalScale(t))); }

// The alpha here is a plain float member, so it needs no colour and no axis.
Tween Tweens::Fade(CanvasGroup& g, float to, float d) {
    return Add(ValueRecord(
        &g, d, to, [&g] { return g.alpha; }, [&g](float v) { g.alpha = v; }));
}
Tween Tweens::Fade(SpriteRenderer& r, float to, float d) { return Add(Axis(r, d, to, &Color::a, ColorOf(r))); }
Tween Tweens::Fade(Graphic& g, float to, float d) { return Add(Axis(g, d, to, &Color::a, ColorOf(g))); }
// Tint writes the whole colour, alpha included, so it competes with a Fade running on the same
// renderer.
Tween Tweens::Tint(SpriteRenderer& r, Color to, float d) { return Add(Whole(r, d, to, ColorOf(r))); }
Tween Tweens::Tint(Graphic& g, Color to, float d) { return Add(Whole(g, d, to, ColorOf(g))); }

Tween Tweens::AnchorPos(RectTransform& t, Vector2 to, float d) { return Add(Whole(t, d, to, Anchored(t))); }
Tween Tweens::AnchorPosX(RectTransform& t, float to, float d) { return Add(Axis(t, d, to, &Vector2::x, Anchored(t))); }
Tween Tweens::AnchorPosY(RectTransform& t, float to, float d) { return Add(Axis(t, d, to, &Vector2::y, Anchored(t))); }

// Without a target, the calls that work by target do not find this tween and no object's end stops
// it. What `onValue` refers to must therefore outlive it, unless SetTarget ties it to an object.
// `onValue` must not be empty, as every update calls it.
Tween Tweens::Value(float from, float to, float d, std::function<void(float)> onValue) {
    return Add(ValueRecord(
        nullptr, d, to, [from] { return from; }, std::move(onValue)));
}

Tween Tweens::ValueInt(int from, int to, float d, std::function<void(int)> onValue) {
    // Mixed as a float and rounded to the nearest integer, so one number may be reported in
    // several frames and others skipped: 1.5 on the way from 0 to 3 is reported as 2. Beyond 2^24
    // a float no longer holds every integer exactly.
    return Add(ValueRecord(
        nullptr, d, static_cast<float>(to), [from] { return static_cast<float>(from); },
        [onValue = std::move(onValue)](float v) { onValue(static_cast<int>(std::lround(v))); }));
}

// The wait is the duration of a tween that changes nothing, not its delay. Completing the tween
// therefore runs the callback at once, a plain kill drops it, and a wait of 0 fires at the next
// tick.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback) {
    auto r = std::make_shared<TweenRecord>();
    r->duration = std::max(0.0f, delay);
    r->ease = Ease::Linear;
    r->onComplete = std::move(callback);
    return Add(std::move(r));
}

namespace {

template <class Action>
int ForTarget(const Object& target, Action action) {
    // The matches are gathered first, because an action can run callbacks that add to or erase
    // from the active list. The copies also keep the records alive until the actions are done.
    std::vector<std::shared_ptr<TweenRecord>> hits;
    for (const auto& r : State().active)
        if (!r->ended() && r->hasTarget && r->target.get() == &target) hits.push_back(r);
    for (const auto& r : hits) action(*r);
    return static_cast<int>(hits.size());
}

}  // namespace

int Tweens::Kill(const Object& target, bool complete) {
    return ForTarget(target, [complete](TweenRecord& r) { KillRecord(&r, complete); });
}
// The count takes in tweens that were already paused.
int Tweens::Pause(const Object& target) {
    return ForTarget(target, [](TweenRecord& r) { r.paused = true; });
}
int Tweens::Play(const Object& target) {
    return ForTarget(target, [](TweenRecord& r) { r.paused = false; });
}
bool Tweens::IsTweening(const Object& target) {
    return ForTarget(target, [](TweenRecord&) {}) > 0;
}

int Tweens::KillAll(bool complete) {
    // Works on a copy, as callbacks may change the list. Tweens they create are not in it and go
    // on running.
    std::vector<std::shared_ptr<TweenRecord>> all = State().active;
    int count = 0;
    for (const auto& r : all)
        if (!r->ended()) {
            KillRecord(r.get(), complete);
            ++count;
        }
    return count;
}

// Ended records may still be listed during a tick, so they are left out; paused and delayed tweens
// count.
int Tweens::ActiveCount() {
    return static_cast<int>(
        std::count_if(State().active.begin(), State().active.end(), [](const auto& r) { return !r->ended(); }));
}

void Tweens::Tick(float deltaTime) {
    ServiceState& s = State();
    ++s.ticking;
    // Tweens made by callbacks during this step start with the next frame.
    const std::size_t count = s.active.size();
    for (std::size_t i = 0; i < count && i < s.active.size(); ++i) {
        // It has to be a copy and not a reference, since a callback that makes a tween can grow
        // the vector and move its elements.
        std::shared_ptr<TweenRecord> r = s.active[i];  // a callback may kill it or clear the list
        Advance(*r, deltaTime);
    }
    // Lowered first, as DropEnded does nothing while the count is above 0; if ticks are nested,
    // the outermost one clears the list.
    --s.ticking;
    DropEnded();
}

}  // namespace engine

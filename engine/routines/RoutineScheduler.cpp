#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/EngineContext.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

// A wait of N seconds ends in the frame whose time reaches the start plus N; the tolerance
// absorbs the rounding of summed frame steps (60 steps of 1/60 s make 1 s).
constexpr double TIME_TOLERANCE = 1e-5;

struct SchedulerState {
    std::vector<std::unique_ptr<RoutineRecord>> records;
    // Ids never repeat across contexts, so a handle kept over a reset names nothing.
    std::uint64_t nextId = EngineContext::Current().generation() << 32;
    int iterating = 0;

    void WindDown() { RoutineScheduler::WindDown(); }
};

SchedulerState& State() { return EngineContext::Current().Slot<SchedulerState>(); }

RoutineRecord* FindRecord(std::uint64_t id) {
    for (auto& r : State().records)
        if (r->id == id && !r->finished) return r.get();
    return nullptr;
}

void Compact() {
    SchedulerState& s = State();
    if (s.iterating > 0) return;
    std::erase_if(s.records, [](const std::unique_ptr<RoutineRecord>& r) { return r->finished && !r->top; });
}

}  // namespace

// Ends a routine: its frames go (locals are destroyed) and its owner counts one routine less.
void RoutineScheduler::Finish(RoutineRecord& r) {
    if (r.finished && !r.top) return;
    r.finished = true;
    r.wait = RoutineRecord::Wait::None;
    r.condition = nullptr;
    Routine frames = std::move(r.top);
    if (Component* owner = r.ownerRef.get()) --owner->routineCount_;
    r.owner = nullptr;
    // `frames` is destroyed here; the record is dropped at the next compaction.
}

void RoutineScheduler::Resume(RoutineRecord& r) {
    r.running = true;
    r.wait = RoutineRecord::Wait::None;
    ++State().iterating;  // the routine may start or stop others while it runs
    r.leaf.resume();
    --State().iterating;
    r.running = false;
    if (r.finished || r.stopRequested) Finish(r);
}

namespace {

bool IsDue(RoutineRecord& r, std::int64_t frame, double now) {
    if (r.finished || r.running || frame <= r.startFrame) return false;
    switch (r.wait) {
        case RoutineRecord::Wait::Seconds: return now + TIME_TOLERANCE >= r.resumeAt;
        case RoutineRecord::Wait::Frame: return true;
        case RoutineRecord::Wait::Until: return r.condition && r.condition();
        case RoutineRecord::Wait::While: return !r.condition || !r.condition();
        case RoutineRecord::Wait::EndOfFrame:
        case RoutineRecord::Wait::None: return false;
    }
    return false;
}

}  // namespace

bool RoutineHandle::IsRunning() const { return RoutineScheduler::IsRunning(*this); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    SchedulerState& s = State();
    auto record = std::make_unique<RoutineRecord>();
    RoutineRecord& r = *record;
    r.id = ++s.nextId;
    r.owner = &owner;
    r.ownerRef = &owner;
    r.top = std::move(routine);
    r.leaf = r.top.handle();
    r.top.handle().promise().record = &r;
    s.records.push_back(std::move(record));
    ++owner.routineCount_;
    const std::uint64_t id = r.id;
    Resume(r);  // synchronously up to the first wait
    Compact();
    return RoutineHandle(id);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineRecord* r = handle ? FindRecord(handle.id()) : nullptr;
    if (!r) return;
    if (r->running) {
        r->stopRequested = true;  // it ends at its next wait
        return;
    }
    Finish(*r);
    Compact();
}

void RoutineScheduler::StopAll(Component& owner) {
    ++State().iterating;
    for (std::size_t i = 0; i < State().records.size(); ++i) {
        RoutineRecord& r = *State().records[i];
        if (r.finished || r.owner != &owner) continue;
        if (r.running)
            r.stopRequested = true;
        else
            Finish(r);
    }
    --State().iterating;
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    RoutineRecord* r = handle ? FindRecord(handle.id()) : nullptr;
    return r && !r->stopRequested;
}

void RoutineScheduler::ResumeDue() {
    SchedulerState& s = State();
    const std::int64_t frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    ++s.iterating;
    // Routines started during this step have begun their wait in this frame and are not due.
    const std::size_t count = s.records.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& r = *s.records[i];
        if (IsDue(r, frame, now) && !r.finished) Resume(r);
    }
    --s.iterating;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    SchedulerState& s = State();
    ++s.iterating;
    std::vector<RoutineRecord*> due;
    for (auto& r : s.records)
        if (!r->finished && !r->running && r->wait == RoutineRecord::Wait::EndOfFrame) due.push_back(r.get());
    for (RoutineRecord* r : due)
        if (!r->finished && r->wait == RoutineRecord::Wait::EndOfFrame) Resume(*r);
    --s.iterating;
    Compact();
}

void RoutineScheduler::WindDown() {
    SchedulerState& s = State();
    ++s.iterating;
    for (auto& r : s.records) Finish(*r);
    --s.iterating;
    s.records.clear();
}

int RoutineScheduler::count() {
    return static_cast<int>(
        std::count_if(State().records.begin(), State().records.end(), [](const auto& r) { return !r->finished; }));
}

void RoutineScheduler::BeginWait(Routine::Handle frame, RoutineRecord::Wait wait, double seconds,
                                 std::function<bool()> condition) {
    RoutineRecord* r = frame.promise().record;
    if (!r) return;
    r->leaf = frame;
    r->wait = wait;
    r->startFrame = Time::frameCount();
    r->resumeAt = Time::timeAsDouble() + seconds;
    r->condition = std::move(condition);
}

}  // namespace engine

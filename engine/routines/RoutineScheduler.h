#pragma once
// Engine internals: the started routines and what each one waits for. Components start and
// stop routines through Component; the frame loop resumes them.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

struct RoutineRecord {
    enum class Wait { None, Seconds, Frame, EndOfFrame, Until, While };

    std::uint64_t id = 0;
    Component* owner = nullptr;
    Ref<Component> ownerRef;
    Routine top;                   // owns the whole chain of frames
    std::coroutine_handle<> leaf;  // the innermost frame, resumed when the wait is over
    Wait wait = Wait::None;
    double resumeAt = 0;              // Seconds
    std::int64_t startFrame = 0;      // the frame the wait began in
    std::function<bool()> condition;  // Until, While
    bool running = false;             // inside resume() right now
    bool finished = false;
    bool stopRequested = false;
};

class RoutineScheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(Component& owner);
    static bool IsRunning(RoutineHandle handle);

    // The frame loop's routine step (every wait but the end-of-frame ones) and its end step.
    static void ResumeDue();
    static void ResumeEndOfFrame();

    static int count();
    // The engine context's teardown: every routine ends (its locals go) while the engine still
    // stands.
    static void WindDown();

    // Called by the waits from inside a routine.
    static void BeginWait(Routine::Handle frame, RoutineRecord::Wait wait, double seconds,
                          std::function<bool()> condition);

private:
    static void Finish(RoutineRecord& record);
    static void Resume(RoutineRecord& record);
};

}  // namespace engine

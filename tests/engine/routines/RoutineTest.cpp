/*
 * Checks when coroutines run, resume and end, measured in frames. Stepper's routines write each
 * step with the frame number, so an expected line such as "end@61" fixes both order and timing.
 * The driver starts at frame 0 and a Step moves it on by one frame of 1/60 second. Routines belong
 * to the component that starts them, and the later tests end them by stopping, deactivating,
 * destroying or throwing.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Objects.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Routines note the frame in which each step runs.
class Stepper : public Component {
public:
    Lines steps;

    void Note(const std::string& what) { steps.push_back(what + "@" + std::to_string(Time::frameCount())); }

    Routine Seconds(float s) {
        Note("begin");
        co_await WaitForSeconds(s);
        Note("end");
    }
    // Notes "frame" n times with a wait after each, so "done" comes n frames after the start.
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Note("frame");
            co_await WaitForFrame();
        }
        Note("done");
    }
    // The routine keeps the pointer and reads it again at each check, so the flag must outlive the
    // wait.
    Routine Until(const bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        Note("released");
    }
    Routine Inner() {
        Note("inner");
        co_await WaitForFrame();
        Note("inner-end");
    }
    // Awaits Inner twice in a row, which shows whether returning from a nested routine or entering
    // the next one costs a frame.
    Routine Outer() {
        Note("outer");
        co_await Inner();
        Note("outer-end");
        co_await Inner();
        Note("outer-done");
    }
    // Ends only from outside. The guard lives in the coroutine's frame, so its destructor reports
    // the moment that frame is destroyed. It writes through the caller's pointer, so a test has to
    // end the routine before its own locals go out of scope.
    Routine Forever(int* ticks, bool* destroyed) {
        struct Guard {
            bool* flag;
            ~Guard() { *flag = true; }
        } guard{destroyed};
        for (;;) {
            ++*ticks;
            co_await WaitForFrame();
        }
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame();
        Note("end-of-frame");
        co_await WaitForEndOfFrame();
        Note("end-of-next");
    }
    // Throws after a wait, so the exception arises inside a later Step and not in the
    // StartCoroutine call.
    Routine Throws() {
        co_await WaitForFrame();
        throw std::runtime_error("broken step");
    }
};

// Starts its waits from inside a frame, in its Update of frame 2.
class FrameStarter : public Stepper {
public:
    bool yes = true;
    void Update() override {
        // Update runs every frame; without this check three more routines would start each time.
        if (Time::frameCount() != 2) return;
        StartCoroutine(Frames(1));
        StartCoroutine(Seconds(0));
        StartCoroutine(Until(&yes));
    }
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        object = GameObject::Create("owner");
        stepper = object->AddComponent<Stepper>();
    }
    HeadlessDriver driver;
    GameObject* object = nullptr;
    Stepper* stepper = nullptr;
};

TEST_F(Routines, StartRunsSynchronouslyUpToTheFirstWait) {
    driver.Step();  // frame 1
    stepper->StartCoroutine(stepper->Seconds(1));
    EXPECT_EQ(stepper->steps, Lines{"begin@1"});
}

TEST_F(Routines, SecondsResumeInTheFirstFrameThatReachesTheirEnd) {
    driver.Step();  // time 1/60
    RoutineHandle h = stepper->StartCoroutine(stepper->Seconds(1));
    // This reaches frame 60 at time 60/60, but the wait began at 1/60, so 59/60 of a second has
    // passed and the routine must still wait.
    driver.Step(59);
    EXPECT_TRUE(h.IsRunning());
    driver.Step();  // frame 61: time 61/60, one second after the start
    EXPECT_EQ(stepper->steps, (Lines{"begin@1", "end@61"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, ZeroSecondsAndFramesWaitForTheNextFrame) {
    stepper->StartCoroutine(stepper->Seconds(0));
    stepper->StartCoroutine(stepper->Frames(2));
    driver.Step(3);
    // Within frame 1 the routines resume in the order they were started, so "end" precedes
    // "frame".
    EXPECT_EQ(stepper->steps, (Lines{"begin@0", "frame@0", "end@1", "frame@1", "done@2"}));
}

TEST_F(Routines, WaitsBegunInsideAFrameResumeInTheNextOne) {
    auto* starter = object->AddComponent<FrameStarter>();
    driver.Step(3);
    // None of the three waits may finish in frame 2, even though zero seconds have passed and the
    // condition already holds.
    EXPECT_EQ(starter->steps, (Lines{"frame@2", "begin@2", "done@3", "end@3", "released@3"}));
}

TEST_F(Routines, UntilIsCheckedEachFrameFromTheNextOne) {
    bool flag = true;  // already true: still waits for the next frame
    stepper->StartCoroutine(stepper->Until(&flag));
    EXPECT_TRUE(stepper->steps.empty());
    driver.Step();
    EXPECT_EQ(stepper->steps, Lines{"released@1"});

    flag = false;
    stepper->steps.clear();
    stepper->StartCoroutine(stepper->Until(&flag));
    // Frames 2 to 6 pass with the flag down, so the release below falls in frame 7.
    driver.Step(5);
    EXPECT_TRUE(stepper->steps.empty());
    flag = true;
    driver.Step();
    EXPECT_EQ(stepper->steps, Lines{"released@7"});
}

TEST_F(Routines, NestedRoutinesRunInlineAndResumeTheirCaller) {
    stepper->StartCoroutine(stepper->Outer());
    EXPECT_EQ(stepper->steps, (Lines{"outer@0", "inner@0"}));
    driver.Step(2);
    // Frame 1 carries four steps: the first Inner ends, Outer goes on, and the second Inner runs
    // up to its wait. Only the two waits cost a frame.
    EXPECT_EQ(stepper->steps,
              (Lines{"outer@0", "inner@0", "inner-end@1", "outer-end@1", "inner@1", "inner-end@2", "outer-done@2"}));
}

TEST_F(Routines, EndOfFrameResumesAfterTheTweensOfTheSameFrame) {
    stepper->StartCoroutine(stepper->EndOfFrame());
    driver.Step(2);
    // The second wait begins at the end of frame 1 and must not be met by that same moment; it
    // lasts until the end of frame 2.
    EXPECT_EQ(stepper->steps, (Lines{"end-of-frame@1", "end-of-next@2"}));
}

TEST_F(Routines, StopsWithItsObjectButNotWithItsComponent) {
    int ticks = 0;
    bool destroyed = false;
    stepper->StartCoroutine(stepper->Forever(&ticks, &destroyed));
    driver.Step(2);
    stepper->SetEnabled(false);  // disabling the component keeps it going
    driver.Step(2);
    // One tick at the start and one for each of the four frames; the two frames after the
    // disabling count as well.
    EXPECT_EQ(ticks, 5);
    object->SetActive(false);
    EXPECT_TRUE(destroyed);  // its frame (and locals) are gone at once
    object->SetActive(true);
    driver.Step(2);
    EXPECT_EQ(ticks, 5);  // a deactivated routine does not come back
}

TEST_F(Routines, StopCoroutineStopAllAndDestructionEndRoutines) {
    int ticksA = 0, ticksB = 0, ticksC = 0;
    bool goneA = false, goneB = false, goneC = false;
    RoutineHandle a = stepper->StartCoroutine(stepper->Forever(&ticksA, &goneA));
    stepper->StartCoroutine(stepper->Forever(&ticksB, &goneB));
    stepper->StopCoroutine(a);
    EXPECT_TRUE(goneA);
    EXPECT_FALSE(goneB);
    stepper->StopAllCoroutines();
    EXPECT_TRUE(goneB);

    stepper->StartCoroutine(stepper->Forever(&ticksC, &goneC));
    // Destroy takes effect at the end of a frame, so the routine ends during the Step below.
    Destroy(object);
    driver.Step();
    EXPECT_TRUE(goneC);
    stepper = nullptr;
}

TEST_F(Routines, StartingOnAnInactiveObjectLogsAndDoesNotRun) {
    object->SetActive(false);
    LogCapture log;
    RoutineHandle h = stepper->StartCoroutine(stepper->Frames(1));
    EXPECT_FALSE(h);
    // Calling Frames only creates the routine. Its body, with the first note, would run inside
    // StartCoroutine, which refused it.
    EXPECT_TRUE(stepper->steps.empty());
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Coroutine couldn't be started because the game object 'owner' is inactive!"});
}

TEST_F(Routines, ALambdaWithCapturesStaysAliveInsideTheRoutine) {
    std::string message = "captured";
    // Captures live in the lambda object, not in the coroutine's frame. The lambda itself is
    // passed so that the routine can keep it; calling it here and passing the result would destroy
    // the captures before the first resume.
    stepper->StartCoroutine([this, message]() -> Routine {
        co_await WaitForFrame();
        co_await WaitForFrame();
        stepper->Note(message);  // the lambda object is long gone from the caller's frame
    });
    message = "changed";
    driver.Step(2);
    EXPECT_EQ(stepper->steps, Lines{"captured@2"});
}

TEST_F(Routines, SharedWaitObjectsServeManyRoutines) {
    // One wait object serves both routines, so it can hold only the duration; the moment each wait
    // began has to be kept per routine.
    static const WaitForSeconds HALF_SECOND(0.5f);
    auto waiter = [this](std::string name) -> Routine {
        co_await HALF_SECOND;
        stepper->Note(name);
    };
    stepper->StartCoroutine([=] { return waiter("a"); });
    driver.Step(10);
    stepper->StartCoroutine([=] { return waiter("b"); });
    driver.Step(30);
    // Half a second is 30 frames: "a" starts in frame 0 and ends in 30, "b" starts in frame 10 and
    // ends in 40.
    EXPECT_EQ(stepper->steps, (Lines{"a@30", "b@40"}));
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithAnErrorLine) {
    LogCapture log;
    RoutineHandle h = stepper->StartCoroutine(stepper->Throws());
    driver.Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.HasPart("broken step"));
}

TEST_F(Routines, ARoutineThatDeactivatesItsOwnObjectRunsOnToItsNextWait) {
    stepper->StartCoroutine([this]() -> Routine {
        stepper->gameObject().SetActive(false);
        // The routine is still executing when its object goes inactive, so it cannot be torn down
        // under its own feet. It runs on to the next co_await and is not resumed after that.
        stepper->Note("after");
        co_await WaitForFrame();
        stepper->Note("never");
    });
    driver.Step(2);
    EXPECT_EQ(stepper->steps, Lines{"after@0"});
}

}  // namespace

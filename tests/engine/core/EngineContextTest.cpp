/*
 * Checks that a rebuilt engine context carries nothing over from the one before. The main test
 * fills one driver's world with a tween, a routine, input and a registered counter, lets it go,
 * and looks for leftovers under a second driver. The journal is a plain static outside the
 * context, so it can still tell afterwards what the hook saw.
 */
#include "engine/core/EngineContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Objects.h"
#include "engine/tweens/Tweens.h"

using namespace engine;

namespace {

int perGameCounter = 0;
// Registration ties the counter to the context: the 7 set in the test is back to 0 once the driver
// has gone.
ENGINE_CONTEXT_STATE(perGameCounter);

std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// At its destruction it still finds the tweens and routines of the context that is going.
class Witness : public Component {
public:
    void OnDestroy() override {
        Journal().push_back("destroyed, tweening " + std::to_string(Tweens::IsTweening(transform())));
        Tweens::Move(transform(), {1, 0, 0}, 1);  // made during the teardown: goes with it
    }
    Routine Forever() {
        while (true) co_await WaitForFrame();
    }
};

TEST(EngineContext, AResetTearsTheWorldDownWithItsHooksAndStartsEverythingAfresh) {
    Journal().clear();
    Tween kept;
    RoutineHandle keptRoutine;
    {
        HeadlessDriver driver;
        auto* witness = GameObject::Create("witness")->AddComponent<Witness>();
        kept = Tweens::MoveX(witness->transform(), 5, 10);
        keptRoutine = witness->StartCoroutine(witness->Forever());
        Screen::SetSize(300, 400);
        Input::Queue(InputEvent::KeyDown(Key::Space));
        perGameCounter = 7;
        // 30 frames are half a second of a 10 s tween, so it is still running when the teardown
        // comes.
        driver.Step(30);
        ASSERT_TRUE(kept.IsActive());
        ASSERT_TRUE(keptRoutine.IsRunning());
        ASSERT_TRUE(Input::GetKey(Key::Space));
    }
    // One line means the hook ran once, and the 1 is a true printed as a number.
    EXPECT_EQ(Journal(), std::vector<std::string>{"destroyed, tweening 1"});
    EXPECT_EQ(perGameCounter, 0);

    HeadlessDriver driver;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Screen::width(), 1080);
    // This also covers the tween that OnDestroy made during the teardown.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(FindGameObject("witness"), nullptr);
    driver.Step();
    EXPECT_FALSE(Input::GetKey(Key::Space));

    // Handles kept over the reset name nothing, even once the new context has made as many.
    auto* fresh = GameObject::Create("fresh")->AddComponent<Witness>();
    Tween newer = Tweens::MoveX(fresh->transform(), 5, 10);
    RoutineHandle newerRoutine = fresh->StartCoroutine(fresh->Forever());
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(kept.IsPlaying());
    EXPECT_FALSE(keptRoutine.IsRunning());
    // If a handle were only a slot number, these two calls could stop the new tween and routine,
    // which were made in the same order as the old ones.
    kept.Kill();
    fresh->StopCoroutine(keptRoutine);
    EXPECT_TRUE(newer.IsActive());
    EXPECT_TRUE(newerRoutine.IsRunning());
}

TEST(EngineContext, EachRebuildHasItsOwnGeneration) {
    const std::uint64_t before = EngineContext::Current().generation();
    EngineContext::Rebuild();
    // Compared with the earlier value because other tests may already have rebuilt the context.
    EXPECT_EQ(EngineContext::Current().generation(), before + 1);
}

}  // namespace

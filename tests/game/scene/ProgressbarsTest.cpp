/*
 * Checks that the image bar and the slider bar reach a target in the expected time, without
 * overshooting, and then hold it. Each case builds its bar in a new world and reaches it only
 * through the two closures of a Bar, so one loop serves both kinds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/game/GameTestWorld.h"
#include "game/scene/FillImageProgressbar.h"
#include "game/scene/FillSliderProgressbar.h"

namespace {

constexpr double FRAME = 1.0 / 60;

// The closures hold plain component pointers, so a Bar is used only within the world it was made
// in.
struct Bar {
    std::function<float()> value;
    std::function<void(float)> target;
};

// The day bar on its filled image, or the reward bar on its slider, starting at `from`.
Bar MakeBar(bool slider, float from) {
    engine::GameObject* object = engine::GameObject::CreateUI(slider ? "rewardBar" : "imgDay");
    if (slider) {
        auto* s = object->AddComponent<engine::Slider>();
        s->SetValue(from);
        auto* bar = object->AddComponent<FillSliderProgressbar>();
        return {[s] { return s->value; }, [bar](float t) { bar->fillTarget = t; }};
    }
    auto* image = object->AddComponent<engine::Image>();
    image->fillAmount = from;
    auto* bar = object->AddComponent<FillImageProgressbar>();
    return {[image] { return image->fillAmount; }, [bar](float t) { bar->fillTarget = t; }};
}

TEST(Progressbars, GlideToTheirTargetRisingSlowlyAndDroppingFaster) {
    struct Case {
        const char* name;
        bool slider;
        float from, to;
        double seconds;  // to get there
    };
    // The times are distance over speed: both bars rise 0.5 in 2.5 s, 0.2 a second; the day bar
    // drops 1/2 - 1/6 = 1/3 in 1/3 s, 1 a second, and the reward bar in 1/9 s, 3 a second.
    const Case cases[] = {
        {"day bar rises", false, 0.5f, 1.0f, 2.5},
        {"day bar drops five times faster", false, 0.5f, 1.0f / 6, 1.0 / 3},
        {"reward bar rises", true, 0.0f, 0.5f, 2.5},
        {"reward bar drops fifteen times faster", true, 0.5f, 1.0f / 6, 1.0 / 9},
    };
    for (const Case& c : cases) {
        GameTestWorld world;
        Bar bar = MakeBar(c.slider, c.from);
        bar.target(c.to);
        world.driver().Step();  // the bars pick up their image or slider as they start
        // With the step above this ends one frame short of the expected time; the three frames
        // further down carry it two past.
        world.driver().StepSeconds(c.seconds - 2 * FRAME);
        EXPECT_NE(bar.value(), c.to) << c.name;
        // Rising, the value must still be below the target; dropping, it must not be below.
        EXPECT_EQ(c.to > c.from, bar.value() < c.to) << c.name << ": never past the target";
        world.driver().StepSeconds(3 * FRAME);
        EXPECT_FLOAT_EQ(bar.value(), c.to) << c.name;
        world.driver().StepSeconds(1);
        EXPECT_FLOAT_EQ(bar.value(), c.to) << c.name << ": it stays";
    }
}

}  // namespace

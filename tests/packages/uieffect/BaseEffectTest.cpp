/*
 * Checks when an effect shows, waits and hides, apart from the look of any single animation. The
 * fixture creates an element with the wanted effect, then steps frames or switches the element off
 * and on to start another show. A counting effect records how often the hooks run, while a scale
 * effect makes the start of a show visible as a width above zero.
 */
#include "packages/uieffect/BaseEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tweens/Tweens.h"
#include "common/packages/UIScene.h"
#include "packages/uieffect/show/ScaleShowEffect.h"

namespace {

using Korvane::UIEffect::Effect::BaseEffect;
using Korvane::UIEffect::Effect::Show::ScaleShowEffect;

class CountingEffect : public BaseEffect {
public:
    int initCount = 0;
    int showCount = 0;

protected:
    void OnInitEffect() override { ++initCount; }
    // The empty tween means that there is nothing to animate, so the test counts calls alone.
    engine::Tween OnShowEffect() override {
        ++showCount;
        return {};
    }
};

class BaseEffectTest : public ::testing::Test {
protected:
    // Also stores the object in element, which SecondsUntilTheShowStarts reads, so call this
    // first.
    template <class Effect>
    Effect* Element() {
        element = engine::GameObject::CreateUI("element", scene.canvas);
        return element->AddComponent<Effect>();
    }
    // Seconds from now until the element's width starts growing.
    double SecondsUntilTheShowStarts() {
        const double from = engine::Time::timeAsDouble();
        // The width is zero while the show waits. The limit of 2 leaves room for the longest delay
        // used here, 0.7 s.
        scene.driver.RunUntil([this] { return element->transform().localScale().x > 0; }, 2);
        const double seconds = engine::Time::timeAsDouble() - from;
        // Finishes the show at once, so the next one does not begin in the middle of a running
        // tween.
        engine::Tweens::CompleteAll();
        return seconds;
    }

    packages_testing::UIScene scene;
    engine::GameObject* element = nullptr;
};

TEST_F(BaseEffectTest, ShowsOnceAtTheFirstFrameAndAgainAtEachEnablingWithOneInitialisation) {
    auto* effect = Element<CountingEffect>();
    EXPECT_FALSE(effect->IsShow());
    // Three frames give one show, so later frames do not repeat it.
    scene.driver.Step(3);
    EXPECT_EQ(effect->showCount, 1);
    EXPECT_TRUE(effect->IsShow());
    element->SetActive(false);
    EXPECT_FALSE(effect->IsShow());
    element->SetActive(true);
    scene.driver.Step();
    EXPECT_EQ(effect->showCount, 2);
    EXPECT_EQ(effect->initCount, 1);
}

TEST_F(BaseEffectTest, TheShowWaitsItsDelayAndARandomExtraOfATenthToHalfASecond) {
    constexpr double FRAME = 1.0 / 60;
    auto* effect = Element<ScaleShowEffect>();
    effect->_delay = 0.2f;
    scene.driver.Step();  // the first show, at the first frame
    element->SetActive(false);
    element->SetActive(true);
    EXPECT_NEAR(SecondsUntilTheShowStarts(), 0.2, FRAME + 1e-6);

    effect->_randomDelay = true;
    // A fixed seed makes the thirty draws repeatable, so the check of their spread cannot fail by
    // chance.
    engine::Random::Seed(11);
    std::vector<double> starts;
    for (int show = 0; show < 30; ++show) {
        element->SetActive(false);
        element->SetActive(true);
        starts.push_back(SecondsUntilTheShowStarts());
    }
    const auto [earliest, latest] = std::minmax_element(starts.begin(), starts.end());
    // The fixed 0.2 s plus 0.1 to 0.5 s gives 0.3 to 0.7 s. The upper bound allows one more frame,
    // since growth is noticed at a frame.
    EXPECT_GE(*earliest, 0.3 - 1e-6);
    EXPECT_LE(*latest, 0.7 + FRAME + 1e-6);
    EXPECT_GT(*latest - *earliest, 0.2);  // drawn anew for each show
}

TEST_F(BaseEffectTest, AnInstantHideDeactivatesAtOnceWithoutATween) {
    auto* effect = Element<ScaleShowEffect>();
    scene.driver.StepSeconds(1);
    effect->HideEffect(true);
    EXPECT_FALSE(element->activeSelf());
    EXPECT_FALSE(effect->IsShow());
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(BaseEffectTest, ACustomHideOnlyRunsTheTween) {
    auto* effect = Element<ScaleShowEffect>();
    scene.driver.StepSeconds(1);
    engine::Tween hide = effect->CustomHideEffect();
    scene.driver.StepSeconds(0.5);
    EXPECT_TRUE(hide.IsComplete());
    EXPECT_EQ(element->transform().localScale().x, 0);
    // Unlike HideEffect, the custom hide leaves the element active and the effect still counted as
    // shown, even at zero size.
    EXPECT_TRUE(element->activeSelf());
    EXPECT_TRUE(effect->IsShow());
}

}  // namespace

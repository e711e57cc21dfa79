/*
 * Compares the animated value of each show effect with its easing curve at chosen frames, for the
 * show and the hide. A parameterised test runs the same steps for scale, both fades and movement,
 * and each case supplies the setup, the reader and the end values. Separate tests cover what one
 * value cannot tell: the depth axis, competing tweens and the hidden position for each direction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "common/packages/UIScene.h"
#include "packages/uieffect/show/FadeShowCanvasGroupEffect.h"
#include "packages/uieffect/show/FadeShowEffect.h"
#include "packages/uieffect/show/MoveShowEffect.h"
#include "packages/uieffect/show/ScaleShowEffect.h"

namespace {

using namespace Korvane::UIEffect::Effect;
using namespace Korvane::UIEffect::Effect::Show;
using Direction = MoveShowEffect::DirectionMove;

constexpr float FRAME = 1.0f / 60;

struct EffectCase {
    std::string name;
    // Gives the element its resting look and its effect.
    std::function<BaseEffect*(engine::GameObject&)> setUp;
    // The animated value.
    std::function<float(const engine::GameObject&)> read;
    // The hide starts from showTo. hideTo is separate from showFrom because a hide need not end
    // where the show began: the canvas group starts at 0 but hides to 0.5.
    float showFrom, showTo, hideTo;
};

std::string CaseName(const ::testing::TestParamInfo<EffectCase>& info) { return info.param.name; }

class ShowEffects : public ::testing::TestWithParam<EffectCase> {
protected:
    // The tolerance grows with the value: about 0.002 for an alpha of 0.8 and 0.641 for a position
    // of -640.
    void ExpectAt(float expected) const {
        EXPECT_NEAR(GetParam().read(*element), expected, 1e-3f * (1 + std::abs(expected)));
    }

    packages_testing::UIScene scene;
    engine::GameObject* element = engine::GameObject::CreateUI("element", scene.canvas);
};

TEST_P(ShowEffects, ShowInHalfASecondWithOutBackAndHideInAQuarterWithInBackBeforeDeactivating) {
    const EffectCase& c = GetParam();
    BaseEffect* effect = c.setUp(*element);
    // Has to come after setUp, whose look becomes the end of the show, and before the first frame,
    // which starts moving the value.
    effect->CaptureRestingState();
    scene.driver.Step();  // the first frame starts the show
    // The frame that starts the show already advances it, by 1/30 of its half second.
    ExpectAt(c.showFrom + (c.showTo - c.showFrom) * engine::Evaluate(engine::Ease::OutBack, FRAME / 0.5f));
    scene.driver.Step(8);
    // One frame and eight more make 9 of 30, a progress of 0.3.
    ExpectAt(c.showFrom + (c.showTo - c.showFrom) * engine::Evaluate(engine::Ease::OutBack, 9 * FRAME / 0.5f));
    scene.driver.StepSeconds(0.5);
    ExpectAt(c.showTo);

    effect->HideEffect();
    EXPECT_FALSE(effect->IsShow());
    scene.driver.Step(6);
    // Six frames of the hide's fifteen give a progress of 0.4.
    ExpectAt(c.showTo + (c.hideTo - c.showTo) * engine::Evaluate(engine::Ease::InBack, 6 * FRAME / 0.25f));
    EXPECT_TRUE(element->activeSelf());
    // Six and nine frames make exactly 0.25 s, so the final value and the deactivation must both
    // arrive by that frame.
    scene.driver.Step(9);
    ExpectAt(c.hideTo);
    EXPECT_FALSE(element->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    EachEffect, ShowEffects,
    ::testing::Values(
        EffectCase{"ScaleGrowsFromNothing",
                   [](engine::GameObject& o) -> BaseEffect* {
                       // Rests at 1.5 instead of 1, so a show that grew to a fixed size of 1 would
                       // fail.
                       o.transform().SetLocalScale({1.5f, 1.5f, 1});
                       return o.AddComponent<ScaleShowEffect>();
                   },
                   [](const engine::GameObject& o) { return o.transform().localScale().y; }, 0, 1.5f, 0},
        EffectCase{"CanvasGroupFadesInAndHidesToHalf",
                   [](engine::GameObject& o) -> BaseEffect* {
                       o.AddComponent<engine::CanvasGroup>()->alpha = 0.8f;
                       return o.AddComponent<FadeShowCanvasGroupEffect>();
                   },
                   [](const engine::GameObject& o) { return o.GetComponent<engine::CanvasGroup>()->alpha; }, 0, 0.8f,
                   0.5f},
        EffectCase{"GraphicFadesInAndOut",
                   [](engine::GameObject& o) -> BaseEffect* {
                       o.AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.4f, 0.6f, 0.6f);
                       return o.AddComponent<FadeShowEffect>();
                   },
                   [](const engine::GameObject& o) { return o.GetComponent<engine::Image>()->color.a; }, 0, 0.6f, 0},
        EffectCase{"MoveComesUpFromBelow",
                   [](engine::GameObject& o) -> BaseEffect* {
                       auto* move = o.AddComponent<MoveShowEffect>();
                       // Set before the capture, which derives the hidden position from the
                       // direction.
                       move->_moveType = Direction::Up;
                       return move;
                   },
                   [](const engine::GameObject& o) { return o.rectTransform()->anchoredPosition().y; }, -640, 0, -640}),
    CaseName);

TEST(ScaleShowEffect, GrowsOnlyWidthAndHeightAndShrinksEveryAxis) {
    packages_testing::UIScene scene;
    engine::GameObject* element = engine::GameObject::CreateUI("element", scene.canvas);
    auto* effect = element->AddComponent<ScaleShowEffect>();
    scene.driver.Step();
    // Width and height start from zero, but the depth is left at 1; the hide below takes it to
    // zero as well.
    EXPECT_EQ(element->transform().localScale().z, 1);
    scene.driver.StepSeconds(1);
    effect->HideEffect();
    scene.driver.StepSeconds(0.5);
    EXPECT_EQ(element->transform().localScale(), (engine::Vector3{0, 0, 0}));
}

TEST(FadeShowEffect, StopsOtherTweensOfItsGraphicBeforeEachShow) {
    packages_testing::UIScene scene;
    engine::GameObject* element = engine::GameObject::CreateUI("element", scene.canvas);
    auto* image = element->AddComponent<engine::Image>();
    auto* effect = element->AddComponent<FadeShowEffect>();
    // Lasts 10 s, so it is still running when the show starts.
    engine::Tween tint = engine::Tweens::Tint(*image, engine::Color::Black(), 10);
    effect->ShowEffect();
    EXPECT_FALSE(tint.IsActive());
    // Neither active nor complete means that the tint was stopped midway. Had it been run to its
    // end, the image would have turned black.
    EXPECT_FALSE(tint.IsComplete());
    EXPECT_EQ(image->color, engine::Color::White().WithAlpha(0));  // the colour is kept
}

TEST(MoveShowEffect, TheCaptureHidesTheElementOffsetAgainstItsDirection) {
    struct Case {
        Direction direction;
        engine::Vector2 hidden;
    };
    // The element rests at (10, 20) with an offset of 100. Moving left means coming from the
    // right, so x is 10 + 100 = 110; moving up means coming from below, so y is 20 - 100 = -80.
    const Case cases[] = {{Direction::Left, {110, 20}},
                          {Direction::Right, {-90, 20}},
                          {Direction::Up, {10, -80}},
                          {Direction::Down, {10, 120}}};
    packages_testing::UIScene scene;
    for (const Case& c : cases) {
        engine::GameObject* element = engine::GameObject::CreateUI("element", scene.canvas);
        element->rectTransform()->SetAnchoredPosition({10, 20});
        auto* move = element->AddComponent<MoveShowEffect>();
        move->_moveType = c.direction;
        move->offset = 100;
        move->CaptureRestingState();
        EXPECT_EQ(move->_showPosition, (engine::Vector2{10, 20}));
        EXPECT_EQ(move->_hidePosition, c.hidden) << engine::EnumToName(c.direction);
    }
}

}  // namespace

/*
 * Runs tweens under a headless driver and checks values, callbacks and handles at exact frame
 * counts. Step moves time on by one frame or by the given number, so 30 steps stand for half a
 * second. A tween runs on without its handle being kept; tests keep one only to pause it or ask
 * for its state.
 */
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Objects.h"
#include "engine/scene/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class Tweening : public ::testing::Test {
protected:
    void SetUp() override {
        object = GameObject::Create("target");
        t = &object->transform();
    }
    HeadlessDriver driver;  // 60 frames per second
    // Neither pointer owns anything. Both lead to the same object and must not be used once it is
    // destroyed.
    GameObject* object = nullptr;
    Transform* t = nullptr;
};

TEST_F(Tweening, LinearMoveReachesItsEndAfterItsDurationAndCompletesOnce) {
    int completions = 0;
    Tween tween = Tweens::Move(*t, {6, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    driver.Step(30);
    EXPECT_NEAR(t->position().x, 3, 1e-4f);
    // Makes 59 of the 60 frames, so the tween must still be active; the next one ends it.
    driver.Step(29);
    EXPECT_TRUE(tween.IsActive());
    driver.Step();
    EXPECT_FLOAT_EQ(t->position().x, 6);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive());
    driver.Step(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, DefaultEaseIsOutQuadAndStartIsTakenWhenTheTweenStarts) {
    Tweens::MoveX(*t, 4, 1).SetDelay(0.5f);
    t->SetPosition({2, 7, 0});  // after the tween was made, before it starts
    driver.Step(30);
    EXPECT_FLOAT_EQ(t->position().x, 2);
    driver.Step(30);  // half way: OutQuad(0.5) = 0.75
    // From 2 there are 2 units left to 4, and 0.75 of them gives 3.5. A start taken when the tween
    // was made would have been 0 and given 3.
    EXPECT_NEAR(t->position().x, 2 + 2 * 0.75f, 1e-3f);
    EXPECT_FLOAT_EQ(t->position().y, 7);  // other axes untouched
}

TEST_F(Tweening, ZeroDurationJumpsToTheEnd) {
    bool done = false;
    Tweens::Scale(*t, 3, 0).OnComplete([&] { done = true; });
    driver.Step();
    EXPECT_FLOAT_EQ(t->localScale().x, 3);
    EXPECT_TRUE(done);
}

TEST_F(Tweening, OutBackOvershootsTheTargetAndInBackDipsBelowTheStart) {
    float highest = 0;
    // The extremes are gathered on each update, because they lie in the middle of the run and the
    // position at the end no longer shows them.
    Tweens::MoveX(*t, 1, 1).SetEase(Ease::OutBack).OnUpdate([&] { highest = std::max(highest, t->position().x); });
    GameObject* other = GameObject::Create("other");
    float lowest = 0;
    Tweens::MoveX(other->transform(), 1, 1).SetEase(Ease::InBack).OnUpdate([&] {
        lowest = std::min(lowest, other->transform().position().x);
    });
    driver.Step(60);
    EXPECT_GT(highest, 1.09f);
    EXPECT_LT(lowest, -0.09f);
    EXPECT_FLOAT_EQ(t->position().x, 1);
}

TEST_F(Tweening, YoyoLoopsGoBackAndForthAndEndlessLoopsNeverComplete) {
    int steps = 0;
    // A cycle lasts 30 frames, and each one counts as a step, the last included.
    Tweens::MoveX(*t, 1, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    driver.Step(30);
    EXPECT_NEAR(t->position().x, 1, 1e-4f);
    driver.Step(15);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-3f);  // coming back
    driver.Step(15);
    EXPECT_NEAR(t->position().x, 0, 1e-4f);
    driver.Step(30);
    EXPECT_NEAR(t->position().x, 1, 1e-4f);  // three cycles end at the far side
    EXPECT_EQ(steps, 3);

    bool completed = false;
    // A loop count of -1 means no end: the 600 frames below are 10 s, or about a hundred cycles.
    Tween forever = Tweens::Value(0, 1, 0.1f, [](float) {}).SetLoops(-1).OnComplete([&] { completed = true; });
    driver.Step(600);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(Tweening, ValueTweensFeedTheirCallbackAndIntTweensRound) {
    std::vector<int> seen;
    // 0.05 s is three frames, so each moves the value on by 1. The start value 0 is not reported.
    Tweens::ValueInt(0, 3, 0.05f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    driver.Step(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(Tweening, KillByTargetStopsWithOrWithoutCompleting) {
    int completions = 0;
    Tweens::Move(*t, {1, 1, 0}, 1).OnComplete([&] { ++completions; });
    Tweens::Scale(*t, 2, 1).OnComplete([&] { ++completions; });
    driver.Step(10);
    // Kill returns how many tweens it ended, here the move and the scale, and runs no completion.
    // Complete, further down, moves its tween to the end and runs the callback at once, with no
    // frame between.
    EXPECT_EQ(Tweens::Kill(*t), 2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Tweens::IsTweening(*t));

    Tweens::Move(*t, {5, 5, 0}, 1).OnComplete([&] { ++completions; });
    EXPECT_EQ(Tweens::Complete(*t), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(t->position().x, 5);
}

TEST_F(Tweening, PauseHoldsATweenWhereItIs) {
    Tween tween = Tweens::MoveX(*t, 1, 1).SetEase(Ease::Linear);
    driver.Step(30);
    tween.Pause();
    // Long enough to finish the move twice over if the pause did not hold it.
    driver.Step(60);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-4f);
    tween.Play();
    driver.Step(30);
    EXPECT_FLOAT_EQ(t->position().x, 1);
}

TEST_F(Tweening, ATweenHoldsStillWhileItsTargetsObjectIsInactiveAndGoesOnAfter) {
    GameObject* parent = GameObject::Create("parent");
    object->transform().SetParent(&parent->transform());
    Tween bound = Tweens::MoveX(*t, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    // Opts out of the hold, so it keeps moving the same transform while the parent is inactive.
    // The value tween below has no target object that could hold it.
    Tween free = Tweens::MoveY(*t, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetBoundToActivity(false);
    Tween untargeted = Tweens::Value(0, 1, 1, [](float) {}).SetDelay(0.5f);
    driver.Step(15);  // a quarter second of the delay
    parent->SetActive(false);
    // 2 s is more than the 1.25 s that the two tweens not held still need: 0.25 s of delay and 1 s
    // of run.
    driver.Step(120);
    EXPECT_FALSE(bound.IsPlaying());
    EXPECT_TRUE(bound.IsActive());
    EXPECT_FALSE(untargeted.IsActive());
    EXPECT_FLOAT_EQ(t->position().y, 1);
    parent->SetActive(true);
    driver.Step(15);  // the rest of the delay
    // The delay was held too. 15 frames before and 15 after make up its 0.5 s, so the move is only
    // about to begin.
    EXPECT_NEAR(t->position().x, 0, 1e-4f);
    driver.Step(30);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-4f);
    EXPECT_TRUE(bound.IsPlaying());
    driver.Step(30);
    EXPECT_TRUE(bound.IsComplete());
    EXPECT_FALSE(free.IsActive());
}

TEST_F(Tweening, ADestroyedTargetEndsTheTweenWithoutItsCompletion) {
    bool completed = false;
    Tween tween = Tweens::Move(*t, {1, 0, 0}, 1).OnComplete([&] { completed = true; });
    driver.Step(10);
    Destroy(object);
    driver.Step(100);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
    // A tween that lost its target is neither active nor complete, which tells it apart from one
    // that finished.
    EXPECT_FALSE(tween.IsComplete());
}

TEST_F(Tweening, FadesAndTintsWorkOnEachKindOfGraphic) {
    auto* group = object->AddComponent<CanvasGroup>();
    auto* sprite = object->AddComponent<SpriteRenderer>();
    GameObject* ui = GameObject::CreateUI("ui");
    auto* image = ui->AddComponent<Image>();
    image->color = Color(1, 0, 0, 1);
    // The type of the target picks the overload: a group fades by its own alpha, a sprite by the
    // alpha of its colour, and a tint moves all four channels.
    Tweens::Fade(*group, 0, 0.5f);
    Tweens::Fade(*sprite, 0.25f, 0.5f);
    Tweens::Tint(*image, Color(0, 0, 1, 0.5f), 0.5f);
    Tweens::AnchorPosY(*ui->rectTransform(), -300, 0.5f);
    driver.Step(30);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
    EXPECT_FLOAT_EQ(sprite->color.r, 1);  // a fade keeps the colour
    EXPECT_EQ(image->color, Color(0, 0, 1, 0.5f));
    EXPECT_FLOAT_EQ(ui->rectTransform()->anchoredPosition().y, -300);
}

TEST_F(Tweening, TweensMadeInACompletionStartWithTheNextFrame) {
    // Two 0.1 s steps chained by completion take 0.2 s, not one frame less.
    Tweens::ScaleX(*t, 2, 0.1f).OnComplete([this] { Tweens::ScaleX(*t, 3, 0.1f); });
    // The first tween takes frames 1 to 6 and the second, made in frame 6, takes 7 to 12, so at 11
    // the scale is still short of 3.
    driver.Step(11);
    EXPECT_LT(t->localScale().x, 3);
    driver.Step();
    EXPECT_FLOAT_EQ(t->localScale().x, 3);
}

TEST_F(Tweening, ARoutineCanWaitForATweenToFinish) {
    struct Waiter : Component {
        bool landed = false;
        Routine Fall() {
            co_await Tweens::MoveY(transform(), -7, 1.4f).SetEase(Ease::InCubic).WaitForCompletion();
            // An exact comparison, so the tween has to land on its end value itself, without
            // rounding left over from the frames before.
            landed = transform().position().y == -7;
        }
    };
    auto* waiter = object->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Fall());
    driver.Step(84);  // 1.4 s: the tween ends in this frame, the routine sees it in the next
    EXPECT_FALSE(waiter->landed);
    driver.Step();
    EXPECT_TRUE(waiter->landed);
}

TEST_F(Tweening, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    // 0.5 s is 30 frames, so the call is not due after 29.
    driver.Step(29);
    EXPECT_EQ(calls, 0);
    driver.Step();
    EXPECT_EQ(calls, 1);
    driver.Step(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, RelativeAndIncrementalTweensAddToTheStart) {
    t->SetPosition({1, 0, 0});
    // Relative makes 2 a distance and not a place, and Incremental starts the second loop where
    // the first ended.
    Tweens::MoveX(*t, 2, 0.5f).SetRelative().SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
    driver.Step(60);
    EXPECT_FLOAT_EQ(t->position().x, 5);  // 1 + 2, then + 2 again
}

}  // namespace

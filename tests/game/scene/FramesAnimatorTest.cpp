/*
 * Drives a sprite-sheet animator through simulated time and checks what it does when its frames
 * run out, when it loops and when it is switched on again. Each test has Make build a holder with
 * an animated child, advances the world's driver, then reads the sprite shown, the frame counter
 * or the active flags. Make overwrites the fixture's `holder` and `sprite`, so after a second call
 * they refer to the newer objects.
 */
#include "game/scene/FramesAnimator.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/game/GameTestWorld.h"

namespace {

using End = FramesAnimator::EndOfAnimation;
using engine::GameObject;

class FramesAnimatorTest : public ::testing::Test {
protected:
    // An animator of `frames` frames on a child of "holder", woken with its end action.
    FramesAnimator& Make(End end, int frames = 3) {
        holder = GameObject::Create("holder");
        GameObject* object = GameObject::Create("anim", holder);
        // The object sleeps while its components are filled in; activated earlier, the animator
        // would wake without its sheet and end action.
        object->SetActive(false);
        sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = engine::MakeSprite("still", {10, 10});
        FramesAnimator* animator = object->AddComponent<FramesAnimator>();
        for (int i = 0; i < frames; ++i)
            animator->spritesheet.push_back(engine::MakeSprite("f" + std::to_string(i), {10, 10}));
        animator->endOfAnimation = end;
        object->SetActive(true);
        return *animator;
    }

    GameTestWorld world;
    // A Ref, since the DestroyParent case takes the holder away and the test then asks the Ref
    // whether it is still there.
    engine::Ref<GameObject> holder;
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(FramesAnimatorTest, AfterTheLastFrameTheEndActionIsCarriedOut) {
    struct Case {
        End end;
        bool holderAlive, holderActive, objectActive, animatorEnabled;
    };
    // Columns stop mattering once their object is gone: after DestroyParent only holderAlive is
    // read, after Destroy only the two holder values.
    const Case cases[] = {
        {End::SetActiveFalse, true, true, false, true},       {End::Destroy, true, true, false, true},
        {End::SetActiveFalseParent, true, false, true, true}, {End::DestroyParent, false, false, false, false},
        {End::DisableAnimation, true, true, true, false},
    };
    for (const Case& c : cases) {
        FramesAnimator& animator = Make(c.end);
        engine::Ref<GameObject> object = animator.gameObject();
        engine::Ref<FramesAnimator> alive = animator;
        world.driver().StepSeconds(1);  // at most three frames of 0.2 s and the start delay
        EXPECT_EQ(static_cast<bool>(holder), c.holderAlive) << static_cast<int>(c.end);
        if (!holder) continue;
        EXPECT_EQ(holder->activeSelf(), c.holderActive) << static_cast<int>(c.end);
        if (c.end == End::Destroy) {
            EXPECT_FALSE(object) << "destroyed";
            continue;
        }
        EXPECT_EQ(object->activeSelf(), c.objectActive) << static_cast<int>(c.end);
        EXPECT_EQ(alive->enabled(), c.animatorEnabled) << static_cast<int>(c.end);
        EXPECT_EQ(alive->frameshow, 3) << "no frame past the last is drawn";
    }
}

TEST_F(FramesAnimatorTest, DoNothingLoopsThroughTheSheetInOrder) {
    FramesAnimator& animator = Make(End::DoNothing);
    std::vector<std::string> shown;
    // 180 steps make three seconds, room for about 15 frames of 0.2 s less the start delay; ten
    // are asked for below.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        world.driver().Step();
        if (sprite->sprite->name != "still" && (shown.empty() || shown.back() != sprite->sprite->name))
            shown.push_back(sprite->sprite->name);
    }
    ASSERT_GE(shown.size(), 10u);  // about one frame every 0.2 s
    for (std::size_t i = 1; i < shown.size(); ++i) {
        // The digit ending the name is the frame's index, so f2 must be followed by (2 + 1) % 3 =
        // 0.
        const int before = shown[i - 1].back() - '0', now = shown[i].back() - '0';
        EXPECT_EQ(now, (before + 1) % 3);
    }
    EXPECT_TRUE(animator.gameObject().activeSelf());
}

TEST_F(FramesAnimatorTest, ReenablingPlaysOnceMoreFromTheFirstFrameAndAnEmptySheetDrawsNothing) {
    FramesAnimator& animator = Make(End::SetActiveFalse);
    world.driver().StepSeconds(1);
    ASSERT_FALSE(animator.gameObject().activeSelf());
    animator.gameObject().SetActive(true);
    EXPECT_EQ(animator.frameshow, 0);
    // f0 shows until 0.2 s and f1 until 0.4 s, so 0.3 s falls within f1; the 0.5 s after it pass
    // the sheet's end at 0.6 s.
    world.driver().StepSeconds(0.3);
    EXPECT_EQ(sprite->sprite->name, "f1");  // no start delay the second time
    world.driver().StepSeconds(0.5);
    EXPECT_FALSE(animator.gameObject().activeSelf());

    // With no frames the end action does not come either: the object is still active after two
    // seconds.
    FramesAnimator& empty = Make(End::SetActiveFalse, 0);
    world.driver().StepSeconds(2);
    EXPECT_EQ(sprite->sprite->name, "still");
    EXPECT_TRUE(empty.gameObject().activeSelf());
}

}  // namespace

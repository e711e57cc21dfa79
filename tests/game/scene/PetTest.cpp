/*
 * Checks how far, which way and how often a pet walks. The fixture puts `nextMove` far in the
 * future so that a test triggers each step itself through Move and then lets the walk play out;
 * the timing test sets it back to 0 to hand control to the frame update.
 */
#include "game/scene/Pet.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "common/game/GameTestWorld.h"

namespace {

class PetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* object = engine::GameObject::Create("pet");
        sprite = object->AddComponent<engine::SpriteRenderer>();
        pet = object->AddComponent<Pet>();
        pet->nextMove = 1e9f;  // only the moves a test asks for
    }

    // Where one step from `x` ends, after its one-second walk.
    float StepFrom(float x) {
        pet->transform().SetPosition({x, -2.25f, 0});
        pet->Move();
        world.driver().StepSeconds(1);
        return pet->transform().position().x;
    }

    GameTestWorld world;
    engine::SpriteRenderer* sprite = nullptr;
    Pet* pet = nullptr;
};

TEST_F(PetTest, PastAnEndItTurnsBackAndInBetweenItGoesEitherWay) {
    struct Case {
        float x;
        int minRight, maxRight;  // of 200 steps
    };
    // A fair choice at 0 gives about 100 right steps of 200 with a standard deviation near 7, so
    // 70 to 130 leaves over four deviations.
    const Case cases[] = {{-2.0f, 200, 200}, {1.0f, 0, 0}, {0.0f, 70, 130}};
    for (const Case& c : cases) {
        int right = 0;
        // The same seed for each case keeps the counts repeatable.
        engine::Random::Seed(7);
        for (int i = 0; i < 200; ++i) {
            const float moved = StepFrom(c.x) - c.x;
            EXPECT_GE(std::abs(moved), 0.5f - 1e-4f);
            EXPECT_LE(std::abs(moved), 1.5f + 1e-4f);
            EXPECT_EQ(sprite->flipX, moved > 0);  // the picture faces left
            right += moved > 0;
        }
        EXPECT_GE(right, c.minRight) << c.x;
        EXPECT_LE(right, c.maxRight) << c.x;
        EXPECT_FLOAT_EQ(pet->transform().position().y, -2.25f);
    }
}

TEST_F(PetTest, MovesOnTheFirstFrameThenEveryTwoToFourSeconds) {
    pet->nextMove = 0;
    pet->transform().SetPosition({0, 0, 0});
    world.driver().Step();
    const float first = pet->nextMove;
    EXPECT_GE(first, engine::Time::time() + 2);
    EXPECT_LE(first, engine::Time::time() + 4);
    world.driver().StepSeconds(1);
    EXPECT_NE(pet->transform().position().x, 0);
    EXPECT_EQ(pet->nextMove, first);
    // A changed `nextMove` marks the second move; the longest wait is 4 s, so the limit of 5 s is
    // enough.
    world.driver().RunUntil([&] { return pet->nextMove != first; }, 5);
    // The move comes on the first frame later than the planned time, hence at most one frame of
    // 1/60 s late.
    EXPECT_GT(engine::Time::time(), first);
    EXPECT_LE(engine::Time::time(), first + 1.0f / 60 + 1e-4f);
}

}  // namespace

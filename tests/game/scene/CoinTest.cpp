/*
 * Watches a coin's drop from outside, through its position, rotation and sprite over stepped
 * frames. Fall takes the place where the coin stands as its ground, lifts it seven units above
 * that and lets it drop, bounce and come to rest there. With reduced motion it stays on the ground
 * and is only tilted. Because the ground is measured anew on each call, a second call gives a
 * different result at rest than in mid-air.
 */
#include "game/scene/Coin.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "common/game/GameTestWorld.h"

namespace {

constexpr float GROUND = -2.25f;
constexpr double FRAME = 1.0 / 60;

TEST(Coin, DropsSevenUnitsThenBouncesTwiceAndRestsAfterAbout2275Seconds) {
    GameTestWorld world;
    engine::GameObject* object = engine::GameObject::Create("coin");
    object->transform().SetPosition({-2.35f, GROUND, 0});
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    // Switched off first, so that the check after Fall proves that Fall itself shows the coin.
    sprite->SetEnabled(false);
    Coin* coin = object->AddComponent<Coin>();
    world.driver().Step();

    coin->Fall();
    EXPECT_TRUE(sprite->enabled());
    EXPECT_FLOAT_EQ(object->transform().position().y, GROUND + 7);
    EXPECT_LE(std::abs(object->transform().rotation()), 45.0f);
    const double start = engine::Time::timeAsDouble();

    // Heights of the rises (local highest points) and the moment it comes to rest.
    std::vector<float> peaks;
    float last = object->transform().position().y;
    bool rising = false;
    double restedAt = -1;
    while (engine::Time::timeAsDouble() - start < 3) {
        world.driver().Step();
        const float y = object->transform().position().y;
        if (y > last) rising = true;
        // A peak is noticed one frame late, so the previous height is the one stored. The first
        // drop adds none, because rising is still false then.
        if (y < last && rising) {
            peaks.push_back(last - GROUND);
            rising = false;
        }
        const double elapsed = engine::Time::timeAsDouble() - start;
        // The bound of 2.1 seconds keeps a touch of the ground between bounces from being taken
        // for the rest.
        if (restedAt < 0 && elapsed > 2.1 && y == GROUND) restedAt = elapsed;
        if (elapsed <= 1.4 - FRAME) {
            EXPECT_GT(y, GROUND);  // still on its first drop
        }
        last = y;
    }
    ASSERT_EQ(peaks.size(), 2u);
    // Each rise reaches a quarter of the height before it: 7 / 4 = 1.75, then 1.75 / 4 = 0.4375.
    EXPECT_NEAR(peaks[0], 1.75f, 1e-3);
    EXPECT_NEAR(peaks[1], 0.4375f, 1e-3);
    EXPECT_NEAR(restedAt, 2.275, 4 * FRAME);
    EXPECT_FLOAT_EQ(object->transform().position().x, -2.35f);
}

TEST(Coin, ADropCalledAgainStartsOverFromTheTop) {
    GameTestWorld world;
    engine::GameObject* object = engine::GameObject::Create("coin");
    object->AddComponent<engine::SpriteRenderer>();
    Coin* coin = object->AddComponent<Coin>();
    coin->Fall();
    world.driver().StepSeconds(3);
    ASSERT_FLOAT_EQ(object->transform().position().y, 0);
    coin->Fall();
    world.driver().StepSeconds(0.5);
    coin->Fall();  // mid-air: the ground is where it stands now, as each run measures it
    // Fall has already lifted the coin when this is read, so taking off the 7 gives back the
    // height at which it was called.
    const float ground = object->transform().position().y - 7;
    world.driver().StepSeconds(3);
    EXPECT_FLOAT_EQ(object->transform().position().y, ground);
}

TEST(Coin, WithReducedMotionRestsWhereItLandsAtOnce) {
    GameTestWorld world;
    engine::Preferences::SetInt("reducedMotion", 1);
    engine::GameObject* object = engine::GameObject::Create("coin");
    object->transform().SetPosition({-2.35f, GROUND, 0});
    Coin* coin = object->AddComponent<Coin>();
    world.driver().Step();
    coin->Fall();
    EXPECT_FLOAT_EQ(object->transform().position().y, GROUND);
    EXPECT_LE(std::abs(object->transform().rotation()), 45.0f);  // tilted as a falling coin lands
    world.driver().StepSeconds(0.5);
    EXPECT_FLOAT_EQ(object->transform().position().y, GROUND);
}

}  // namespace

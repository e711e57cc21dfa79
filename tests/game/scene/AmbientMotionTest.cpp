/*
 * Checks the small movements that keep the scene alive, and a few components that follow or order
 * things. Most tests build a single component on a new object at a chosen place, step the driver,
 * and compare position, rotation or scale with what the speed and the time give. Where a component
 * picks its own speed or remembers its starting place, the expected value is derived from that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "common/game/GameTestWorld.h"
#include "game/scene/Boat.h"
#include "game/scene/Cloud.h"
#include "game/scene/DCamera.h"
#include "game/scene/EffectBubble.h"
#include "game/scene/Rotate.h"
#include "game/scene/Shadow.h"
#include "game/scene/SpriteOrderFixer.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class AmbientMotionTest : public ::testing::Test {
protected:
    // The position is set before the component is added, so a component that reads its starting
    // place finds the right one.
    template <class T>
    T& At(Vector3 where, const char* name = "thing") {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(where);
        return *object->AddComponent<T>();
    }

    GameTestWorld world;
};

TEST_F(AmbientMotionTest, ACloudDriftsLeftAndComesBackFromTheRight) {
    Cloud& cloud = At<Cloud>({-3.99f, 3, 0.5f});
    world.driver().Step();
    EXPECT_GE(cloud.speed, 0.03f);
    EXPECT_LE(cloud.speed, 0.05f);
    // The speed lies somewhere between 0.03 and 0.05, so it is read back and the expected drift is
    // worked out from it.
    const float speed = cloud.speed;
    cloud.transform().SetPosition({0, 3, 0.5f});
    world.driver().StepSeconds(1);
    EXPECT_NEAR(cloud.transform().position().x, -speed, 1e-4);

    // Just short of the left edge at -4. Even the slowest cloud covers 0.003 in the next 0.1
    // seconds and crosses it; the fastest drifts at most 0.005 after coming back, so x stays above
    // 3.99.
    cloud.transform().SetPosition({-3.9999f, 3, 0.5f});
    world.driver().StepSeconds(0.1);
    EXPECT_GT(cloud.transform().position().x, 3.99f);  // at x 4 at once, on the depth 0
    EXPECT_EQ(cloud.transform().position().y, 3);
    EXPECT_EQ(cloud.transform().position().z, 0);
}

TEST_F(AmbientMotionTest, ABoatRocksWithinItsRange) {
    Boat& boat = At<Boat>({1, -0.5f, 0});
    world.driver().Step();
    float low = 1e9f, high = -1e9f;
    // The 180 frames must cover both ends of the rocking, because the last check wants the full
    // 0.04 between lowest and highest, from -0.5 up to -0.46.
    for (int frame = 0; frame < 180; ++frame) {
        world.driver().Step();
        low = std::min(low, boat.transform().position().y);
        high = std::max(high, boat.transform().position().y);
    }
    EXPECT_GE(low, -0.5f - 1e-5f);
    EXPECT_LE(high, -0.46f + 1e-5f);
    EXPECT_NEAR(high - low, 0.04f, 2e-3);
}

TEST_F(AmbientMotionTest, RotateTurnsAtItsSpeedAndAShadowFollowsItsTarget) {
    Rotate& wheel = At<Rotate>({});
    wheel.speed = 90;
    GameObject* target = GameObject::Create("npc");
    Shadow& shadow = At<Shadow>({});
    shadow.target = &target->transform();
    world.driver().StepSeconds(1);
    EXPECT_NEAR(wheel.transform().localRotation(), 90, 0.01);
    target->transform().SetPosition({2, -2.5f, 0});
    world.driver().Step();
    EXPECT_EQ(shadow.transform().position(), (Vector3{2, -2.5f, 0}));
}

TEST_F(AmbientMotionTest, ABubbleBreathesAndHoldsStillWhileHidden) {
    EffectBubble& bubble = At<EffectBubble>({});
    // The handle is kept so that the tween after the pause can be compared with the one from
    // before.
    const engine::Tween breath = bubble.descr;
    world.driver().StepSeconds(0.5);
    const float scale = bubble.transform().localScale().x;
    EXPECT_GT(scale, 0.95f);
    EXPECT_LT(scale, 1.0f);
    EXPECT_EQ(bubble.transform().localScale().z, 0);

    bubble.gameObject().SetActive(false);
    world.driver().StepSeconds(0.3);
    // An exact comparison: a tween still running while hidden would have moved the scale during
    // these 0.3 seconds.
    EXPECT_EQ(bubble.transform().localScale().x, scale);
    bubble.gameObject().SetActive(true);
    EXPECT_EQ(bubble.descr, breath);  // the same tween, resumed
    world.driver().StepSeconds(0.2);
    EXPECT_NE(bubble.transform().localScale().x, scale);
}

TEST_F(AmbientMotionTest, ASpriteTakesItsOrderFromItsHeightOnce) {
    GameObject* house = GameObject::Create("house");
    house->transform().SetPosition({0, 1.5f, 0});
    auto* sprite = house->AddComponent<engine::SpriteRenderer>();
    house->AddComponent<SpriteOrderFixer>();
    world.driver().Step();
    EXPECT_EQ(sprite->sortingOrder, -250);
    // Moving the house must leave the order at -250, so a sprite that moves later keeps the order
    // of its first height.
    house->transform().SetPosition({0, -1, 0});
    world.driver().Step();
    EXPECT_EQ(sprite->sortingOrder, -250);
}

TEST_F(AmbientMotionTest, TheFollowerChasesOnlyAFarTarget) {
    GameObject* follower = GameObject::Create("follower");
    auto* sprite = follower->AddComponent<engine::SpriteRenderer>();
    DCamera* chase = follower->AddComponent<DCamera>();
    GameObject* target = GameObject::Create("target");
    // 6 across and 8 up make a distance of 10, so the direction is (0.6, 0.8), and 25 units a
    // second give the velocity (15, 20).
    target->transform().SetPosition({6, 8, 0});
    chase->target = target;
    world.driver().Step();
    EXPECT_FALSE(sprite->enabled());
    // The test adds no body, so the follower has to provide its own. It is kinematic and without
    // gravity, which leaves the velocity to the chase alone.
    ASSERT_TRUE(chase->rb);
    EXPECT_TRUE(chase->rb->isKinematic());
    EXPECT_EQ(chase->rb->gravityScale, 0);
    EXPECT_NEAR(chase->rb->velocity.x, 15, 1e-3);  // 25 units a second toward it
    EXPECT_NEAR(chase->rb->velocity.y, 20, 1e-3);

    // Placed relative to where the follower is now, because it may have moved already. A distance
    // of 3 counts as near, and the old velocity must be cleared or the follower would glide on.
    target->transform().SetPosition(follower->transform().position() + Vector3{3, 0, 0});
    world.driver().Step();
    EXPECT_EQ(chase->rb->velocity, (engine::Vector2{0, 0}));

    follower->transform().SetPosition({0, 0, -10});
    // MoveTo jumps without a step and takes x and y only; the depth of -10 stays the follower's
    // own.
    chase->MoveTo(*target);
    EXPECT_EQ(follower->transform().position(),
              (Vector3{target->transform().position().x, target->transform().position().y, -10}));
}

}  // namespace

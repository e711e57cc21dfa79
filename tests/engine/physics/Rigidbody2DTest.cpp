/*
 * Steps the engine for whole seconds and checks how each body type moves: a kinematic body by its
 * velocity, a dynamic one under gravity, a static one not at all, even with a velocity set.
 */
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

TEST(Rigidbody2D, KinematicBodiesMoveWithTheirVelocityAndDynamicOnesFall) {
    HeadlessDriver driver;
    auto* follower = GameObject::Create("follower")->AddComponent<Rigidbody2D>();
    follower->SetKinematic(true);
    follower->velocity = {3, 0};
    auto* stone = GameObject::Create("stone")->AddComponent<Rigidbody2D>();
    auto* statue = GameObject::Create("statue")->AddComponent<Rigidbody2D>();
    statue->bodyType = BodyType::Static;
    statue->velocity = {5, 5};

    driver.StepSeconds(1);
    EXPECT_NEAR(follower->transform().position().x, 3, 1e-3f);
    EXPECT_FLOAT_EQ(follower->transform().position().y, 0);
    EXPECT_LT(stone->transform().position().y, -4.5f);  // about g/2 after one second
    EXPECT_NEAR(stone->velocity.y, -9.81f, 1e-3f);
    EXPECT_EQ(statue->transform().position(), Vector3());

    // Its velocity is still 3, so a body simulated while inactive would reach x = 6.
    follower->gameObject().SetActive(false);
    driver.StepSeconds(1);
    EXPECT_NEAR(follower->transform().position().x, 3, 1e-3f);
}

}  // namespace

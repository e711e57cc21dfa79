#include "game/scene/DayNightSpriteColor.h"

#include <gtest/gtest.h>

#include "common/game/GameTestWorld.h"
#include "game/kingdom/Constants.h"
#include "common/game/CityTestObjects.h"

namespace {

TEST(DayNightSpriteColor, TintsNightBlueAndBackToWhiteOverTwoSecondsEvenBeforeItStarted) {
    GameTestWorld world;
    engine::GameObject* castle = engine::GameObject::Create("castle_layer_1");
    auto* sprite = castle->AddComponent<engine::SpriteRenderer>();
    auto* tint = castle->AddComponent<DayNightSpriteColor>();

    tint->ChangeToNight();  // the game screen may switch the light before this has started
    world.driver().StepSeconds(1);
    EXPECT_GT(sprite->color.r, Constants::COLOR_NIGHT.r);
    EXPECT_LT(sprite->color.r, 1);
    world.driver().StepSeconds(1.05);
    EXPECT_EQ(city_test::Bytes(sprite->color), city_test::Bytes(Constants::COLOR_NIGHT));

    tint->ChangeToDay();
    world.driver().StepSeconds(2.05);
    EXPECT_EQ(sprite->color, engine::Color::White());
    EXPECT_EQ(tint->spriteRenderer.get(), sprite);
}

}  // namespace

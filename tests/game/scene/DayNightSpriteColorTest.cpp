#include "game/scene/DayNightSpriteColor.h"

#include <gtest/gtest.h>

#include "common/game/GameScreen.h"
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

TEST(DayNightSpriteColor, FiguresAndGoldOnTheGameScreenDimAtNightWithoutTurningGreen) {
    GameScreen screen(GameScreen::Tables::Shipped);
    screen.Open();
    for (const char* path : {"/throneRoom/king", "/throneRoom/treasureChest", "/npcCharacter/body", "/pet",
                             "/Gameplay/coin01"}) {  // the pile hangs its coins under the game screen
        SCOPED_TRACE(path);
        engine::GameObject* figure = screen.driver().Find(path);
        ASSERT_NE(figure, nullptr);
        figure->SetActive(true);  // the pet and the coins show once they are there
        auto* tint = figure->GetComponent<DayNightSpriteColor>();
        ASSERT_NE(tint, nullptr);
        tint->ChangeToNight();
        screen.driver().StepSeconds(2.05);
        const engine::Color night = tint->spriteRenderer->color;
        // A skin tone (red over green over blue) keeps red above green under the tint.
        EXPECT_GE(night.r, night.g);
        EXPECT_LT(night.r, 0.8f);  // it is night all the same
    }
}

}  // namespace

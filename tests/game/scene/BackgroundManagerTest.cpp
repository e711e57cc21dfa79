/*
 * Checks how the city behind the throne room follows the kingdom: houses by the number of people,
 * special buildings by the answers given, and day, night and the full view by direct calls. The
 * manager keeps lists of scene objects, which the tests fill by hand before calling it.
 * UpdateDisplay applies the kingdom's state at that moment, so tests change the state first and
 * call it again. The fades need time stepped after the call.
 */
#include "game/scene/BackgroundManager.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Objects.h"
#include "engine/ui/GraphicRaycaster.h"
#include "common/game/GameTestWorld.h"
#include "game/kingdom/Constants.h"
#include "common/game/CityTestObjects.h"

namespace {

using namespace city_test;
using engine::GameObject;
using engine::SpriteRenderer;

// The world is declared first, so it exists before SetUp makes the gameplay and the manager, and
// the raw pointers stay usable for the whole test.
class BackgroundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameplay = &GameTestWorld::Make<Gameplay>("Gameplay");
        manager = &GameTestWorld::Make<BackgroundManager>("city");
    }

    KingdomStat& kingdom() { return *gameplay->kingdomStat; }

    // `count` houses in a row, shown in the order given (or backwards, last house first).
    void Houses(int count, std::vector<std::int32_t> order = {}) {
        manager->houses.clear();
        // All houses stand at height 1, which the test of the sorting orders relies on.
        for (int i = 0; i < count; ++i)
            manager->houses.emplace_back(
                &CityObject("house_" + std::to_string(i), {-2.5f + 0.25f * i, 1, 0}, "night", &manager->gameObject()));
        if (order.empty()) {
            order.resize(static_cast<std::size_t>(count));
            // Counting up through the reverse iterators fills the list from its end, so 4 houses
            // get the order 3, 2, 1, 0. A list that differs from the plain indexes shows whether
            // the manager really follows the order.
            std::iota(order.rbegin(), order.rend(), 0);
        }
        kingdom().randomHouseIndexs = order;
    }

    // The houses standing, in the order they rise.
    std::vector<int> Standing() const {
        std::vector<int> standing;
        // The order must be set and hold valid house indexes only, since each one is used directly
        // to reach into the list.
        for (std::int32_t index : *gameplay->kingdomStat->randomHouseIndexs)
            if (manager->houses[static_cast<std::size_t>(index)]->gameObject().activeSelf()) standing.push_back(index);
        return standing;
    }

    DayNightObject& Building(const std::string& code, const std::string& event) {
        DayNightObject& building = CityObject(code, {-2.3f, 1.1f, 0}, code + "_night", &manager->gameObject());
        // The event ties the building to an answer in the kingdom; the code only names the object
        // and its night sprite.
        building.requireYesEvent = event;
        manager->specialBuildings.emplace_back(&building);
        return building;
    }

    GameTestWorld world;
    Gameplay* gameplay = nullptr;
    BackgroundManager* manager = nullptr;
};

struct HouseCase {
    int houses;
    int people;
    int shown;
};

TEST_F(BackgroundManagerTest, HousesRiseWithThePeopleInTheSavedOrder) {
    // A full city needs 2000 people whatever its size, so a house costs 2000 divided by the number
    // of houses: 100 each for 20, and 200 each for 10, where 199 people raise none. With 24
    // houses, 600 people make 7.2, which is cut to 7. The result stays between 0 and the number of
    // houses.
    const HouseCase cases[] = {
        {20, 0, 0},     {20, -50, 0},   {20, 99, 0},     {20, 100, 1}, {20, 150, 1}, {20, 200, 2},
        {20, 1999, 19}, {20, 2000, 20}, {20, 90000, 20}, {10, 199, 0}, {10, 200, 1}, {24, 600, 7},
    };
    for (const HouseCase& c : cases) {
        Houses(c.houses);
        kingdom().people = c.people;
        manager->UpdateDisplay();
        std::vector<int> expected;
        // The default order runs backwards, so the first house to rise is the last in the list.
        for (int i = 0; i < c.shown; ++i) expected.push_back(c.houses - 1 - i);
        EXPECT_EQ(Standing(), expected) << c.houses << " houses, " << c.people << " people";
    }
}

TEST_F(BackgroundManagerTest, HousesGoInReverseOrderWhenPeopleLeave) {
    Houses(5, {3, 0, 4, 1, 2});
    // With 5 houses each one takes 400 people: 1600 raise the first four of the order, 800 keep
    // the first two, and a negative number leaves none.
    kingdom().people = 1600;
    manager->UpdateDisplay();
    EXPECT_EQ(Standing(), (std::vector<int>{3, 0, 4, 1}));
    kingdom().people = 800;
    manager->UpdateDisplay();
    EXPECT_EQ(Standing(), (std::vector<int>{3, 0}));
    kingdom().people = -1;
    manager->UpdateDisplay();
    EXPECT_TRUE(Standing().empty());
}

TEST_F(BackgroundManagerTest, AnOrderThatMissesHousesOrNamesStrangeOnesLeavesThoseAlone) {
    // Three entries for four houses, of which only 1 is a real index. With 2000 people every house
    // is due, so house 1 must stand in spite of the bad entries around it.
    Houses(4, {1, 9, -3});
    kingdom().people = 2000;
    engine::LogCapture log;
    manager->UpdateDisplay();
    EXPECT_TRUE(log.Has("The house order has 3 entries for 4 houses"));
    EXPECT_TRUE(log.Has("The house order names house 9 of 4"));
    EXPECT_TRUE(manager->houses[1]->gameObject().activeSelf());

    kingdom().randomHouseIndexs.reset();  // a kingdom whose order was never drawn
    // No people would normally take every house down, but without an order none is reached, so
    // house 1 keeps standing from the refresh before.
    kingdom().people = 0;
    manager->UpdateDisplay();
    EXPECT_TRUE(manager->houses[1]->gameObject().activeSelf());
    EXPECT_TRUE(log.Has("The house order has 0 entries for 4 houses"));
}

TEST_F(BackgroundManagerTest, ASpecialBuildingStandsAfterAYesToItsEventOnly) {
    DayNightObject& barracks = Building("TraiLinh", "XayTraiLinh");
    DayNightObject& church = Building("NhaTho", "XayNhaTho");
    DayNightObject& tavern = Building("QuanRuou", "XayQuanRuou");
    DayNightObject& landmark = Building("Landmark", "");
    // Set inactive by hand, so that a refresh which wrongly raised a building without an event
    // would be seen.
    landmark.gameObject().SetActive(false);
    kingdom().selectYes->Set("XayTraiLinh", true);
    kingdom().selectYes->Set("XayNhaTho", false);  // answered No
    kingdom().selectNo->Set("XayNhaTho", true);
    kingdom().specialBuildings->push_back("NhaTho");  // raised by either answer, shown after a Yes only

    engine::LogCapture log;
    manager->UpdateDisplay();
    EXPECT_TRUE(barracks.gameObject().activeSelf());
    EXPECT_FALSE(church.gameObject().activeSelf());
    EXPECT_FALSE(tavern.gameObject().activeSelf());  // never asked
    // An event that was never answered is reported in the log by its name, and its building is
    // hidden as after a No.
    EXPECT_TRUE(log.HasPart("XayQuanRuou"));
    EXPECT_FALSE(landmark.gameObject().activeSelf());  // no event: left as it was

    // Both answers are swapped to show that a refresh can take a building down as well as raise
    // it.
    kingdom().selectYes->Set("XayTraiLinh", false);
    kingdom().selectYes->Set("XayNhaTho", true);
    manager->UpdateDisplay();
    EXPECT_FALSE(barracks.gameObject().activeSelf());
    EXPECT_TRUE(church.gameObject().activeSelf());
}

TEST_F(BackgroundManagerTest, StartOrdersHousesAndBuildingsByHeightAndMakesEveryNightCopy) {
    Houses(2);
    DayNightObject& statue = Building("TuongDucVuaViDai", "XayTuongDucVuaViDai");
    DayNightObject& land = CityObject("land_city", {0, 0.8f, 0});
    land.baseSortingIndex = -1820;
    manager->mapObjects.emplace_back(&land);
    // The first step runs the manager's start, so the lists have to be complete before it.
    world.driver().Step();

    // The order falls by 100 for each unit of height, counted from -1, on top of the base index:
    // height 1 gives -200, height 1.1 gives -210, and the land at 0.8 gives -1820 - 180 = -2000.
    // Higher and so farther objects are drawn first, and a night copy lies one below its morning
    // sprite.
    EXPECT_EQ(manager->houses[0]->rendererMorning->sortingOrder, -200);
    EXPECT_EQ(statue.rendererMorning->sortingOrder, -210);
    EXPECT_EQ(statue.rendererNight->sortingOrder, -211);
    EXPECT_EQ(land.rendererMorning->sortingOrder, -2000);
    for (DayNightObject* o : {manager->houses[0].get(), manager->houses[1].get(), &statue, &land})
        EXPECT_TRUE(o->clone) << o->name();
}

TEST_F(BackgroundManagerTest, TheCitySwitchesEveryListBetweenDayAndNight) {
    Houses(3);
    DayNightObject& harbour = Building("CangBien", "XayCangBien");
    DayNightObject& mountains = CityObject("mountains", {0, 3.3f, 0});
    manager->mapObjects.emplace_back(&mountains);
    GameObject* lamp = GameObject::Create("lamp_night");
    auto* lampLight = lamp->AddComponent<SpriteRenderer>();
    // The lamp starts dark, so the full alpha after the switch must come from the fade.
    lampLight->color = engine::Color::White().WithAlpha(0);
    manager->nightObjs.emplace_back(lampLight);
    GameObject* castle = GameObject::Create("castle_layer_1");
    auto* castleSprite = castle->AddComponent<SpriteRenderer>();
    manager->castleSprites.emplace_back(castle->AddComponent<DayNightSpriteColor>());
    manager->dayLight = GameObject::Create("day_light");

    // A game resumed by night switches before the city has started: the night copies come first.
    manager->ChangeToNight();
    // A little more than the two seconds of the fade, so the last frame is surely past its end and
    // the alphas can be compared exactly.
    world.driver().StepSeconds(2.05);
    for (DayNightObject* o : {manager->houses[2].get(), &harbour, &mountains}) ExpectAlphas(*o, 0, 1);
    EXPECT_EQ(lampLight->color.a, 1);
    EXPECT_EQ(Bytes(castleSprite->color), Bytes(Constants::COLOR_NIGHT));
    EXPECT_FALSE(manager->dayLight->activeSelf());
    // The early switch made the night copy, and the start that followed ran with it in place. A
    // second child would mean two night sprites on top of each other.
    EXPECT_EQ(harbour.gameObject().childCount(), 1);  // Start did not copy again

    manager->ChangeToDay();
    world.driver().StepSeconds(2.05);
    for (DayNightObject* o : {manager->houses[2].get(), &harbour, &mountains}) ExpectAlphas(*o, 1, 0);
    EXPECT_EQ(lampLight->color.a, 0);
    EXPECT_EQ(castleSprite->color, engine::Color::White());
    EXPECT_TRUE(manager->dayLight->activeSelf());
}

TEST_F(BackgroundManagerTest, ShowingTheCityWholeAndBackRestoresExactlyTheCoinsThatWereVisible) {
    std::vector<SpriteRenderer*> coinSprites;
    for (int i = 0; i < 4; ++i) {
        GameObject* coin = GameObject::Create("coin");
        coinSprites.push_back(coin->AddComponent<SpriteRenderer>());
        gameplay->coins.emplace_back(coin->AddComponent<Coin>());
    }
    coinSprites[1]->gameObject().SetActive(false);  // not on the pile
    coinSprites[3]->gameObject().SetActive(false);
    // Both inactive coins are left out of the saved list, but this one also has its renderer off.
    // Switching on every renderer when returning would wrongly enable it.
    coinSprites[3]->SetEnabled(false);  // and hidden by someone else
    GameObject* canvasObject = GameObject::CreateUI("Canvas");
    auto* raycaster = canvasObject->AddComponent<engine::GraphicRaycaster>();
    manager->canvas = canvasObject->AddComponent<engine::CanvasGroup>();
    auto* front = GameObject::Create("throne_room_front")->AddComponent<SpriteRenderer>();
    manager->foreground.emplace_back(front);

    manager->ShowHideBackground();
    EXPECT_TRUE(manager->showBackground);
    // The indexes point into the gameplay's list of coins, so that list must keep its order until
    // the view is switched back.
    EXPECT_EQ(manager->avaiableCoinIndex, (std::vector<int>{0, 2}));
    EXPECT_FALSE(coinSprites[0]->enabled());
    EXPECT_FALSE(coinSprites[2]->enabled());
    EXPECT_TRUE(coinSprites[1]->enabled());
    EXPECT_EQ(manager->canvas->alpha, 0);
    // Alpha 0 alone would leave the invisible buttons open to taps, so the raycaster is switched
    // off as well.
    EXPECT_FALSE(raycaster->enabled());
    world.driver().StepSeconds(1.05);
    EXPECT_EQ(front->color.a, 0);

    manager->ShowHideBackground();
    EXPECT_FALSE(manager->showBackground);
    EXPECT_TRUE(manager->avaiableCoinIndex.empty());
    EXPECT_TRUE(coinSprites[0]->enabled());
    EXPECT_TRUE(coinSprites[2]->enabled());
    EXPECT_TRUE(coinSprites[1]->enabled());
    EXPECT_FALSE(coinSprites[3]->enabled());
    EXPECT_EQ(manager->canvas->alpha, 1);
    EXPECT_TRUE(raycaster->enabled());
    // The coins and the canvas are back at once, while the foreground still needs its second to
    // return.
    EXPECT_EQ(front->color.a, 0);  // fading back in
    world.driver().StepSeconds(1.05);
    EXPECT_EQ(front->color, engine::Color::White());
}

TEST_F(BackgroundManagerTest, BringingTheInterfaceBackSkipsCoinsThatWentMeanwhile) {
    GameObject* coin = GameObject::Create("coin");
    coin->AddComponent<SpriteRenderer>();
    gameplay->coins.emplace_back(coin->AddComponent<Coin>());
    manager->ShowBackground();
    // Destroyed immediately, so the coin is already gone when the view returns, although its entry
    // is still in the gameplay's list and its index in the saved one.
    engine::DestroyImmediate(coin);
    manager->HideBackground();  // no canvas and no foreground set: only the coins
    EXPECT_TRUE(manager->avaiableCoinIndex.empty());
}

}  // namespace

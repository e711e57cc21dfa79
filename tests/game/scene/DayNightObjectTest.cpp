/*
 * Covers how one city object is layered and how it changes between its day and night looks.
 * UpdateSortingOrder turns the height in the world into a drawing order, and CreateNightVersion
 * adds a child copy one step behind the day sprite. ChangeToNight and ChangeToDay then cross-fade
 * the alphas of the two over two seconds, so the tests create the night version before they change
 * the light. An object without a night picture gets a tinted copy of its day sprite, and one
 * without any sprite is only logged.
 */
#include "game/scene/DayNightObject.h"

#include <gtest/gtest.h>

#include "common/game/CityTestObjects.h"
#include "engine/core/Log.h"
#include "common/game/GameTestWorld.h"
#include "game/kingdom/Constants.h"

namespace {

using namespace city_test;
using engine::GameObject;
using engine::SpriteRenderer;

class DayNightObjectTest : public ::testing::Test {
protected:
    static float Alpha(const engine::Ref<SpriteRenderer>& r) { return r->color.a; }

    GameTestWorld world;
};

struct OrderCase {
    const char* name;
    float parentY;
    float localY;
    int baseSortingIndex;
    int order;
};

TEST_F(DayNightObjectTest, TheDrawingOrderComesFromTheWorldHeight) {
    // The order is baseSortingIndex - 100 minus the height times 100, cut toward zero, so higher
    // things lie further back. A height of 1.5 gives -100 - 150 = -250. At -0.019 the product -1.9
    // becomes -1, which gives -99 where rounding would give -98.
    const OrderCase cases[] = {
        {"high house", 0, 1.5f, 0, -250},
        {"low house", 0, -0.5f, 0, -50},
        {"on the ground line", 0, 0, 0, -100},
        {"cut toward zero below", 0, -0.019f, 0, -99},
        {"height of its parent counts", 1.0f, 0.5f, 0, -250},
        {"map object kept behind", 0, 0.8f, -1900, -2080},
    };
    for (const OrderCase& c : cases) {
        GameObject* parent = GameObject::Create("street");
        parent->transform().SetPosition({0, c.parentY, 0});
        DayNightObject& house = CityObject(c.name, {}, "", parent);
        house.transform().SetLocalPosition({0.3f, c.localY, 0});
        house.baseSortingIndex = c.baseSortingIndex;
        house.UpdateSortingOrder();
        EXPECT_EQ(house.GetComponent<SpriteRenderer>()->sortingOrder, c.order) << c.name;
    }
}

TEST_F(DayNightObjectTest, TheNightPictureLiesJustBehindInvisibleUntilNight) {
    DayNightObject& house = CityObject("house_01", {-0.55f, 2.2f, 0}, "house_01_night");
    house.transform().SetLocalScale({0.5f, 0.5f, 1});
    house.CreateNightVersion();
    house.CreateNightVersion();  // made once

    ASSERT_TRUE(house.clone);
    ASSERT_EQ(house.gameObject().childCount(), 1);
    EXPECT_EQ(house.gameObject().GetChild(0), house.clone.get());
    EXPECT_EQ(house.clone->transform().position(), house.transform().position());
    // The copy is a child, so the house's scale of 0.5 reaches it already; with 0.5 of its own it
    // would be drawn at 0.25.
    EXPECT_EQ(house.clone->transform().localScale(), (engine::Vector3{1, 1, 0}));
    EXPECT_EQ(house.rendererMorning.get(), house.GetComponent<SpriteRenderer>());
    EXPECT_EQ(house.rendererNight.get(), house.clone->GetComponent<SpriteRenderer>());
    // The height of 2.2 gives -100 - 220 = -320, and the copy takes the next order behind it.
    EXPECT_EQ(house.rendererMorning->sortingOrder, -320);
    EXPECT_EQ(house.rendererNight->sortingOrder, -321);
    EXPECT_EQ(house.rendererNight->sprite, house.sprNight);
    EXPECT_EQ(house.rendererNight->color, engine::Color::White().WithAlpha(0));
    EXPECT_EQ(house.rendererMorning->color, engine::Color::White());

    house.gameObject().SetActive(false);  // a hidden house hides its night copy with it
    EXPECT_FALSE(house.clone->activeInHierarchy());
}

TEST_F(DayNightObjectTest, TheCrossFadeTakesTwoSecondsAndReachesItsAlphas) {
    DayNightObject& house = CityObject("house_02", {0.45f, 2.3f, 0}, "house_02_night");
    house.CreateNightVersion();

    house.ChangeToNight();
    world.driver().StepSeconds(1);
    // Halfway through, the bounds only ask that both pictures are partly faded, so the exact curve
    // of the fade is left open.
    EXPECT_GT(Alpha(house.rendererMorning), 0.05f);
    EXPECT_LT(Alpha(house.rendererMorning), 0.95f);
    EXPECT_GT(Alpha(house.rendererNight), 0.05f);
    EXPECT_LT(Alpha(house.rendererNight), 0.95f);
    world.driver().StepSeconds(1.05);
    ExpectAlphas(house, 0, 1);

    house.ChangeToDay();
    world.driver().StepSeconds(2.05);
    ExpectAlphas(house, 1, 0);
}

TEST_F(DayNightObjectTest, WithoutANightPictureTheTintedCopyShowsByNightAndVanishesByDay) {
    DayNightObject& well = CityObject("well", {2.05f, 0.15f, 0});
    well.CreateNightVersion();
    EXPECT_EQ(well.rendererNight->sprite->name, "well");
    // The copy may be opaque from the start because the day sprite of the same shape covers it.
    // The first change to day leaves it at alpha 0 instead, so the two daytime states differ.
    EXPECT_EQ(well.rendererNight->color, Constants::COLOR_NIGHT);  // opaque, hidden behind the day sprite

    well.ChangeToNight();
    world.driver().StepSeconds(2.05);
    EXPECT_EQ(Bytes(well.rendererNight->color), (std::array<std::uint8_t, 4>{107, 177, 224, 255}));
    ExpectAlphas(well, 0, 1);

    well.ChangeToDay();
    world.driver().StepSeconds(2.05);
    ExpectAlphas(well, 1, 0);
}

TEST_F(DayNightObjectTest, AnObjectWithoutASpriteIsReportedAndLeftAlone) {
    engine::LogCapture log;
    auto& bare = GameTestWorld::Make<DayNightObject>("marker");
    bare.CreateNightVersion();
    // There is neither a copy nor a renderer to fade here, so this call and the frames after it
    // have to get by without them.
    bare.ChangeToNight();
    world.driver().StepSeconds(0.1);
    EXPECT_FALSE(bare.clone);
    EXPECT_TRUE(log.Has("DayNightObject marker has no sprite renderer"));
}

}  // namespace

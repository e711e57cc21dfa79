/*
 * Checks how the castle grows with the people. Four static functions turn the number of people
 * into a ratio from 0 to 1 for their layer, and UpdateDisplay glides each mask to the matching
 * place between its lowest and highest y. The masks are out of sight until the first refresh, and
 * a change of people shows only after another one.
 */
#include "game/scene/CastleLayer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "common/game/GameTestWorld.h"
#include "game/foundation/TestKeys.h"

namespace {

using engine::GameObject;

struct RatioCase {
    float people;
    std::array<float, 4> ratios;
};

TEST(CastleLayerRatios, EachLayerRisesThroughItsOwnBand) {
    // Layer 1 is complete as soon as there are more than 100 people. The others fill evenly: layer
    // 2 from 100 to 250, so 175 gives 75 / 150 = 0.5; layer 3 from 250 to 300; layer 4 from 300 to
    // 500, so 400 gives 0.5.
    const RatioCase cases[] = {
        {-20, {0, 0, 0, 0}},          {0, {0, 0, 0, 0}},      {100, {0, 0, 0, 0}},  // 100 is not above 100
        {101, {1, 1.0f / 150, 0, 0}}, {175, {1, 0.5f, 0, 0}}, {250, {1, 1, 0, 0}},
        {251, {1, 1, 0.02f, 0}},      {275, {1, 1, 0.5f, 0}}, {300, {1, 1, 1, 0}},
        {400, {1, 1, 1, 0.5f}},       {500, {1, 1, 1, 1}},    {100000, {1, 1, 1, 1}},
    };
    for (const RatioCase& c : cases) {
        const std::array<float, 4> got = {CastleLayer::CheckLayer1(c.people), CastleLayer::CheckLayer2(c.people),
                                          CastleLayer::CheckLayer3(c.people), CastleLayer::CheckLayer4(c.people)};
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.ratios[i], 1e-6) << c.people << " people, layer " << i + 1;
    }
}

class CastleLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameplay = &GameTestWorld::Make<Gameplay>("Gameplay");
        castle = &GameTestWorld::Make<CastleLayer>("castle");
        for (int i = 0; i < 4; ++i) {
            GameObject* mask = GameObject::Create("mask_" + std::to_string(i + 1), &castle->gameObject());
            // The masks start at different x and a depth of 0.3, so the test can see them being
            // lined up with the castle at depth 0.
            mask->transform().SetPosition({0.2f * i, 0.5f, 0.3f});
            castle->masks.emplace_back(&mask->transform());
        }
    }

    float MaskY(std::size_t i) const { return castle->masks[i]->position().y; }

    GameTestWorld world;
    Gameplay* gameplay = nullptr;
    CastleLayer* castle = nullptr;
};

TEST_F(CastleLayerTest, MasksWaitFarBelowThenGlideToTheirHeightsInOneSecond) {
    castle->transform().SetPosition({0.1f, 0.63f, 0});
    world.driver().Step();
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(castle->masks[i]->position(), (engine::Vector3{0.1f, CastleLayer::OUT_OF_SIGHT, 0}));

    gameplay->kingdomStat->people = 275;
    // The ratios are set at once, but the masks need the following second to arrive.
    castle->UpdateDisplay();
    EXPECT_EQ(castle->ratios, (std::vector<float>{1, 1, 0.5f, 0}));
    world.driver().StepSeconds(0.5);
    EXPECT_LT(MaskY(0), 0.07f - 0.01f);
    world.driver().StepSeconds(0.55);
    EXPECT_NEAR(MaskY(0), 0.07f, 1e-4);
    EXPECT_NEAR(MaskY(1), 0.8f, 1e-4);
    // The ratio 0.5 lands at -0.44 + 0.5 * 1.44 = 0.28.
    EXPECT_NEAR(MaskY(2), 0.28f, 1e-4);  // half way from -0.44 to 1.0
    EXPECT_NEAR(MaskY(3), CastleLayer::BOTTOM, 1e-4);
    EXPECT_NEAR(castle->masks[0]->position().x, 0.1f, 1e-6);

    // With 400 people the ratio of layer 4 is 0.5, so the mask ends at -1 + 0.5 * 3 = 0.5.
    castle->positionYs[3] = {-1, 2};  // the scene may set its own heights
    gameplay->kingdomStat->people = 400;
    castle->UpdateDisplay();
    world.driver().StepSeconds(1.05);
    EXPECT_NEAR(MaskY(3), 0.5f, 1e-4);
}

TEST_F(CastleLayerTest, TheTestKeysChangeThePeopleOnly) {
    // The keys do nothing for this test unless they are enabled first.
    TestKeys::SetEnabled(true);
    world.driver().Step();
    gameplay->kingdomStat->people = 500;
    world.driver().PressKey(engine::Key::Space);
    EXPECT_EQ(gameplay->kingdomStat->people, 510);
    castle->AddPeopleTest();
    EXPECT_EQ(gameplay->kingdomStat->people, 520);
    world.driver().PressKey(engine::Key::A);
    // Space adds 10, while A sets a fixed number whatever was there before.
    EXPECT_EQ(gameplay->kingdomStat->people, 2);
    EXPECT_EQ(MaskY(0), CastleLayer::OUT_OF_SIGHT);  // the display follows at the next refresh
}

TEST_F(CastleLayerTest, ACastleWithTooFewMasksSaysSoAndMovesTheOnesItHas) {
    // Shortened before the first step, because the masks are counted when the castle starts.
    castle->masks.resize(2);
    engine::LogCapture log;
    world.driver().Step();
    EXPECT_TRUE(log.Has("The castle needs 4 masks, it has 2"));
    gameplay->kingdomStat->people = 1000;
    // Four ratios meet two masks here, so the refresh has to stop at the masks that exist. The
    // second one still reaches its full height of 0.8.
    castle->UpdateDisplay();
    world.driver().StepSeconds(1.05);
    EXPECT_NEAR(MaskY(1), 0.8f, 1e-4);
}

}  // namespace

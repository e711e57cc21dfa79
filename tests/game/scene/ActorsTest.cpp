/*
 * Checks two scene actors on a bare test world, without the full game screen. The first is a light
 * whose two ray sprites turn in opposite directions and whose fades run over time, so those tests
 * step the driver and read the child sprites. The second is an object shown according to the
 * kingdom's current story, which changes only when UpdateDisplay is called.
 */
#include <gtest/gtest.h>

#include "common/game/GameTestWorld.h"
#include "game/scene/HolyLight.h"
#include "game/scene/StoryObject.h"

namespace {

using engine::GameObject;

// The helpers address the children by index, so the order in which SetUp creates them matters: 0
// and 1 are the rays, 2 is a bystander that must stay untouched.
class HolyLightTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameTestWorld::Make<GameSystem>("GameSystem");
        GameObject* object = GameObject::Create("holyLight");
        for (const char* name : {"holy_light_1", "holy_light_2", "third"}) {
            auto* r = GameObject::Create(name, object)->AddComponent<engine::SpriteRenderer>();
            // All sprites start transparent, so any alpha seen later comes from a fade.
            r->color = engine::Color::White().WithAlpha(0);
        }
        light = object->AddComponent<HolyLight>();
        world.driver().Step();
    }
    float Alpha(int child) const {
        return light->gameObject().GetChild(child)->GetComponent<engine::SpriteRenderer>()->color.a;
    }
    float Turn(int child) const { return light->gameObject().GetChild(child)->transform().localRotation(); }

    GameTestWorld world;
    HolyLight* light = nullptr;
};

TEST_F(HolyLightTest, TheTwoRaySpritesTurnAgainstEachOther) {
    // The test never assigns the renderers; the light has to find them among its children.
    EXPECT_EQ(light->renderer1->name(), "holy_light_1");
    EXPECT_EQ(light->renderer2->name(), "holy_light_2");
    const float before1 = Turn(0), before2 = Turn(1);
    world.driver().StepSeconds(1);
    EXPECT_NEAR(Turn(0) - before1, 20, 0.01);
    EXPECT_NEAR(Turn(1) - before2, -20, 0.01);
    EXPECT_EQ(Turn(2), 0);
}

TEST_F(HolyLightTest, FadesInOverFiveSecondsAndOutBeforeHidingItself) {
    light->FadeIn();
    world.driver().StepSeconds(2.5);
    // The bounds are loose because only being under way matters here, not the curve of the fade.
    EXPECT_GT(Alpha(0), 0.1f);
    EXPECT_LT(Alpha(0), 0.5f);
    world.driver().StepSeconds(2.5);
    EXPECT_FLOAT_EQ(Alpha(0), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(1), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(2), 0);

    light->FadeOutAndSetActiveFalse();
    // 4.9 and then 0.2 seconds bracket the end of the five-second fade: still active before it,
    // inactive after it.
    world.driver().StepSeconds(4.9);
    EXPECT_TRUE(light->gameObject().activeSelf());
    EXPECT_GT(Alpha(1), 0);
    world.driver().StepSeconds(0.2);
    EXPECT_FALSE(light->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(0), 0);

    light->gameObject().SetActive(true);
    light->FadeIn();
    // No time is stepped after FadeIn, so Hide has to win over a fade that has just begun, and at
    // once.
    light->Hide();
    EXPECT_EQ(Alpha(0), 0);
}

TEST(StoryObject, ShownOnlyWhileItsStoryRunsAndLeftAloneWithoutAName) {
    GameTestWorld world;
    Gameplay& gameplay = GameTestWorld::Make<Gameplay>("Gameplay");
    StoryObject& rats = GameTestWorld::Make<StoryObject>("ratKing");
    rats.storyName = "LuChuot";
    StoryObject& plain = GameTestWorld::Make<StoryObject>("plain");
    // This object gets no story name and starts inactive. If UpdateDisplay touched it at all, it
    // could turn active in the loop.
    plain.gameObject().SetActive(false);

    // The story comes back at the end, so the object must also return from being inactive, which
    // works because UpdateDisplay is called from outside.
    for (auto [story, shown] : {std::pair{"LuChuot", true}, {"KhoBau", false}, {"", false}, {"LuChuot", true}}) {
        gameplay.kingdomStat->currentStory = story;
        rats.UpdateDisplay();
        plain.UpdateDisplay();
        EXPECT_EQ(rats.gameObject().activeSelf(), shown) << story;
        EXPECT_FALSE(plain.gameObject().activeSelf());
    }
    // The story is optional, and a kingdom without one hides the object as a different story does.
    gameplay.kingdomStat->currentStory.reset();
    rats.UpdateDisplay();
    EXPECT_FALSE(rats.gameObject().activeSelf());
}

}  // namespace

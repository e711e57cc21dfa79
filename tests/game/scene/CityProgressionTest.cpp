/*
 * Checks how the kingdom's people drive the city's rank panel: rank index, rank name, status line
 * and slider. The fixture builds a bare panel by hand, and most tests write the people straight
 * into the kingdom and call UpdateProgression themselves, so expectations can follow without a
 * frame between. Celebrations are read from a running counter, and the swelling from the panel's
 * scale frame by frame. The last test opens a whole game screen instead, saves and opens it again,
 * and follows the path from ChangeStat to the star effect.
 */
#include "game/scene/CityProgression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/preferences/Preferences.h"
#include "common/game/GameScreen.h"
#include "common/game/GameTestWorld.h"
#include "game/kingdom/EventManager.h"

namespace {

using engine::GameObject;

class CityProgressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameTestWorld::Make<EventManager>("EventManager");
        gameplay = &GameTestWorld::Make<Gameplay>("Gameplay");
        GameObject* panel = GameObject::CreateUI("cityProgression");
        progression = panel->AddComponent<CityProgression>();
        progression->txtCurrentCity = GameObject::CreateUI("txtCurrentCity", panel)->AddComponent<engine::RichText>();
        progression->txtStatus = GameObject::CreateUI("txtStatus", panel)->AddComponent<engine::RichText>();
        progression->slider = GameObject::CreateUI("slider", panel)->AddComponent<engine::Slider>();
        // The labels and the slider are assigned before this first frame, so start-up code that
        // runs in it finds them set.
        world.driver().Step();
    }

    void Show(int people) {
        gameplay->kingdomStat->people = people;
        progression->UpdateProgression();
    }

    GameTestWorld world{std::string(VELLMORA_FIXTURES_DIR) + "/tables/resources"};
    Gameplay* gameplay = nullptr;
    CityProgression* progression = nullptr;
};

struct RankCase {
    int people;
    int rank;
    const char* name;
    const char* status;
    float slider;
};

TEST_F(CityProgressionTest, TheRankIsTheHighestThresholdBelowThePeople) {
    // The slider tells how far the people stand between the rank's own threshold and the next: 201
    // is 1 past 200 on the way to 500, so 1/300, and 1500 is halfway from 1000 to 2000, so 0.5.
    // Beyond the ladder it stays at its ends, 0 for -40 and 1 for 9000000, while the status line
    // still prints the raw figure.
    const RankCase cases[] = {
        {-40, 0, "Văn bản CityName1", "Dân -40 / 200", 0},
        {0, 0, "Văn bản CityName1", "Dân 0 / 200", 0},
        {200, 0, "Văn bản CityName1", "Dân 200 / 200", 1},  // 200 is not above 200
        {201, 1, "Văn bản CityName2", "Dân 201 / 500", 1.0f / 300},
        {1500, 3, "Văn bản CityName4", "Dân 1500 / 2000", 0.5f},
        {205250, 10, "Văn bản CityName11", "Dân 205250 / 205250", 1},
        {205251, 11, "Văn bản CityName11", "Dân 205251 / 205250", 1},  // the top: the rank before names it
        {9000000, 11, "Văn bản CityName11", "Dân 9000000 / 205250", 1},
    };
    for (const RankCase& c : cases) {
        Show(c.people);
        EXPECT_EQ(progression->currentCityIndex, c.rank) << c.people;
        EXPECT_EQ(progression->txtCurrentCity->text, c.name) << c.people;
        EXPECT_EQ(progression->txtStatus->text, c.status) << c.people;
        EXPECT_NEAR(progression->slider->value, c.slider, 1e-6) << c.people;
    }
}

TEST_F(CityProgressionTest, TheLadderHasTwelveStepsAndIsPublished) {
    EXPECT_EQ(CityProgression::Instance.get(), progression);
    ASSERT_EQ(progression->cityDatas.size(), 12u);
    EXPECT_EQ(progression->cityDatas[5].minPeople, 3250);
    // The two top steps share one name, so passing the last threshold changes the rank but not
    // what the player reads.
    EXPECT_EQ(progression->cityDatas[10].cityName, progression->cityDatas[11].cityName);
    progression->Init();
    EXPECT_EQ(progression->cityDatas.size(), 12u);  // rebuilt, not added to
}

TEST_F(CityProgressionTest, ALanguageChangeRenamesTheRanksAndRefreshesAtOnce) {
    Show(600);
    ASSERT_EQ(progression->txtCurrentCity->text, "Văn bản CityName3");
    engine::Preferences::SetString("language", "en");
    // No UpdateProgression follows, so the label has to be refreshed by the notice itself.
    ILanguageChangeListerner::NotifyAll("en");  // the tables reload first
    EXPECT_EQ(progression->txtCurrentCity->text, "Text CityName3");
    EXPECT_EQ(progression->cityDatas[0].cityName, "Text CityName1");
    EXPECT_EQ(progression->txtStatus->text, "Dân 600 / 1000");
}

TEST_F(CityProgressionTest, RisingToANewNameCelebratesOnceButTheFirstShowAFallAndTheSharedTopNameDoNot) {
    struct Step {
        int people;
        int celebrations;  // so far
    };
    // 1500 is the first show and only sets the starting rank. 2500 passes 2000 and counts, 2600
    // stays in the same rank, 1000 falls, and the second 2500 counts again because the fall came
    // between. The last step passes 205250 into the rank that shares its name with the one before,
    // so the count stays at 4.
    for (const Step& step : {Step{1500, 0}, Step{2500, 1}, Step{2600, 1}, Step{1000, 1}, Step{2500, 2},
                             Step{60000, 3},  // several ranks at once: one celebration
                             Step{105251, 4}, Step{205251, 4}}) {
        Show(step.people);
        EXPECT_EQ(progression->Celebrations(), step.celebrations) << step.people;
    }
    // This notice refreshes the panel too, and a refresh with the same people must not count as a
    // rise.
    ILanguageChangeListerner::NotifyAll("vi");
    EXPECT_EQ(progression->Celebrations(), 4);
}

TEST_F(CityProgressionTest, TheCelebratedPanelSwellsOnceAndIsBackWithinASecond) {
    // The first show only sets the starting rank; the second passes 200 and sets off the swelling.
    Show(150);
    Show(250);
    const engine::Transform& panel = progression->transform();
    float largest = 1;
    for (int frame = 0; frame < 60; ++frame) {
        world.driver().Step();
        largest = std::max(largest, panel.localScale().x);
    }
    // The scale is sampled once a frame and the true peak may fall between two frames, hence the
    // wide tolerance.
    EXPECT_NEAR(largest, 1.08f, 0.01f);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);
}

TEST(CityProgressionInPlay, TheCityRisingInPlayRaisesStarsButAResumedGreatCityDoesNot) {
    GameScreen screen;
    screen.Open();
    // Saving and opening again makes the first refresh meet a city that is already large, which
    // must count as a start and not as a rise.
    screen.kingdom().people = 5000;
    GameSystem::SaveUserDataToLocal();
    screen.Open();  // as if the app were started again
    ASSERT_EQ(screen.kingdom().people, 5000);
    screen.PassTitle();
    ASSERT_NE(CityProgression::Instance.get(), nullptr);
    EXPECT_EQ(CityProgression::Instance->Celebrations(), 0);
    EXPECT_FALSE(screen.driver().IsActive("/StarEffect"));

    screen.kingdom().people = 5200;
    // The 5200 written above is still below the step, so it is this call that carries the city
    // over it: 5200 + 100 = 5300.
    screen.gameplay().ChangeStat(0, 100, 0);  // past 5250
    ASSERT_TRUE(screen.driver().RunUntil([] { return CityProgression::Instance->Celebrations() == 1; }, 10));
    EXPECT_TRUE(screen.driver().IsActive("/StarEffect"));
    screen.driver().StepSeconds(1);
    EXPECT_FALSE(screen.driver().IsActive("/StarEffect"));  // brief
}

}  // namespace

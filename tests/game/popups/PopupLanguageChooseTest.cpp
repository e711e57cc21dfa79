#include "game/popups/PopupLanguageChoose.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/preferences/Preferences.h"
#include "common/game/PopupScene.h"
#include "game/kingdom/FileUtilities.h"
#include "game/localization/LocalizeText.h"
#include "game/popups/PopupSetting.h"

namespace {

using engine::Preferences;

const std::string POPUP = "popupLanguageChoose";

std::vector<std::string> heard;

class Listener : public engine::Component, public ILanguageChangeListerner {
public:
    void NotifyLanguageChange(const std::string& language) override { heard.push_back(name() + ":" + language); }
};

bool IsRowOfTheTables(const EventManager& events, const std::shared_ptr<SpecialEvent>& challenge) {
    const auto& rows = events.AllSpecialEvents();
    return challenge && std::find(rows.begin(), rows.end(), challenge) != rows.end();
}

class PopupLanguageChooseTest : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    PopupScene scene;
};

TEST_F(PopupLanguageChooseTest, EveryActiveListenerFollowsTheChoiceAndTheChallengeIsDrawnAgainInIt) {
    GameTestWorld::Make<Listener>("awake");
    GameTestWorld::Make<Listener>("asleep").gameObject().SetActive(false);
    scene.Show<PopupSetting>("popupSetting");
    PopupLanguageChoose& popup = scene.Show<PopupLanguageChoose>(POPUP);
    scene.driver().StepSeconds(0.5);
    const std::string vietnameseTitle = scene.events->GetLocalizeText("UI_Settings");

    ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, "btnEnglish")));
    EXPECT_EQ(Preferences::GetString("language"), "en");
    EXPECT_EQ(heard, std::vector<std::string>{"awake:en"});
    EXPECT_EQ(scene.events->GetLocalizeText("UI_Settings"), "Settings");
    EXPECT_NE(vietnameseTitle, "Settings");
    EXPECT_EQ(scene.driver().LabelText(PopupScene::PathIn("popupSetting", "txtTitle")), "Settings");
    auto* flag = scene.driver().Find(PopupScene::PathIn("popupSetting", "imgLanguage"))->GetComponent<engine::Image>();
    EXPECT_EQ(flag->sprite->name, "flag_en");

    const auto& challenge = GameSystem::userdata.specialEvent;
    ASSERT_TRUE(IsRowOfTheTables(*scene.events, challenge));
    auto saved = FileUtilities::LoadUserData();
    ASSERT_TRUE(saved && saved->specialEvent);
    EXPECT_EQ(*saved->specialEvent, *challenge);

    scene.driver().StepSeconds(0.25);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST_F(PopupLanguageChooseTest, TheLanguageAlreadyStoredStillReloadsTheTablesAndDrawsANewChallenge) {
    Preferences::SetString("language", "en");
    scene.events->LoadAllData();
    Preferences::SetString("language", "vi");  // stored, but the tables still read English
    GameSystem::userdata.specialEvent = scene.events->GetRandomSpecialEvent();
    const auto before = GameSystem::userdata.specialEvent;
    ASSERT_EQ(scene.events->GetLocalizeText("UI_Settings"), "Settings");

    PopupLanguageChoose& popup = scene.Show<PopupLanguageChoose>(POPUP);
    popup.ChooseLanguage("vi");
    EXPECT_EQ(scene.events->GetLocalizeText("UI_Settings"), "Cài đặt");
    EXPECT_NE(GameSystem::userdata.specialEvent, before);
    EXPECT_TRUE(IsRowOfTheTables(*scene.events, GameSystem::userdata.specialEvent));
}

}  // namespace

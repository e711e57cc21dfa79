/*
 * Follows a language choice from the popup's button to everything that depends on it: the stored
 * preference, the game's and the kit's text tables, active listeners, the settings popup and the
 * announced challenge in the user data. The choice reloads the tables first-hand, and the
 * challenge is then relabelled by its event code while its progress stays. Listeners write into
 * one shared list, which the fixture empties before each test.
 */
#include "game/popups/PopupLanguageChoose.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/preferences/Preferences.h"
#include "common/game/PopupScene.h"
#include "game/kingdom/FileUtilities.h"
#include "game/localization/LocalizeText.h"
#include "game/popups/PopupSetting.h"
#include "packages/mini-localization/LocalizationManager.h"

namespace {

using engine::Preferences;

const std::string POPUP = "popupLanguageChoose";

// What the listeners were told, as "name:language" in order of arrival. It is global, so it
// outlives a test and SetUp has to clear it.
std::vector<std::string> heard;

// Records each notice under its object's name, so a test can tell which objects were reached.
class Listener : public engine::Component, public ILanguageChangeListerner {
public:
    void NotifyLanguageChange(const std::string& language) override { heard.push_back(name() + ":" + language); }
};

class PopupLanguageChooseTest : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    PopupScene scene;
};

TEST_F(PopupLanguageChooseTest, EveryActiveListenerAndTheKitFollowTheChoiceAndTheChallengeOnlyChangesItsTexts) {
    GameTestWorld::Make<Listener>("awake");
    // An inactive object must not be told: below, heard holds "awake:en" and nothing from this
    // one.
    GameTestWorld::Make<Listener>("asleep").gameObject().SetActive(false);
    // A challenge already announced, due on day 7.
    SpecialEvent flood;
    flood.eventCode = "LuLut";
    // The event code alone is enough here: Relabel returns an event carrying the name from the
    // tables in use.
    auto pending = scene.events->tables.Relabel(flood);
    ASSERT_TRUE(pending);
    ASSERT_EQ(pending->eventName, "Lũ lớn");
    // The state of a challenge under way, set by hand so that a relabelling which rebuilt the
    // event from the tables alone would lose it.
    pending->occurDay = 7;
    pending->toldTheKing = true;
    pending->toldDay = 5;
    pending->requireGold = 123;
    GameSystem::userdata.specialEvent = pending;
    scene.Show<PopupSetting>("popupSetting");
    PopupLanguageChoose& popup = scene.Show<PopupLanguageChoose>(POPUP);
    scene.driver().StepSeconds(0.5);
    // Taken before the switch, so the later comparison proves that the text really changed rather
    // than being English all along.
    const std::string vietnameseTitle = scene.events->GetLocalizeText("UI_Settings");
    ASSERT_EQ(Korvane::MiniLocalization::LocalizationManager::GetText("general_accept_btn"), "Đồng ý");

    ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, "btnEnglish")));
    EXPECT_EQ(Preferences::GetString("language"), "en");
    EXPECT_EQ(heard, std::vector<std::string>{"awake:en"});
    EXPECT_EQ(scene.events->GetLocalizeText("UI_Settings"), "Settings");
    EXPECT_NE(vietnameseTitle, "Settings");
    EXPECT_EQ(scene.driver().LabelText(PopupScene::PathIn("popupSetting", "txtTitle")), "Settings");
    auto* flag = scene.driver().Find(PopupScene::PathIn("popupSetting", "imgLanguage"))->GetComponent<engine::Image>();
    EXPECT_EQ(flag->sprite->name, "flag_en");
    // The message boxes' buttons read the kit's own table.
    EXPECT_EQ(Korvane::MiniLocalization::LocalizationManager::GetText("general_accept_btn"), "OK");

    const auto& challenge = GameSystem::userdata.specialEvent;
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->eventCode, "LuLut");
    EXPECT_EQ(challenge->eventName, "The Great Flood");
    EXPECT_EQ(challenge->occurDay, 7);
    EXPECT_TRUE(challenge->toldTheKing);
    EXPECT_EQ(challenge->toldDay, 5);
    EXPECT_EQ(challenge->requireGold, 123);
    // The test never saves by itself, so finding the relabelled challenge on disk shows that the
    // choice wrote the user data.
    auto saved = FileUtilities::LoadUserData();
    ASSERT_TRUE(saved && saved->specialEvent);
    EXPECT_EQ(*saved->specialEvent, *challenge);

    scene.driver().StepSeconds(0.25);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST_F(PopupLanguageChooseTest, TheChoiceLoadsTheTablesOnceEvenWhenTheyAlreadyReadAnotherLanguage) {
    Preferences::SetString("language", "en");
    scene.events->LoadAllData();
    // The order matters: the tables are loaded under "en" first, and only then is the preference
    // changed. Choosing "vi" must therefore go by what the tables hold, not by the preference
    // already matching.
    Preferences::SetString("language", "vi");  // stored, but the tables still read English
    ASSERT_EQ(scene.events->GetLocalizeText("UI_Settings"), "Settings");

    PopupLanguageChoose& popup = scene.Show<PopupLanguageChoose>(POPUP);
    popup.ChooseLanguage("vi");
    EXPECT_EQ(scene.events->GetLocalizeText("UI_Settings"), "Cài đặt");

    // Told of the language its tables are in, the event manager does not read them again.
    scene.events->tables.localizeTexts.TryAdd("marker", "kept");
    // A key missing from the tables comes back as its own name. "kept" therefore means the tables
    // were left alone, and "marker" after the switch to English means they were read anew.
    scene.events->NotifyLanguageChange("vi");
    EXPECT_EQ(scene.events->GetLocalizeText("marker"), "kept");
    scene.events->NotifyLanguageChange("en");
    EXPECT_EQ(scene.events->GetLocalizeText("marker"), "marker");
}

TEST_F(PopupLanguageChooseTest, AChallengeTheNewTablesLackStaysAsItWas) {
    auto pending = std::make_shared<SpecialEvent>();
    pending->eventCode = "NotInTheTables";
    pending->eventName = "Cũ";
    pending->occurDay = 4;
    GameSystem::userdata.specialEvent = pending;
    scene.Show<PopupLanguageChoose>(POPUP).ChooseLanguage("en");
    // Compares the shared pointers, so the challenge must be the same object and not an equal
    // copy.
    EXPECT_EQ(GameSystem::userdata.specialEvent, pending);
    EXPECT_EQ(pending->eventName, "Cũ");
    EXPECT_EQ(pending->occurDay, 4);
}

}  // namespace

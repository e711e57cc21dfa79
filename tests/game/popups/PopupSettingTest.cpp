#include "game/popups/PopupSetting.h"

#include <gtest/gtest.h>

#include "engine/preferences/Preferences.h"
#include "common/game/PopupScene.h"
#include "game/popups/PopupLanguageChoose.h"

namespace {

using engine::Preferences;

const std::string POPUP = "popupSetting";

struct Switch {
    const char* button;
    std::string_view key;
    const char* handle;
};

const Switch SWITCHES[] = {
    {"btnMusic", AudioSystem::PREF_MUSIC, "groupMusic/handleMusic"},
    {"btnSound", AudioSystem::PREF_SOUND, "groupSound/handleSound"},
};

engine::Vector2 HandlePlace(PopupScene& scene, const Switch& s) {
    return scene.driver().Find(PopupScene::PathIn(POPUP, s.handle))->rectTransform()->anchoredPosition();
}

bool Enabled(PopupScene& scene, const Switch& s) {
    return s.key == AudioSystem::PREF_MUSIC ? scene.audio->audioSourceMusic->volume() == 1 : scene.audio->soundEnable;
}

TEST(PopupSetting, EachSwitchTurnsOffAtItsFirstTapAndOnAgainAtTheNext) {
    for (const Switch& s : SWITCHES) {
        SCOPED_TRACE(s.button);
        PopupScene scene;
        scene.Show<PopupSetting>(POPUP);
        scene.driver().StepSeconds(0.5);
        ASSERT_FALSE(Preferences::HasKey(s.key));
        ASSERT_TRUE(Enabled(scene, s));

        ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, s.button)));
        EXPECT_EQ(Preferences::GetInt(s.key, -1), 0);
        EXPECT_EQ(HandlePlace(scene, s), engine::Vector2(-54, 0));
        EXPECT_FALSE(Enabled(scene, s));

        ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, s.button)));
        EXPECT_EQ(Preferences::GetInt(s.key, -1), 1);
        EXPECT_EQ(HandlePlace(scene, s), engine::Vector2(54, 0));
        EXPECT_TRUE(Enabled(scene, s));
    }
}

TEST(PopupSetting, ASwitchLeftOffInAnEarlierSessionOpensAtItsOffPlace) {
    PopupScene scene;
    Preferences::SetInt(AudioSystem::PREF_SOUND, 0);
    scene.Show<PopupSetting>(POPUP);
    scene.driver().Step();
    EXPECT_EQ(HandlePlace(scene, SWITCHES[1]), engine::Vector2(-54, 0));
    EXPECT_EQ(HandlePlace(scene, SWITCHES[0]), engine::Vector2(54, 0));
    ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, "btnSound")));
    EXPECT_EQ(HandlePlace(scene, SWITCHES[1]), engine::Vector2(54, 0));
    EXPECT_TRUE(scene.audio->soundEnable);
}

std::string FlagShown(PopupScene& scene) {
    auto* flag = scene.driver().Find(PopupScene::PathIn(POPUP, "imgLanguage"))->GetComponent<engine::Image>();
    return flag->sprite ? flag->sprite->name : "";
}

TEST(PopupSetting, TheFlagIsTheStoredLanguagesAndEnglishWhenNoneIsStored) {
    PopupScene scene(false);
    PopupSetting& popup = scene.Show<PopupSetting>(POPUP);
    EXPECT_EQ(FlagShown(scene), "flag_en");

    Preferences::SetString("language", "vi");
    popup.HidePopup();
    scene.driver().StepSeconds(0.5);
    scene.Show<PopupSetting>(POPUP);
    EXPECT_EQ(FlagShown(scene), "flag_vi");

    popup.NotifyLanguageChange("en");
    EXPECT_EQ(FlagShown(scene), "flag_en");
}

TEST(PopupSetting, PopsInAndOutAndOpensTheLanguageChoice) {
    PopupScene scene;
    PopupSetting& popup = scene.Show<PopupSetting>(POPUP);
    EXPECT_FLOAT_EQ(popup.transform().localScale().x, 0.8f);
    scene.driver().StepSeconds(0.5);
    EXPECT_FLOAT_EQ(popup.transform().localScale().x, 1);

    ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, "btnClose")));
    scene.driver().StepSeconds(0.15);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    scene.driver().StepSeconds(0.1);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(popup.transform().localScale().x, 0.8f);

    scene.Show<PopupSetting>(POPUP);
    scene.driver().StepSeconds(0.5);
    ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, "btnLanguage")));
    auto* choice = Korvane::MiniPopup::UIManager::GetPopup<PopupLanguageChoose>("popupLanguageChoose");
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->gameObject().activeInHierarchy());
    EXPECT_TRUE(scene.log.Errors().empty()) << scene.log.Errors().front();
}

}  // namespace

/*
 * Drives the settings popup through its buttons and checks three things for a setting: the stored
 * preference, what the popup displays, and the effect on the game. It covers the music and sound
 * switches, the language flag, the comfort buttons, the opening and closing animation, and the
 * export and import of the save. Showing the popup reads the stored preferences, so a test of an
 * earlier session stores them before Show. The save tests go through a real file in a scratch
 * folder and compare it byte for byte.
 */
#include "game/popups/PopupSetting.h"

#include <gtest/gtest.h>

#include "engine/preferences/Preferences.h"
#include "common/engine/ScratchFolder.h"
#include "common/game/PopupScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "game/kingdom/FileUtilities.h"
#include "game/popups/PopupLanguageChoose.h"

namespace {

using engine::Preferences;

const std::string POPUP = "popupSetting";

// One on/off switch: the button to tap, the preference it stores and the handle that moves, the
// last as a path inside the popup.
struct Switch {
    const char* button;
    std::string_view key;
    const char* handle;
};

const Switch SWITCHES[] = {
    {"btnMusic", AudioSystem::PREF_MUSIC, "groupMusic/handleMusic"},
    {"btnSound", AudioSystem::PREF_SOUND, "groupSound/handleSound"},
};

// The handle rests at x = 54 when its switch is on and at x = -54 when it is off.
engine::Vector2 HandlePlace(PopupScene& scene, const Switch& s) {
    return scene.driver().Find(PopupScene::PathIn(POPUP, s.handle))->rectTransform()->anchoredPosition();
}

// Asks the audio system rather than the popup. Music counts as on when its source plays at volume
// 1, while sound has a flag of its own.
bool Enabled(PopupScene& scene, const Switch& s) {
    return s.key == AudioSystem::PREF_MUSIC ? scene.audio->audioSourceMusic->volume() == 1 : scene.audio->soundEnable;
}

TEST(PopupSetting, EachSwitchTurnsOffAtItsFirstTapAndOnAgainAtTheNext) {
    for (const Switch& s : SWITCHES) {
        SCOPED_TRACE(s.button);
        PopupScene scene;
        scene.Show<PopupSetting>(POPUP);
        scene.driver().StepSeconds(0.5);
        // With nothing stored, a switch counts as on. The first tap must therefore store 0, not 1.
        ASSERT_FALSE(Preferences::HasKey(s.key));
        ASSERT_TRUE(Enabled(scene, s));

        ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, s.button)));
        // The default of -1 tells a missing key apart from a stored 0.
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
    // Stored before the popup is shown, because the handles take their places from the preferences
    // on opening.
    Preferences::SetInt(AudioSystem::PREF_SOUND, 0);
    scene.Show<PopupSetting>(POPUP);
    scene.driver().Step();
    EXPECT_EQ(HandlePlace(scene, SWITCHES[1]), engine::Vector2(-54, 0));
    // The music handle is checked as well, to show that the stored sound setting moves only its
    // own handle.
    EXPECT_EQ(HandlePlace(scene, SWITCHES[0]), engine::Vector2(54, 0));
    ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, "btnSound")));
    EXPECT_EQ(HandlePlace(scene, SWITCHES[1]), engine::Vector2(54, 0));
    EXPECT_TRUE(scene.audio->soundEnable);
}

// Gives an empty string when the image has no sprite, so a missing flag fails the comparison
// instead of crashing.
std::string FlagShown(PopupScene& scene) {
    auto* flag = scene.driver().Find(PopupScene::PathIn(POPUP, "imgLanguage"))->GetComponent<engine::Image>();
    return flag->sprite ? flag->sprite->name : "";
}

TEST(PopupSetting, TheFlagIsTheStoredLanguagesAndEnglishWhenNoneIsStored) {
    PopupScene scene(false);
    PopupSetting& popup = scene.Show<PopupSetting>(POPUP);
    EXPECT_EQ(FlagShown(scene), "flag_en");

    Preferences::SetString("language", "vi");
    // The new preference is picked up by the next opening, so the popup is hidden, given time to
    // go, and shown again.
    popup.HidePopup();
    scene.driver().StepSeconds(0.5);
    scene.Show<PopupSetting>(POPUP);
    EXPECT_EQ(FlagShown(scene), "flag_vi");

    // The preference still says "vi" here, so the flag has to follow the language passed in the
    // notice.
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
    // The closing animation ends between 0.15 and 0.25 seconds after the tap. The popup stays
    // active until then, and is left at scale 0.8, where the next opening begins.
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

TEST(PopupSetting, EachComfortButtonStepsItsSettingAndShowsItInTheLanguageInUse) {
    PopupScene scene;
    scene.Show<PopupSetting>(POPUP);
    scene.driver().StepSeconds(0.5);
    // Reads a button's value label; "?" stands for a label that was not found.
    auto value = [&](const char* button) {
        return scene.driver().LabelText(PopupScene::PathIn(POPUP, std::string(button) + "/txtValue")).value_or("?");
    };
    EXPECT_EQ(value("btnTextSpeed"), "Vừa");
    EXPECT_EQ(value("btnReducedMotion"), "Tắt");
    EXPECT_EQ(value("btnSignNotices"), "Tắt");

    struct Step {
        const char* button;
        const char* shown;
        std::string_view key;
        const char* stored;
    };
    // The rows run in order on one popup, each starting from the state the row before left. Text
    // speed goes from normal through fast, instant and slow back to normal. Sign notices are
    // tapped only once and stay on, which the English "On" further down relies on.
    const Step steps[] = {
        {"btnTextSpeed", "Nhanh", "textSpeed", "fast"},    {"btnTextSpeed", "Tức thì", "textSpeed", "instant"},
        {"btnTextSpeed", "Chậm", "textSpeed", "slow"},     {"btnTextSpeed", "Vừa", "textSpeed", "normal"},
        {"btnReducedMotion", "Bật", "reducedMotion", "1"}, {"btnReducedMotion", "Tắt", "reducedMotion", "0"},
        {"btnSignNotices", "Bật", "signNotices", "1"},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, step.button))) << step.button;
        EXPECT_EQ(value(step.button), step.shown);
        // Text speed is stored as a word and the other two as integers, so the integers are turned
        // into text to share one comparison.
        const std::string stored = step.key == "textSpeed" ? Preferences::GetString(step.key)
                                                           : std::to_string(Preferences::GetInt(step.key, -1));
        EXPECT_EQ(stored, step.stored) << step.button;
    }

    // A language switch relabels them at once.
    ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, "btnLanguage")));
    scene.driver().StepSeconds(0.5);
    ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn("popupLanguageChoose", "btnEnglish")));
    EXPECT_EQ(value("btnTextSpeed"), "Normal");
    EXPECT_EQ(value("btnSignNotices"), "On");
    EXPECT_EQ(scene.driver().LabelText(PopupScene::PathIn(POPUP, "txtReducedMotion")), "Reduced motion");
}

// The desktop's exchange folder, pointed at a scratch folder for one test.
class Downloads {
public:
    // folder_ is already built when this body runs, so its path is valid. The destructor unsets
    // the variable before folder_ is destroyed, so no later test is pointed at this folder.
    Downloads() { setenv("XDG_DOWNLOAD_DIR", folder_.Path().c_str(), 1); }
    ~Downloads() { unsetenv("XDG_DOWNLOAD_DIR"); }
    std::filesystem::path File() const { return folder_ / "Game.weeklyhow"; }

private:
    ScratchFolder folder_;
};

// A file that cannot be read becomes "(none)", which makes a comparison with real content fail
// with a readable message.
std::string Read(const std::filesystem::path& file) { return engine::ReadWholeFile(file).value_or("(none)"); }

TEST(PopupSetting, AnExportedSaveImportedLaterBringsItsKingdomBack) {
    PopupScene scene;
    Downloads downloads;
    GameSystem::userdata.diamond = 42;
    GameSystem::userdata.kingdomStat->people = 321;
    GameSystem::SaveUserDataToLocal();
    // The bytes on disk are the reference for both directions: the export must equal them, and the
    // import must put them back.
    const std::string exported = Read(FileUtilities::SavePath());
    scene.Show<PopupSetting>(POPUP);
    scene.driver().StepSeconds(0.5);

    ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, "btnExportSave")));
    EXPECT_EQ(Read(downloads.File()), exported);
    scene.driver().StepSeconds(2);  // the banner that says so goes

    // The changed kingdom is saved too, so the import has to replace both the values in memory and
    // the file on disk. Diamonds go from 42 to 7 and must come back as 42.
    GameSystem::userdata.diamond = 7;
    GameSystem::userdata.kingdomStat->people = 5;
    GameSystem::SaveUserDataToLocal();
    // The game starts over within the tap's frame, so the button is gone by the time it reports.
    scene.driver().Click(PopupScene::PathIn(POPUP, "btnImportSave"));
    // Build index 0 is the loading scene, so the game has started again from its beginning.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 0);
    EXPECT_EQ(GameSystem::userdata.diamond, 42);
    EXPECT_EQ(GameSystem::userdata.kingdomStat->people, 321);
    EXPECT_EQ(Read(FileUtilities::SavePath()), exported);  // the very bytes, not a rewrite
    EXPECT_TRUE(scene.log.Errors().empty()) << scene.log.Errors().front();
}

TEST(PopupSetting, AFileThatIsNoSaveLeavesTheKingdomAlone) {
    struct Case {
        const char* what;
        // A plain function pointer suffices because the lambdas below capture nothing.
        std::string (*file)(const std::string& save);  // the file the player picks, from the real save
    };
    const Case cases[] = {
        {"text", [](const std::string&) { return std::string("not a save at all"); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"a save cut short", [](const std::string& save) { return save.substr(0, save.size() / 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new scene, and with it a log of its own, so the count of exactly one
        // error below holds per case.
        PopupScene scene;
        Downloads downloads;
        GameSystem::userdata.diamond = 42;
        GameSystem::SaveUserDataToLocal();
        const std::string saved = Read(FileUtilities::SavePath());
        // Goes where the import looks, so it needs Downloads to exist already.
        ScratchFolder::Put(downloads.File(), c.file(saved));
        scene.Show<PopupSetting>(POPUP);
        scene.driver().StepSeconds(0.5);

        ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, "btnImportSave")));
        EXPECT_EQ(GameSystem::userdata.diamond, 42);
        EXPECT_EQ(Read(FileUtilities::SavePath()), saved);
        ASSERT_EQ(scene.log.Errors().size(), 1u);
        EXPECT_TRUE(scene.log.Errors()[0].starts_with("The file to import is not a save")) << scene.log.Errors()[0];
    }
}

}  // namespace

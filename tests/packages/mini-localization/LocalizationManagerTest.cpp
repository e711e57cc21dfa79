/*
 * Exercises the localization manager from start-up through choosing languages, failed choices and
 * stored overrides. Start builds a scene over a folder of resources and adds the manager; the
 * tests then go through the manager's static functions, which need such an instance. They watch
 * the text returned for a key, the captured error log, and `updates`, counted by a listener on the
 * static OnUpdateText event. Overrides are kept in the preferences, so a test stores them before
 * the call that reads them.
 */
#include "packages/mini-localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/preferences/Preferences.h"
#include "engine/storage/DataFolder.h"
#include "common/engine/ScratchFolder.h"
#include "common/packages/UIScene.h"

namespace {

using Korvane::MiniLocalization::LanguageName;
using Korvane::MiniLocalization::LocalizationManager;
using Korvane::MiniLocalization::OnlineXmlKey;
using Korvane::MiniLocalization::SystemLanguage;
using packages_testing::UIScene;
using Lines = std::vector<std::string>;

std::string Override(const std::string& entries) {
    return "<?xml version=\"1.0\"?><root><group>" + entries + "</group></root>";
}

class LocalizationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before Load, so the preferences come from the scratch folder.
        engine::DataFolder::Set(data.Path());
        engine::Preferences::Load();
        updates = 0;
        // The event is static and outlives the fixture, while the listener holds `this`; TearDown
        // has to remove it or a later change would call into a dead object.
        listener = LocalizationManager::OnUpdateText.AddListener([this] { ++updates; });
    }
    void TearDown() override {
        LocalizationManager::OnUpdateText.RemoveListener(listener);
        // Preferences are static as well, and an override left in them could change the next test.
        engine::Preferences::DeleteAll();
    }

    void Start(std::string_view folder = "localization-manager") {
        scene = std::make_unique<UIScene>(packages_testing::FixtureResources(folder));
        // Belongs to the scene, so the pointer is of no use once `scene` is reset or replaced.
        manager = scene->Add("LocalizationManager", "LocalizationManager")->GetComponent<LocalizationManager>();
    }
    std::string CurrentLanguage() const {
        auto* current = LocalizationManager::GetCurrentLanguage();
        return current ? LanguageName(current->SystemLanguage()) : "none";
    }

    // Members are destroyed in reverse order, so the scene goes while the folder and the log
    // capture still exist.
    ScratchFolder data;
    engine::LogCapture log;
    int updates = 0;
    int listener = 0;
    std::unique_ptr<UIScene> scene;
    LocalizationManager* manager = nullptr;
};

TEST_F(LocalizationManagerTest, WithoutAManagerTextsReadLoadingAndTheOperationsFail) {
    UIScene empty;
    EXPECT_EQ(LocalizationManager::GetText("general_accept_btn"), "Loading...");
    EXPECT_FALSE(LocalizationManager::ChooseLanguage(SystemLanguage::Vietnamese));
    EXPECT_FALSE(LocalizationManager::OnLanguageXmlOnlineChange());
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), nullptr);
    EXPECT_FALSE(LocalizationManager::GetAllLanguageItem());
    // Five calls above, four lines: one of them answers without logging.
    EXPECT_EQ(log.Errors(), Lines(4, "[Localization] LocalizationManager instance is null!"));
}

TEST_F(LocalizationManagerTest, StartsWithTheOfferedLanguagesButNoneChosen) {
    Start();
    EXPECT_TRUE(log.Has("[Localization] Init Localization Manager"));
    EXPECT_TRUE(log.Errors().empty());
    std::vector<SystemLanguage> offered;
    for (const auto& [language, item] : manager->localizationLanguageItemDic) offered.push_back(language);
    EXPECT_EQ(offered,
              (std::vector<SystemLanguage>{SystemLanguage::English, SystemLanguage::Japanese, SystemLanguage::Korean,
                                           SystemLanguage::Thai, SystemLanguage::Vietnamese}));
    EXPECT_EQ(LocalizationManager::GetText("general_accept_btn"), "general_accept_btn");
    EXPECT_EQ(LocalizationManager::GetText(""), "");
    EXPECT_EQ(CurrentLanguage(), "none");
    auto all = LocalizationManager::GetAllLanguageItem();
    ASSERT_TRUE(all);
    // Five languages are on offer although the asset lists six items, as one language stands in it
    // twice.
    EXPECT_EQ(all->size(), 6u);  // the asset as written, read again
}

TEST_F(LocalizationManagerTest, ChoosingALanguageRebuildsTheTableAndTellsTheListenersOnce) {
    Start();
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(SystemLanguage::Vietnamese));
    EXPECT_EQ(LocalizationManager::GetText("general_accept_btn"), "Đồng ý");  // the later item of the language
    EXPECT_EQ(CurrentLanguage(), "Vietnamese");
    EXPECT_EQ(updates, 1);
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(SystemLanguage::English));
    EXPECT_EQ(LocalizationManager::GetText("general_accept_btn"), "OK");
    // The Vietnamese file holds this key, so getting the key itself back shows that the old texts
    // are gone, not merged.
    EXPECT_EQ(LocalizationManager::GetText("greeting"), "greeting");
    EXPECT_EQ(updates, 2);
}

TEST_F(LocalizationManagerTest, AFailedChoiceKeepsTheLanguageAndTellsNoOne) {
    struct Case {
        SystemLanguage language;
        std::string error;
        std::string acceptText;  // what the table holds afterwards
    };
    // French is not offered at all; the others are, and fail on their file. Where `error` is
    // empty, some error is required but its words are left open.
    const Case cases[] = {
        {SystemLanguage::French, "[Localization] French does not esixts!", "Đồng ý"},
        {SystemLanguage::Japanese, "", "Đồng ý"},  // not well-formed: found before the table is touched
        {SystemLanguage::Thai, "[Localization] Thai has no language file", "Đồng ý"},
        {SystemLanguage::Korean, "", "Đồng ý"},  // a fault after one entry: that entry is not taken either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageName(c.language));
        Start();
        ASSERT_TRUE(LocalizationManager::ChooseLanguage(SystemLanguage::Vietnamese));
        // The successful choice has raised the event once, so counting starts over for the failing
        // one.
        updates = 0;
        log.Clear();
        EXPECT_FALSE(LocalizationManager::ChooseLanguage(c.language));
        ASSERT_FALSE(log.Errors().empty());
        if (!c.error.empty()) {
            EXPECT_EQ(log.Errors(), Lines{c.error});
        }
        EXPECT_EQ(LocalizationManager::GetText("general_accept_btn"), c.acceptText);
        EXPECT_EQ(CurrentLanguage(), "Vietnamese");
        EXPECT_EQ(updates, 0);
        // Start would build the next scene before its assignment drops this one; resetting first
        // keeps two managers from living side by side.
        scene.reset();
    }
}

TEST_F(LocalizationManagerTest, TheStoredOverrideIsLaidOverTheFileAndCanBeAppliedAgain) {
    Start();
    EXPECT_FALSE(LocalizationManager::OnLanguageXmlOnlineChange());
    EXPECT_EQ(log.Errors(), Lines{"[Localization] LocalizationManager currentLanguage is null!"});
    log.Clear();

    const std::string key = OnlineXmlKey(SystemLanguage::Vietnamese);
    // greeting is in the language file and gets replaced, which is logged; fresh is new and is
    // added without an error.
    engine::Preferences::SetString(key, Override(R"(<t name="greeting">Chào</t><t name="fresh">Mới</t>)"));
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(SystemLanguage::Vietnamese));
    EXPECT_EQ(LocalizationManager::GetText("greeting"), "Chào");
    EXPECT_EQ(LocalizationManager::GetText("fresh"), "Mới");
    EXPECT_EQ(log.Errors(), Lines{"[Localization] greeting  had replace by online xml"});

    engine::Preferences::SetString(key, Override(R"(<t name="general_accept_btn">Được</t>)"));
    updates = 0;
    ASSERT_TRUE(LocalizationManager::OnLanguageXmlOnlineChange());
    EXPECT_EQ(LocalizationManager::GetText("general_accept_btn"), "Được");
    EXPECT_EQ(LocalizationManager::GetText("fresh"), "Mới");  // laid on top, not rebuilt
    EXPECT_EQ(updates, 1);

    // With nothing stored the call still succeeds and still tells the listeners, taking `updates`
    // from 1 to 2.
    engine::Preferences::DeleteKey(key);
    EXPECT_TRUE(LocalizationManager::OnLanguageXmlOnlineChange());
    EXPECT_EQ(updates, 2);
}

TEST_F(LocalizationManagerTest, WithoutTheSettingsAssetNoLanguageIsOffered) {
    Start("no-such-folder");
    EXPECT_EQ(log.Errors(), Lines{"[Localization] Missing Korvane LocalizationSettings"});
    log.Clear();
    EXPECT_FALSE(LocalizationManager::ChooseLanguage(SystemLanguage::Vietnamese));
    EXPECT_FALSE(LocalizationManager::GetAllLanguageItem());
    // The first line comes from the choice, as no language is on offer; the second from
    // GetAllLanguageItem, which looks for the asset again.
    EXPECT_EQ(log.Errors(), (Lines{"[Localization] Vietnamese does not esixts!",
                                   "[Localization] Missing Korvane LocalizationSettings"}));
}

TEST_F(LocalizationManagerTest, TheShippedLanguagesHaveTheirAcceptButtonText) {
    Start(packages_testing::ShippedResources().string());
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(SystemLanguage::Vietnamese));
    EXPECT_EQ(LocalizationManager::GetText("general_accept_btn"), "Đồng ý");
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(SystemLanguage::English));
    EXPECT_EQ(LocalizationManager::GetText("general_accept_btn"), "OK");
    EXPECT_NE(LocalizationManager::GetCurrentLanguage()->flagSpr, nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

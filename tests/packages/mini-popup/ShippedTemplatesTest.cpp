// The package's templates and its settings asset as the game ships them.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "packages/mini-popup/UISettings.h"
#include "common/packages/UIScene.h"

namespace {

using Korvane::MiniPopup::UISettings;

TEST(ShippedTemplates, EveryTemplateLoadsWithAllItsArtAndTheBoxesKeepTheirPopupNames) {
    packages_testing::UIScene scene;
    // Capturing starts before the first template loads, so a complaint logged during loading
    // reaches the final check.
    engine::LogCapture log;
    const auto folder = packages_testing::ShippedResources() / "templates" / "mini-popup";
    int loaded = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        engine::Template made = engine::Resources::LoadTemplate(name);
        ASSERT_NE(made, nullptr);
        ASSERT_NE(scene.Instantiate(name), nullptr);
        // Both variants of a box are opened under the box's popup name.
        const bool box = name.ends_with("BoxPopup");
        // The prefix is cut only from boxes: "TMP_UIMessageBoxPopup" must be named
        // "UIMessageBoxPopup", while a template outside the box group keeps its full file name.
        EXPECT_EQ(made->name(), box && name.starts_with("TMP_") ? name.substr(4) : name);
        ++loaded;
    }
    // The exact count keeps an empty folder from passing unnoticed, and it has to change whenever
    // a template is added or removed.
    EXPECT_EQ(loaded, 13);
    scene.driver.Step();
    // The first line is read only when the check fails, which means the list has one.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST(ShippedTemplates, TheSettingsListTheRichBoxes) {
    packages_testing::UIScene scene;
    auto settings = engine::Resources::LoadSettings<UISettings>(UISettings::ResourcesPath);
    ASSERT_NE(settings, nullptr);
    // This must stop the test on failure, because the next lines index the first two entries.
    // Their order is checked too.
    ASSERT_GE(settings->UIPopupBases().size(), 2u);  // the game's popups follow the package's boxes
    EXPECT_EQ(settings->UIPopupBases()[0]->file(), "templates/mini-popup/TMP_UIMessageBoxPopup.json");
    EXPECT_EQ(settings->UIPopupBases()[1]->file(), "templates/mini-popup/TMP_UIYesNoMessageBoxPopup.json");
    EXPECT_TRUE(settings->UIViewBases().empty());
    EXPECT_EQ(settings->Font()->name, "Main");
}

}  // namespace

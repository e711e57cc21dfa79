// The templates of the extra popups and the word of the speech, as the game ships them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/resources/Resources.h"
#include "engine/scene/Objects.h"
#include "common/game/PopupScene.h"
#include "packages/mini-popup/UISettings.h"

namespace {

// Walks the folder of shipped templates instead of a fixed list of names, so a template added
// there is tested without touching this code.
TEST(ExtrasTemplates, EachLoadsWithAllItsArtAndEveryPopupIsListedUnderItsName) {
    PopupScene scene;
    auto settings = engine::Resources::LoadSettings<Korvane::MiniPopup::UISettings>("Korvane UISettings");
    ASSERT_NE(settings, nullptr);
    std::vector<std::string> listed;
    // Only set entries are asked for their name, because the settings list may hold empty ones.
    for (const engine::Template& popup : settings->UIPopupBases())
        if (popup) listed.push_back(popup->name());

    const auto folder = std::filesystem::path(GameTestWorld::ShippedResources()) / "templates" / "game" / "extras";
    int popups = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        engine::GameObject* made =
            engine::Instantiate(engine::Resources::LoadTemplate(name), engine::FindByPath("/CanvasPopup"));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->name(), name);
        // A template whose root carries no UIPopupBase only has to load under its file name; it is
        // neither counted nor looked up in the settings.
        if (!made->GetComponent<Korvane::MiniPopup::Core::UIPopupBase>()) continue;
        ++popups;
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end());
    }
    // Keeps the loop from passing on too few files. A popup template added to the folder needs
    // this number raised.
    EXPECT_EQ(popups, 7);
    scene.driver().Step();
    // The streamed front() is evaluated only when the check fails, so it never runs on an empty
    // log.
    EXPECT_TRUE(scene.log.Lines().empty()) << scene.log.Lines().front().text;
}

}  // namespace

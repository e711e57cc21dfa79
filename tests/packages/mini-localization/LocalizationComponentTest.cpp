/*
 * Checks that a label component shows the text of its key, follows language changes while it is
 * enabled and drops out while it is not. Labels are built on a canvas by Labelled, a manager is
 * added to the same scene, and ChooseLanguage raises the static OnUpdateText event that the labels
 * listen to. A label may be made before the manager or before a language is chosen, which is when
 * the fallback texts appear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "packages/mini-localization/LocalizationComponent.h"
#include "packages/mini-localization/LocalizationManager.h"
#include "packages/mini-localization/TMP_LocalizationComponent.h"
#include "common/packages/UIScene.h"

namespace {

using namespace Korvane::MiniLocalization;
using packages_testing::UIScene;

// Counts its refreshes.
class CountedLabel : public LocalizationComponent {
public:
    int refreshes = 0;
    void OnUpdateText() override {
        ++refreshes;
        LocalizationComponent::OnUpdateText();
    }
};

class LocalizationComponentTest : public ::testing::Test {
protected:
    // The label kind and the component are chosen apart, so a test can also pair two that do not
    // match.
    template <class Label, class Component>
    Component* Labelled(const std::string& key) {
        engine::GameObject* object = engine::GameObject::CreateUI("label", scene.canvas);
        object->AddComponent<Label>()->text = "as made";
        // Inactive until the key is set, so that the first enabling already reads the right text.
        object->SetActive(false);
        auto* component = object->AddComponent<Component>();
        component->SetKey(key);
        object->SetActive(true);
        return component;
    }
    static std::string TextOf(const engine::Component& component) {
        return component.GetComponent<engine::TextLabel>()->text;
    }

    UIScene scene;
};

TEST_F(LocalizationComponentTest, LabelsReadTheKeysTextAndFollowEveryLanguageChange) {
    auto* plain = Labelled<engine::Text, LocalizationComponent>("general_accept_btn");
    auto* rich = Labelled<engine::RichText, TMP_LocalizationComponent>("general_accept_btn");
    EXPECT_EQ(TextOf(*plain), "Loading...");  // no manager yet
    scene.Add("LocalizationManager", "LocalizationManager");
    plain->OnUpdateText();
    EXPECT_EQ(TextOf(*plain), "general_accept_btn");  // no language yet
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(SystemLanguage::Vietnamese));
    EXPECT_EQ(TextOf(*plain), "Đồng ý");
    EXPECT_EQ(TextOf(*rich), "Đồng ý");
    EXPECT_EQ(plain->mainTxt(), plain->GetComponent<engine::Text>());

    rich->gameObject().SetActive(false);
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(SystemLanguage::English));
    EXPECT_EQ(TextOf(*plain), "OK");
    EXPECT_EQ(TextOf(*rich), "Đồng ý");  // told nothing while inactive
    rich->gameObject().SetActive(true);
    EXPECT_EQ(TextOf(*rich), "OK");
}

TEST_F(LocalizationComponentTest, ALabelEnabledAgainListensOnce) {
    scene.Add("LocalizationManager", "LocalizationManager");
    auto* label = Labelled<engine::Text, CountedLabel>("general_accept_btn");
    // Both ways of switching off, the component and its object, must remove the listener, or a
    // second one would pile up here.
    label->SetEnabled(false);
    label->SetEnabled(true);
    label->gameObject().SetActive(false);
    label->gameObject().SetActive(true);
    EXPECT_EQ(LocalizationManager::OnUpdateText.listenerCount(), 1);
    // Enabling refreshes the label too, so those counts are dropped before the language change.
    label->refreshes = 0;
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(SystemLanguage::English));
    EXPECT_EQ(label->refreshes, 1);
    label->SetEnabled(false);
    EXPECT_EQ(LocalizationManager::OnUpdateText.listenerCount(), 0);
}

TEST_F(LocalizationComponentTest, WithoutALabelOfItsKindTheRefreshDoesNothing) {
    scene.Add("LocalizationManager", "LocalizationManager");
    // The object carries a Text while the component looks for a RichText, so there is nothing to
    // write to.
    auto* rich = Labelled<engine::Text, TMP_LocalizationComponent>("general_accept_btn");
    ASSERT_TRUE(LocalizationManager::ChooseLanguage(SystemLanguage::English));
    EXPECT_EQ(TextOf(*rich), "as made");
}

}  // namespace

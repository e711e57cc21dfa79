/*
 * Checks that a label shows its key's text in the current language, and that a language change
 * reaches the listeners that are active at that moment. The fixture builds a fresh world on the
 * fixture tables for each test, but leaves the event manager to the tests, so that one of them can
 * look at a label before any manager exists. Labels are judged by their text, while the Ear
 * listeners write what they hear to one shared list.
 */
#include "game/localization/LocalizeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/preferences/Preferences.h"
#include "engine/scene/Objects.h"
#include "common/game/GameTestWorld.h"
#include "game/kingdom/EventManager.h"

namespace {

using engine::GameObject;

std::vector<std::string> told;

// Notes which listener heard which language; one of them adds another listener as it hears.
class Ear : public engine::Component, public ILanguageChangeListerner {
public:
    bool spawnsAnother = false;
    void NotifyLanguageChange(const std::string& language) override {
        told.push_back(name() + ":" + language);
        if (spawnsAnother) GameTestWorld::Make<Ear>("late");
    }
};

class LocalizeTextTest : public ::testing::Test {
protected:
    // The list lives at namespace scope and outlives the fixture, so without this the entries of
    // an earlier test would turn up in the next comparison.
    void SetUp() override { told.clear(); }

    engine::RichText& Label(const std::string& key, const std::string& text, bool active = true) {
        GameObject* object = GameObject::CreateUI("label");
        object->SetActive(active);
        auto* label = object->AddComponent<engine::RichText>();
        label->text = text;
        object->AddComponent<LocalizeText>()->key = key;
        return *label;
    }

    GameTestWorld world{std::string(VELLMORA_FIXTURES_DIR) + "/tables/resources"};
};

TEST_F(LocalizeTextTest, ShowsTheKeysTextWhenEnabledAndKeepsItsOwnWithoutTheTables) {
    engine::RichText& early = Label("NoGold", "made with");
    early.gameObject().GetComponent<LocalizeText>()->UpdateDisplay();
    EXPECT_EQ(early.text, "made with");  // no event manager yet

    GameTestWorld::Make<EventManager>("EventManager");
    engine::RichText& label = Label("", "placeholder");
    label.gameObject().GetComponent<LocalizeText>()->key = "NoGold";
    // The component was added while its key was still empty, so the label is switched off and on
    // again to make it look up the key set since.
    label.gameObject().SetActive(false);
    label.gameObject().SetActive(true);
    EXPECT_EQ(label.text, "Văn bản NoGold");
    GameObject::Create("bare")->AddComponent<LocalizeText>()->UpdateDisplay();  // no label: nothing to do
}

TEST_F(LocalizeTextTest, TheBroadcastReachesActiveListenersAndHiddenLabelsCatchUpWhenShown) {
    GameTestWorld::Make<EventManager>("EventManager");
    engine::RichText& shown = Label("NoGold", "");
    engine::RichText& hidden = Label("NoGold", "", false);
    // Showing the label once gives it the Vietnamese text; hidden again, it has something outdated
    // to hold on to while the broadcast passes it by.
    hidden.gameObject().SetActive(true);
    hidden.gameObject().SetActive(false);
    ASSERT_EQ(hidden.text, "Văn bản NoGold");

    engine::Preferences::SetString("language", "en");
    ILanguageChangeListerner::NotifyAll("en");  // the manager reloads first: it is older
    EXPECT_EQ(shown.text, "Text NoGold");
    EXPECT_EQ(hidden.text, "Văn bản NoGold");
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(hidden.text, "Text NoGold");
}

TEST_F(LocalizeTextTest, EveryActiveListenerIsToldOnceInSceneOrder) {
    GameObject* parent = GameObject::Create("parent");
    GameTestWorld::Make<Ear>("first", parent);
    GameTestWorld::Make<Ear>("asleep").gameObject().SetActive(false);
    GameTestWorld::Make<Ear>("spawner").spawnsAnother = true;
    GameTestWorld::Make<Ear>("last");
    ILanguageChangeListerner::NotifyAll("vi");
    // "asleep" is missing because it is inactive, and "late" because it was added while the
    // broadcast was already under way.
    EXPECT_EQ(told, (std::vector<std::string>{"first:vi", "spawner:vi", "last:vi"}));
}

}  // namespace

/*
 * Runs EventManager inside a test world with small two-language tables and reaches it through its
 * static Instance. The tables are read when the manager is made, on LoadAllData and on a language
 * notification, so the language tests store the preference first and trigger the reading
 * afterwards. The static judges take the kingdom from the Gameplay object and the advertisement
 * state from AdManager, which is why tests create those objects when they need them. The last test
 * follows one choice from the shared tables to the saved user data.
 */
#include "game/kingdom/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/preferences/Preferences.h"
#include "common/game/GameTestWorld.h"
#include "game/kingdom/FileUtilities.h"
#include "common/game/KingdomTestData.h"

namespace {

// The small two-language tables of the fixtures.
std::string FixtureResources() { return std::string(VELLMORA_FIXTURES_DIR) + "/tables/resources"; }

class EventManagerTest : public ::testing::Test {
protected:
    const KingdomEvent& Event(std::string_view id) const {
        for (const KingdomEvent& e : manager().AllEvents())
            if (e.eventId == id) return e;
        // An id the tables lack throws with the id as its text, so a wrong name fails the test
        // clearly instead of yielding some other event.
        throw std::out_of_range(std::string(id));
    }
    EventManager& manager() const { return *EventManager::Instance; }

    GameTestWorld world{FixtureResources()};
    engine::LogCapture log;
};

TEST_F(EventManagerTest, ReadsTheTablesOfTheStoredLanguageVietnameseByDefault) {
    GameTestWorld::Make<EventManager>("EventManager");
    EXPECT_EQ(Event("StartGame").question, "Chào mừng bệ hạ!#Hãy trị vì thật tốt.");
    EXPECT_EQ(manager().GetLocalizeText("NoGold"), "Văn bản NoGold");
    EXPECT_EQ(manager().GetLocalizeText("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(manager().AllCharacterDatas().front().titleName, "Đức vua");
    EXPECT_FALSE(manager().VisitPlaceDatas().empty());
    EXPECT_TRUE(log.Errors().empty());

    engine::Preferences::SetString("language", "en");
    GameTestWorld::Make<EventManager>("EventManager");  // the last one made is published
    EXPECT_EQ(Event("StartGame").question, "Welcome, Your Majesty!#Rule well.");
    EXPECT_EQ(manager().GetLocalizeText("NoGold"), "Text NoGold");
}

TEST_F(EventManagerTest, AnUnknownStoredLanguageFallsBackToVietnameseWithOneLine) {
    // An empty value and a wrongly cased one count as unknown too: language codes are compared
    // exactly.
    for (const char* stored : {"xx", "", "EN"}) {
        SCOPED_TRACE(stored);
        engine::Preferences::SetString("language", stored);
        log.Clear();
        GameTestWorld::Make<EventManager>("EventManager");
        EXPECT_EQ(Event("StartGame").question, "Chào mừng bệ hạ!#Hãy trị vì thật tốt.");
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unknown language \"" + std::string(stored) +
                                                         "\" in the preferences; the game plays in \"vi\""});
        // The fallback is written back to the preferences. That is why the second load below finds
        // a known language and adds no second line.
        EXPECT_EQ(engine::Preferences::GetString("language"), "vi");
        manager().LoadAllData();  // read again: nothing more to say
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

TEST_F(EventManagerTest, ALanguageChangeReloadsEveryTableWhileTheDrawnChallengeKeepsItsWords) {
    GameTestWorld::Make<EventManager>("EventManager");
    // The shared pointer keeps the drawn challenge alive after the reload has replaced the table
    // it came from.
    std::shared_ptr<SpecialEvent> pending = manager().GetRandomSpecialEvent();
    ASSERT_TRUE(pending);
    // The text is copied, so the later comparison would notice a change made inside the pending
    // object.
    const std::string before = *pending->eventName;

    engine::Preferences::SetString("language", "en");
    ILanguageChangeListerner::NotifyAll("en");
    EXPECT_EQ(Event("StartGame").question, "Welcome, Your Majesty!#Rule well.");
    EXPECT_EQ(manager().GetLocalizeText("NoHappy"), "Text NoHappy");
    EXPECT_EQ(*pending->eventName, before);
    EXPECT_NE(manager().AllSpecialEvents().front().get(), pending.get());
}

TEST_F(EventManagerTest, TheJudgesReadTheGameScreensKingdom) {
    GameTestWorld::Make<GameSystem>("GameSystem");
    GameTestWorld::Make<EventManager>("EventManager");
    Gameplay& gameplay = GameTestWorld::Make<Gameplay>("Gameplay");
    // A reference to the kingdom the judges read: changes made through it take effect at the next
    // check.
    KingdomStat& kingdom = *gameplay.kingdomStat;

    KingdomEvent rich = testdata::Event("Rich");
    rich.requireGold = 300;
    kingdom.gold = 299;
    EXPECT_FALSE(EventManager::CheckCanHappen(rich));
    kingdom.gold = 300;
    EXPECT_TRUE(EventManager::CheckCanHappen(rich));

    // With gold at 300 the event would pass, so the refusal below is due to the sprint filter: 1
    // is not in the set.
    manager().SetSprint({2});
    rich.sprint = 1;
    EXPECT_FALSE(EventManager::CheckCanHappen(rich));

    KingdomEvent start = testdata::Event("StartGame");
    EXPECT_TRUE(EventManager::CheckHappenImediately(start));
    kingdom.morningCount = 1;
    EXPECT_FALSE(EventManager::CheckHappenImediately(start));

    kingdom.dayCount = 4;
    std::shared_ptr<SpecialEvent> challenge = manager().GetRandomSpecialEvent();
    // The challenge is placed two days after the draw: drawn on day 4, it is told on day 4 and
    // falls on day 6.
    EXPECT_EQ(challenge->occurDay, 6);
    EXPECT_EQ(challenge->toldDay, 4);
}

TEST_F(EventManagerTest, WithoutAGameScreenThereIsNoKingdomToJudge) {
    GameTestWorld::Make<EventManager>("EventManager");
    const KingdomEvent start = testdata::Event("StartGame");
    EXPECT_THROW(EventManager::CheckHappenImediately(start), std::exception);  // the event choice logs it
}

TEST_F(EventManagerTest, TheProgrammerAsksOnlyWhileARewardedAdvertIsReady) {
    GameTestWorld::Make<Gameplay>("Gameplay");
    GameTestWorld::Make<EventManager>("EventManager");
    const KingdomEvent programmer = testdata::Event("XemQuangCao_Vang", "LapTrinhVien");
    EXPECT_FALSE(EventManager::CheckCanHappen(programmer));  // no ad service at all

    GameTestWorld::Make<AdManager>("AdManager");
    EXPECT_FALSE(EventManager::CheckCanHappen(programmer));  // still loading
    // Loading needs the world to run, so the driver advances it until the advertisement is ready
    // or the limit is reached.
    ASSERT_TRUE(world.driver().RunUntil([] { return AdManager::IsRewardedAdReady(); }, 2));
    EXPECT_TRUE(EventManager::CheckCanHappen(programmer));
    // Showing uses up the ready advertisement, and the programmer is silent again until another
    // has loaded.
    AdManager::ShowRewardedAds(nullptr);
    EXPECT_FALSE(EventManager::CheckCanHappen(programmer));  // the next one is loading
}

TEST_F(EventManagerTest, TheGameScreensChoiceRunsOnTheManagersTablesAndSaves) {
    GameTestWorld::Make<GameSystem>("GameSystem");
    GameTestWorld::Make<EventManager>("EventManager");
    Gameplay& gameplay = GameTestWorld::Make<Gameplay>("Gameplay");
    gameplay.eventSelection.PrepareCurrentEvent();
    ASSERT_TRUE(gameplay.currentEvent());
    EXPECT_EQ(gameplay.currentEvent()->eventId, "StartGame");
    // The addresses are compared, not the contents: the selection shares the manager's list and
    // holds no copy of its own.
    EXPECT_EQ(gameplay.kingdomEvents().get(), manager().tables.allEvents.get());
    // Read back from storage, this shows that the choice itself saved the drawn challenge and the
    // asked event; the test makes no save call.
    std::optional<UserData> saved = FileUtilities::LoadUserData();
    ASSERT_TRUE(saved && saved->specialEvent);
    EXPECT_TRUE(*saved->kingdomStat->happens->Find("StartGame"));
}

}  // namespace

// The game's popups on the real game screen: the message, the side effect, the day's summary,
// the challenge cards and the game's end, opened as the game opens them.
#include <gtest/gtest.h>

#include "engine/scene/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "common/game/GameScreen.h"
#include "game/ads/RewardManager.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/FileUtilities.h"
#include "game/popups/PopupDayFinish.h"
#include "game/popups/PopupGameOver.h"
#include "game/popups/PopupSpecialEventStatus.h"
#include "game/popups/PopupStatus.h"
#include "packages/mini-popup/UIManager.h"

namespace {

using Korvane::MiniPopup::UIManager;

// Every test runs on its own GameScreen, opened before the test body. The flags in Gameplay and
// the user data in GameSystem are static and don't belong to this object, so a test that depends
// on one sets it first.
class PopupsTest : public ::testing::Test {
protected:
    void SetUp() override { screen.Open(); }

    // The cast gives null when the popup under that name is of another type, so callers assert the
    // result before using it.
    template <class T>
    T* Show(std::string_view name) {
        return dynamic_cast<T*>(UIManager::ShowPopup(name));
    }
    // The popup must already stand under /CanvasPopup, because the object found is dereferenced
    // directly.
    float Height(std::string_view name) {
        return screen.driver().Find(std::string("/CanvasPopup/") + std::string(name))->transform().position().y;
    }

    GameScreen screen;
};

TEST_F(PopupsTest, AMessageShownTwiceReusesItsPopupAndItsCloseReleasesTheTurnAtOnce) {
    screen.gameplay().ShowMessage("một");
    // Time passes between the two messages, so finding the popup back at SHOW_FROM below means
    // that the show was restarted.
    screen.driver().StepSeconds(0.5);
    auto* first = UIManager::GetPopup<PopupStatus>("popupStatus");
    screen.gameplay().ShowMessage("hai");
    EXPECT_EQ(UIManager::GetPopup<PopupStatus>("popupStatus"), first);
    EXPECT_EQ(first->txtMessage->text, "hai");
    EXPECT_FLOAT_EQ(Height("popupStatus"), PopupStatus::SHOW_FROM);  // the show starts again
    screen.driver().StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Height("popupStatus"), PopupStatus::SHOW_AT);

    // Cleared by hand, because the flag is static and an earlier true would make the check after
    // the click meaningless.
    Gameplay::nextButtonClicked = false;
    Gameplay::awaitedPopup = "popupStatus";  // as the turn that opened it
    ASSERT_TRUE(screen.driver().Click("/CanvasPopup/popupStatus/btnClose"));
    EXPECT_TRUE(Gameplay::nextButtonClicked);
    EXPECT_TRUE(screen.PopupShown("popupStatus"));                             // still fading out
    EXPECT_FALSE(screen.driver().Click("/CanvasPopup/popupStatus/btnClose"));  // leaving, it answers no more
    // The close is a fade of its own: the turn is released on the click, while the popup
    // disappears only within this time.
    screen.driver().StepSeconds(1.1);
    EXPECT_FALSE(screen.PopupShown("popupStatus"));
}

TEST_F(PopupsTest, ACallbackPopupForcedClosedReportsCancelOnceAndYesWithoutACallbackStillCloses) {
    auto* card = Show<PopupSpecialEventStatus>("popupSpecialEventStatus");
    ASSERT_NE(card, nullptr);
    std::vector<PopupButtonSelected> reports;
    // The callback keeps a reference to the local list, so a second report from any later close in
    // this test would show up in it.
    card->SetCallBack([&reports](PopupButtonSelected selected) { reports.push_back(selected); });
    screen.driver().StepSeconds(0.3);
    screen.driver().PressBack();
    // The second press arrives while the card is already closing. The list must still hold one
    // Cancel, otherwise whoever waits on the callback would be answered twice.
    screen.driver().PressBack();
    EXPECT_EQ(reports, std::vector<PopupButtonSelected>{PopupButtonSelected::Cancel});
    screen.driver().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 0);  // shrunk away, still active
    EXPECT_TRUE(card->gameObject().activeSelf());

    // Shown again without a new SetCallBack. The count of reports stays at 1 after the Yes, so the
    // callback of the first showing must not survive into this one.
    Show<PopupSpecialEventStatus>("popupSpecialEventStatus");
    card->OnSelectYes();
    screen.driver().StepSeconds(0.3);
    // With no callback to answer, Yes closes the card and deactivates it, unlike the forced close
    // above, which leaves it active at scale 0.
    EXPECT_FALSE(card->gameObject().activeSelf());
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(PopupsTest, TheChallengeCardCountsTheDaysLeftAndKeepsItsTextsWithoutAChallenge) {
    struct Case {
        std::int32_t occurDay, dayCount;
        const char* daysLeft;
    };
    auto* card = Show<PopupSpecialEventStatus>("popupSpecialEventStatus");
    ASSERT_NE(card, nullptr);
    auto challenge = std::make_shared<SpecialEvent>();
    challenge->eventName = "Lũ lụt";
    challenge->description = "Mưa lớn sắp đến";
    challenge->affectStat = "people";
    challenge->changeStatNumber = -20;
    GameSystem::userdata.specialEvent = challenge;
    // The text is occurDay minus dayCount: 7 - 5 gives 2 and 6 - 6 gives 0, which still reads
    // "days".
    for (const Case& c : {Case{7, 5, "2 days left"}, Case{6, 6, "0 days left"}}) {
        challenge->occurDay = c.occurDay;
        screen.kingdom().dayCount = c.dayCount;
        // The card is filled when it is shown, so it is closed first, given time to finish, and
        // then opened again to pick up the changed days.
        card->OnSelectNo();
        screen.driver().StepSeconds(0.3);
        Show<PopupSpecialEventStatus>("popupSpecialEventStatus");
        EXPECT_EQ(card->txtDayLeft->text, c.daysLeft);
        EXPECT_EQ(card->card.txtEventTitle->text, "Lũ lụt");
        EXPECT_EQ(card->card.txtNumberRequire->text, "-20");
        EXPECT_EQ(card->card.imgRequireType->sprite->name, "icon_people");
    }
    // Without a challenge there is nothing to count from. The expected "0 days left" is the text
    // left by the last case, 6 - 6, and the card must still open.
    GameSystem::userdata.specialEvent = nullptr;
    card->OnSelectNo();
    screen.driver().StepSeconds(0.3);
    Show<PopupSpecialEventStatus>("popupSpecialEventStatus");
    EXPECT_EQ(card->txtDayLeft->text, "0 days left");
    EXPECT_TRUE(card->gameObject().activeSelf());
}

TEST_F(PopupsTest, TheDaysSummaryShowsTheChangesAndClosingItSettlesTheDayOnce) {
    struct Case {
        std::int32_t happiness;
        const char* verdict;
        std::int32_t peopleChange;
    };
    // With 100 people, happiness above 100 brings in the whole surplus, so 130 adds 30. Below 100
    // half the shortfall leaves, rounded toward zero: 99 loses 0, 97 is 3 short and loses 1, 40 is
    // 60 short and loses 30. The verdict turns at exactly 100.
    for (const Case& c : {Case{100, "Dân vui.", 0}, Case{99, "Dân buồn.", 0}, Case{97, "Dân buồn.", -1},
                          Case{40, "Dân buồn.", -30}, Case{130, "Dân vui.", 30}}) {
        SCOPED_TRACE(c.happiness);
        KingdomStat& k = screen.kingdom();
        k.gold = 180;
        // Gold goes from 200 to 180, so the summary must show -20 in red. Happiness equals its
        // last value, and a change of 0 counts as green.
        k.lastGold = 200;
        k.happiness = c.happiness;
        k.lastHappiness = c.happiness;
        k.people = 100;
        k.lastPeople = 100;
        auto* summary = Show<PopupDayFinish>("popupDayFinish");
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->txtTitle->text, "Day 1 completed!");
        EXPECT_EQ(summary->txtGold->text, "-20");
        EXPECT_EQ(summary->txtGold->color, Constants::COLOR_RED);
        EXPECT_EQ(summary->txtHappiness->text, "0");
        EXPECT_EQ(summary->txtHappiness->color, Constants::COLOR_GREEN);
        EXPECT_EQ(summary->txtStatus->text, c.verdict);
        screen.driver().StepSeconds(1.1);
        Gameplay::nextButtonClicked = false;
        Gameplay::awaitedPopup = "popupDayFinish";  // as the turn that opened it
        ASSERT_TRUE(screen.driver().Click("/CanvasPopup/popupDayFinish/btnClose"));
        // Its result is not checked, but a second settling would show in the people: the case of
        // 40 would lose its 30 twice.
        screen.driver().Click("/CanvasPopup/popupDayFinish/btnClose");  // a quick second tap
        EXPECT_TRUE(Gameplay::nextButtonClicked);
        // The last values are taken over on the click itself, before any time has been stepped.
        EXPECT_EQ(k.lastGold, 180);
        // Long enough for both the fade of the popup and the change of people, which lands after
        // the close.
        screen.driver().StepSeconds(1.5);
        EXPECT_EQ(k.people, 100 + c.peopleChange);
        EXPECT_EQ(k.lastPeople, 100);  // taken before the change landed
        EXPECT_FALSE(screen.PopupShown("popupDayFinish"));
    }
}

TEST_F(PopupsTest, TheGameOverShowsItsReplayOnlyOnceTheTitleHasComeInAndTheBackKeyDoesNotLeave) {
    auto* end = Show<PopupGameOver>("popupGameOver");
    ASSERT_NE(end, nullptr);
    // The sequence is a coroutine run by the gameplay object, so it moves on only while the driver
    // steps time.
    screen.gameplay().StartCoroutine(end->ShowGameOver("Hết rồi.", "GAME OVER"));
    screen.driver().StepSeconds(0.5);
    // Pressed in the middle of the sequence. The replay button, the scale of 1 and the popup still
    // being shown prove that the key neither closed the popup nor stopped the coroutine.
    screen.driver().PressBack();
    bool replayBeforeTitle = false;
    screen.driver().RunUntil([&] {
        // The |= remembers a single bad moment: if the button is ever active while the title's
        // alpha is below 1, later good frames can't hide it.
        replayBeforeTitle |= end->btnReplay->gameObject().activeSelf() && end->txtGameOverTitle->color.a < 1;
        return end->btnReplay->gameObject().activeSelf();
    });
    EXPECT_FALSE(replayBeforeTitle);
    EXPECT_EQ(end->txtContent->text, "Hết rồi.");
    EXPECT_EQ(end->txtGameOverTitle->text, "GAME OVER");
    EXPECT_FLOAT_EQ(end->transform().localScale().x, 1);
    EXPECT_TRUE(screen.PopupShown("popupGameOver"));
}

TEST_F(PopupsTest, TheBackKeyClosesASideEffectLikeItsOwnControlSoTheTurnGoesOn) {
    // Only the second number is set, and it belongs to happiness: the 110 expected at the end is
    // the starting 100 plus this 10.
    screen.gameplay().StartCoroutine(screen.gameplay().ShowSideEffect(0, 10, 0, "Chuông nhà thờ vang."));
    ASSERT_TRUE(screen.WaitForPopup("popupSideEffect"));
    // Nothing else closes the popup here, so the coroutine can reach its change of happiness only
    // if the back key counts as a real close.
    screen.driver().PressBack();
    screen.driver().StepSeconds(1.5);
    EXPECT_FALSE(screen.PopupShown("popupSideEffect"));
    EXPECT_EQ(screen.kingdom().happiness, 110);  // the change came after it
}

TEST_F(PopupsTest, AChallengeOfAnUnknownStatChangesNothingButANewOneIsDrawnAndSavedAndTheRewardBarReturns) {
    auto odd = std::make_shared<SpecialEvent>();
    odd->eventName = "Sương mù";
    odd->affectStat = "weather";
    // The change is large, so if the unknown stat fell through to people, gold or happiness, the
    // comparison below would catch it.
    odd->changeStatNumber = -50;
    GameSystem::userdata.specialEvent = odd;
    // A copy, not a reference, so it keeps the values from before the result is closed.
    const KingdomStat before = screen.kingdom();
    Gameplay::nextButtonClicked = false;
    Gameplay::awaitedPopup = "popupSpecialEventResult";  // as the turn that opened it
    Show<Korvane::MiniPopup::Core::UIPopupBase>("popupSpecialEventResult");
    screen.Close("popupSpecialEventResult");
    // The turn is released some time after the close, so the test waits for the flag instead of
    // stepping a fixed time.
    ASSERT_TRUE(screen.driver().RunUntil([] { return Gameplay::nextButtonClicked; }));
    EXPECT_EQ(screen.kingdom().people, before.people);
    EXPECT_EQ(screen.kingdom().gold, before.gold);
    EXPECT_EQ(screen.kingdom().happiness, before.happiness);
    // This compares the pointers, so a new event object must have replaced the odd one. The next
    // check reads the stored data back and finds the same event code there.
    ASSERT_NE(GameSystem::userdata.specialEvent, odd);
    EXPECT_EQ(FileUtilities::LoadOrCreateUserData().specialEvent->eventCode,
              GameSystem::userdata.specialEvent->eventCode);
    // The reward bar fades out with the result and comes back, so offers go on all session.
    RewardManager& bar = *RewardManager::Instance;
    screen.driver().StepSeconds(6);
    EXPECT_TRUE(bar.gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(bar.GetComponent<engine::CanvasGroup>()->alpha, 1);
}

}  // namespace

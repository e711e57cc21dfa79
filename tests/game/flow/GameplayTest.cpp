// A day of play through the real game scene: the title, the questions, night, the summary, the
// challenge, the endings and a new kingdom.
#include "game/flow/Gameplay.h"

#include <gtest/gtest.h>

#include "engine/ads/SimulatedAdProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "common/game/GameScreen.h"
#include "game/ads/AdManager.h"
#include "game/ads/RewardAdData.h"
#include "packages/mini-popup/UIManager.h"
#include "game/kingdom/Constants.h"
#include "game/scene/BackgroundManager.h"

namespace {

// Marks the pending challenge as already announced, so the next question is the one a test forces
// and not the announcement. It dereferences specialEvent unchecked, so call it once a challenge
// exists, and after any replacement of that record.
void NoAnnouncement() { GameSystem::userdata.specialEvent->toldTheKing = true; }

// The pending challenge, reshaped; the record itself, as the game keeps it.
std::shared_ptr<SpecialEvent> Challenge(std::int32_t occurDay, const char* stat, std::int32_t change) {
    // Copies the pointer, not the record, so the writes below change the challenge the game itself
    // holds. A caller can later compare pointers to learn whether that same record is still
    // pending.
    std::shared_ptr<SpecialEvent> challenge = GameSystem::userdata.specialEvent;
    challenge->occurDay = occurDay;
    challenge->affectStat = stat;
    challenge->changeStatNumber = change;
    return challenge;
}

// Plays the rest of the day's answers (Yes) up to and including the sixth.
void AnswerTheRestOfTheDay(GameScreen& screen) {
    // Six passes cover a whole day of three and three. A call in the middle of a day is fine too,
    // because the way out depends on the kingdom's counters and not on this index.
    for (int answer = 0; answer < Constants::DAY_QUESTION_COUNT + Constants::NIGHT_QUESTION_COUNT; ++answer) {
        // Read before answering: morning 3 and night 2 mean that five answers have counted and the
        // one on screen is the sixth.
        const bool last = screen.kingdom().morningCount == Constants::DAY_QUESTION_COUNT &&
                          screen.kingdom().nightCount == Constants::NIGHT_QUESTION_COUNT - 1;
        if (last) {
            // Answers without waiting, since the sixth answer leads to the day's summary and no
            // further question comes until that popup is closed.
            screen.Answer(true);
            return;
        }
        screen.AnswerAndWait(true);
        // A fatal assertion inside AnswerAndWait returns only from that helper. Without this check
        // the loop would go on answering a screen that is already stuck.
        if (testing::Test::HasFatalFailure()) return;
    }
    FAIL() << "the sixth question never came";
}

// Uses the shipped tables, unlike most tests here, because the opening event and its display name
// come from the real data.
TEST(GameplayFlow, ANewKingdomAsksStartGameFirst) {
    GameScreen screen(GameScreen::Tables::Shipped);
    screen.Open();
    screen.PassTitle("btnStartNew");
    const auto& event = screen.gameplay().currentEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->eventId, "StartGame");
    EXPECT_EQ(screen.driver().LabelText("/Canvas/dialogManager/txtCharacterName"), event->displayName);
}

// Follows one full day through the public counters, the day layer and the popups, then checks that
// the counters start over for day 1.
TEST(GameplayFlow, TheThirdAnswerBringsNightTheSixthTheSummaryAndTheNextDayStartsAtMorning) {
    GameScreen screen;
    // Created before the scene opens, so errors logged while loading are caught along with those
    // of play.
    engine::LogCapture log;
    screen.Open();
    screen.PassTitle();
    EXPECT_FLOAT_EQ(screen.DayLayerAlpha(), 1);
    for (int answer = 0; answer < Constants::DAY_QUESTION_COUNT; ++answer) {
        // Checked ahead of each of the three answers, so night falling one question early, after
        // the second answer, would fail here.
        EXPECT_FALSE(screen.gameplay().IsNight()) << answer;
        screen.AnswerAndWait(true);
    }
    EXPECT_TRUE(screen.gameplay().IsNight());
    EXPECT_FLOAT_EQ(screen.DayLayerAlpha(), 0);  // faded while the next visitor walked in

    AnswerTheRestOfTheDay(screen);
    ASSERT_TRUE(screen.WaitForPopup("popupDayFinish"));
    EXPECT_EQ(screen.kingdom().dayCount, 0);  // the day moves on only after the summary
    EXPECT_EQ(screen.kingdom().nightCount, 3);
    screen.Close("popupDayFinish");
    // The day changes while the next question is being prepared, so the counters are read only
    // once its answers are up.
    ASSERT_TRUE(screen.WaitForAnswers());
    EXPECT_EQ(screen.kingdom().dayCount, 1);
    EXPECT_EQ(screen.kingdom().morningCount, 0);
    EXPECT_EQ(screen.kingdom().nightCount, 0);
    EXPECT_FALSE(screen.gameplay().IsNight());
    EXPECT_FLOAT_EQ(screen.DayLayerAlpha(), 1);
    // The label counts from one while dayCount counts from zero: dayCount 1 reads "2".
    EXPECT_EQ(screen.driver().LabelText("/Canvas/imgDay/txtDay"), "2");
    // The streamed front() is evaluated only when the expectation fails, that is, when the list
    // has at least one error to show.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Sets the challenge for day 1 and plays two evenings: the first must leave it untouched, the
// second must apply it and draw its successor.
TEST(GameplayFlow, AChallengeHitsOnItsDayOnlyAndANewOneIsDrawn) {
    GameScreen screen;
    screen.Open();
    screen.PassTitle();
    const std::shared_ptr<SpecialEvent> challenge = Challenge(1, "happy", -20);

    AnswerTheRestOfTheDay(screen);
    screen.Close("popupDayFinish");
    ASSERT_TRUE(screen.WaitForAnswers());  // day 0 ends without it
    // Compares pointers, so a new challenge with equal contents would fail too: the record must
    // not have been replaced.
    EXPECT_EQ(GameSystem::userdata.specialEvent, challenge);

    AnswerTheRestOfTheDay(screen);
    screen.Close("popupDayFinish");
    ASSERT_TRUE(screen.WaitForPopup("popupSpecialEventResult"));
    // Read while the result popup is still open, because the change is applied after this point.
    // Read after the close, it would already include the -20 and the check below would be off by
    // 20.
    const std::int32_t happiness = screen.kingdom().happiness;
    screen.Close("popupSpecialEventResult");
    ASSERT_TRUE(screen.WaitForAnswers());
    EXPECT_EQ(screen.kingdom().happiness, happiness - 20);
    EXPECT_EQ(screen.kingdom().dayCount, 2);
    const std::shared_ptr<SpecialEvent> next = GameSystem::userdata.specialEvent;
    ASSERT_NE(next, nullptr);
    // The new day is counted from the day the challenge struck: 1 + 2 = 3. Counting the same two
    // days from the already advanced dayCount of 2 would give 4.
    EXPECT_EQ(next->occurDay, 1 + 2);  // drawn before the day moved on
    EXPECT_FALSE(next->toldTheKing);
    // The new challenge has not been told yet, so the first question of day 2 is its announcement.
    EXPECT_EQ(screen.gameplay().currentEvent()->eventId, Constants::EVENT_ANNOUNCE_SPECIAL_EVENT);
}

// The result's sequence outlives its popup, which is gone after one second while a large gain
// of gold still piles its coins: play must go on all the same.
TEST(GameplayFlow, ALargeGoldChallengeLetsTheDayGoOnAfterItsPopupHasGone) {
    GameScreen screen;
    screen.Open();
    screen.PassTitle();
    // Day 0 makes the challenge fall due on the very first evening, so one day of play is enough.
    Challenge(0, "gold", 3000);

    AnswerTheRestOfTheDay(screen);
    screen.Close("popupDayFinish");
    screen.Close("popupSpecialEventResult");
    // Read before waiting for the next question: the full gain must be in the kingdom by the time
    // the popup is closed, whatever the coins are still doing.
    const std::int32_t gold = screen.kingdom().gold;
    ASSERT_TRUE(screen.WaitForAnswers());
    EXPECT_EQ(screen.kingdom().dayCount, 1);
    // Holds only while the six Yes answers leave the starting 200 gold alone, so the default test
    // tables must not gain a gold effect on this path.
    EXPECT_EQ(gold, 200 + 3000);
    // 3200 / 5000 * 40 is 25.6, and the coin count drops the fraction; rounding would give 26.
    EXPECT_EQ(screen.gameplay().currentGoldAppear, 25);  // 3200 of 5000 gold, of 40 coins
}

TEST(GameplayFlow, AStatAtZeroEndsTheGameOnlyAtTheDaysEndAndNothingStartsBehindIt) {
    GameScreen screen;
    screen.Open();
    screen.PassTitle();
    // Gold is emptied in mid-day and the display refreshed at once. The day must still run through
    // its remaining questions and its summary before the ending shows.
    screen.kingdom().gold = 0;
    screen.gameplay().UpdateDisplay();
    AnswerTheRestOfTheDay(screen);
    ASSERT_TRUE(screen.WaitForPopup("popupDayFinish"));
    EXPECT_FALSE(screen.PopupShown("popupGameOver"));
    screen.Close("popupDayFinish");
    ASSERT_TRUE(screen.driver().RunUntil([&] { return screen.PopupShown("popupGameOver"); }));
    // Polls for the complete sentence instead of reading it once, since the popup may be visible
    // before its text is.
    ASSERT_TRUE(screen.driver().RunUntil(
        [&] { return screen.driver().LabelText("/CanvasPopup/popupGameOver/txtContent") == "Kho bạc trống rỗng."; }));
    // Nothing starts behind the ending: no new day, no offer, no question until Play again.
    const std::int32_t day = screen.kingdom().dayCount;
    // Here RunUntil is expected to run out: true would mean that one of the signs of resumed play
    // appeared behind the ending.
    const bool somethingStarted = screen.driver().RunUntil(
        [&] {
            // Three separate signs are watched, because the turn could resume at different stages:
            // the day counter, the advert offer or a question open for an answer.
            return screen.kingdom().dayCount != day || screen.PopupShown("popupWatchAds") ||
                   Gameplay::questionAwaitingAnswer;
        },
        60);
    EXPECT_FALSE(somethingStarted);
    EXPECT_TRUE(screen.PopupShown("popupGameOver"));
}

TEST(GameplayFlow, ReplayStartsANewKingdomAndKeepsTheDiamondsAndThePendingChallenge) {
    GameScreen screen;
    screen.Open();
    screen.PassTitle();
    GameSystem::userdata.diamond = 5;
    // A stat below zero must end the game just as zero does; the gold test above covers the exact
    // zero.
    screen.kingdom().people = -3;
    AnswerTheRestOfTheDay(screen);
    screen.Close("popupDayFinish");
    const std::string replay = "/CanvasPopup/popupGameOver/btnReplay";
    ASSERT_TRUE(screen.driver().RunUntil([&] { return screen.Ready(replay); }));
    // Copied by value, because the replay rebuilds the game's state. The check after it compares
    // contents, so the challenge may live in another record as long as it says the same.
    const SpecialEvent challenge = *GameSystem::userdata.specialEvent;
    // A Ref turns false when its object is destroyed, which is how the test tells a rebuilt scene
    // from one that was merely reset.
    const engine::Ref<Gameplay> before(&screen.gameplay());
    screen.driver().Click(replay);  // the button is gone with its scene by the end of the frame
    screen.driver().Step();
    EXPECT_FALSE(before);  // the game screen was built again
    EXPECT_EQ(screen.kingdom().dayCount, 0);
    EXPECT_EQ(screen.kingdom().people, 100);
    EXPECT_EQ(screen.kingdom().gold, 200);
    EXPECT_FLOAT_EQ(GameSystem::userdata.diamond, 5);
    ASSERT_NE(GameSystem::userdata.specialEvent, nullptr);
    EXPECT_EQ(*GameSystem::userdata.specialEvent, challenge);
    EXPECT_TRUE(screen.driver().IsActive("/CanvasStart"));
}

TEST(GameplayFlow, ASaveMadeAfterTheThirdDayAnswerResumesByNight) {
    GameScreen screen;
    screen.Open();
    screen.PassTitle();
    for (int answer = 0; answer < Constants::DAY_QUESTION_COUNT; ++answer) screen.AnswerAndWait(true);
    // Opens the scene a second time without answering again, so night has to be worked out from
    // the stored morningCount of 3 and not from the answer that first brought it.
    screen.Open();  // as if the app were started again
    EXPECT_EQ(screen.kingdom().morningCount, 3);
    EXPECT_TRUE(screen.gameplay().IsNight());
    // The day layer still fades after a resume, so its full fade time has to pass before the alpha
    // can be compared with 0.
    screen.driver().StepSeconds(Gameplay::DAY_LAYER_FADE_TIME);
    EXPECT_FLOAT_EQ(screen.DayLayerAlpha(), 0);
}

// Plays the tax question from different raise counts. A Yes adds one to the count and, from the
// fifth raise on, halves the people; a No leaves count, people and happiness as they were.
TEST(GameplayFlow, TheFifthTaxRaiseAndEveryLaterOneHalveThePeopleAndANoRaisesNothing) {
    struct Case {
        int raisesBefore;
        bool yes;
        std::int32_t people, expectedPeople, expectedHappiness, expectedRaises;
    };
    // The raise itself costs 15 happiness; the penalty zeroes happiness before that.
    for (const Case& c :
         {Case{3, true, 301, 301, 85, 4}, Case{4, true, 301, 150, -15, 5}, Case{5, true, 150, 75, -15, 6},
          Case{4, false, 301, 301, 100, 4}, Case{7, false, 301, 301, 100, 7}}) {
        SCOPED_TRACE(testing::Message() << c.raisesBefore << (c.yes ? " yes" : " no"));
        GameScreen screen;
        screen.Open();
        screen.PassTitle();
        NoAnnouncement();
        screen.kingdom().tangThueCount = c.raisesBefore;
        screen.kingdom().people = c.people;
        // The forced event is chosen when the next question is drawn, so the question already on
        // screen has to be answered first.
        screen.Force("ForceTax");
        screen.AnswerAndWait(true);
        ASSERT_EQ(screen.gameplay().currentEvent()->eventId, "QuocKhoTrongRong2");
        screen.Answer(c.yes);
        // Only a raise that takes the count above 4 opens the penalty message: 4 + 1 = 5 does, 3 +
        // 1 = 4 does not. The turn waits on that popup, so it must be closed before the next
        // question can come.
        if (c.yes && c.raisesBefore + 1 > 4) {
            ASSERT_TRUE(screen.WaitForPopup("popupStatus"));
            const auto message = screen.driver().LabelText("/CanvasPopup/popupStatus/txtMessage");
            EXPECT_NE(message->find(std::to_string(c.expectedPeople)), std::string::npos) << *message;
            screen.Close("popupStatus");
        }
        ASSERT_TRUE(screen.WaitForAnswers());
        EXPECT_FALSE(screen.PopupShown("popupStatus"));
        EXPECT_EQ(screen.kingdom().tangThueCount, c.expectedRaises);
        EXPECT_EQ(screen.kingdom().people, c.expectedPeople);
        EXPECT_EQ(screen.kingdom().happiness, c.expectedHappiness);
    }
}

// A page is an event without a question: it shows its text in a popup, applies its effect and
// hands over to the next question in the same slot of the day.
TEST(GameplayFlow, AHappyPageGoesOnWithoutCountingAsTheDaysQuestion) {
    GameScreen screen;
    screen.Open();
    screen.PassTitle();
    NoAnnouncement();
    screen.Force("ForcePage");
    screen.Answer(true);
    ASSERT_TRUE(screen.WaitForPopup("popupSideEffect"));
    EXPECT_EQ(screen.driver().LabelText("/CanvasPopup/popupSideEffect/txtMessage"), "Và mọi người sống hạnh phúc.");
    EXPECT_TRUE(screen.driver().IsActive("/CanvasCaption/HappyEnding"));  // above the page and its dimming
    // Taken while the page is still up, so the +10 that follows its close can be measured.
    const std::int32_t gold = screen.kingdom().gold;
    // Must come before the close: the next event is drawn afterwards, and with the flag still set
    // the page could be drawn again.
    screen.Force("ForcePage", false);  // the ordinary questions come back
    screen.Close("popupSideEffect");
    ASSERT_TRUE(screen.WaitForAnswers());
    EXPECT_EQ(screen.kingdom().morningCount, 1);  // only the first answer counted
    EXPECT_EQ(screen.kingdom().gold, gold + 10);
    // Find gives a pointer, so the entry must exist and also be true. The page is marked as having
    // happened, while its entry in selectYes stays false.
    EXPECT_TRUE(screen.kingdom().happens->Find("TrangCoHau") && *screen.kingdom().happens->Find("TrangCoHau"));
    EXPECT_FALSE(*screen.kingdom().selectYes->Find("TrangCoHau"));  // no answer is recorded
}

TEST(GameplayFlow, ABadEndingPageEndsPlay) {
    GameScreen screen;
    screen.Open();
    screen.PassTitle();
    NoAnnouncement();
    screen.Force("ForceBad");
    screen.Answer(true);
    const std::string content = "/CanvasPopup/popupGameOver/txtContent";
    ASSERT_TRUE(
        screen.driver().RunUntil([&] { return screen.driver().LabelText(content) == "Và vương quốc sụp đổ."; }));
    EXPECT_EQ(screen.driver().LabelText("/CanvasPopup/popupGameOver/txtGameOverTitle"), "BAD ENDING");
    // A bad page must not hand over to another question as a happy one does. The current event
    // checked next is still the page, so nothing was drawn after it.
    EXPECT_FALSE(screen.WaitForAnswers(30));
    EXPECT_EQ(screen.gameplay().currentEvent()->eventId, "TrangBuon");
}

TEST(GameplayFlow, WithNothingToAskTheScreenSaysSoAndWaits) {
    GameScreen screen;
    screen.Open();
    screen.PassTitle();
    NoAnnouncement();
    screen.Force("ForceNothing");
    // Uses Answer and not AnswerAndWait, because no event matches and no further answers will be
    // offered.
    screen.Answer(true);
    ASSERT_TRUE(screen.WaitForPopup("popupStatus"));
    EXPECT_EQ(screen.driver().LabelText("/CanvasPopup/popupStatus/txtMessage"), Gameplay::NO_EVENT_MATCH);
    screen.Close("popupStatus");
    // Closing the message must not restart the search for a question; the screen stays idle for
    // the whole wait.
    EXPECT_FALSE(screen.WaitForAnswers(30));
}

// Runs the evening routine directly for twelve seeds and compares each result with a draw
// predicted from the same seed, so no full day has to be played per case.
TEST(GameplayFlow, TheTavernCheersTheKingdomByTenOnADrawOfZeroInThree) {
    struct Announcements : GameplayWatcher {
        int count = 0;
        void OnSideEffect(std::string_view) override { ++count; }
    } announcements;
    // Clears the static watcher on every way out, a failed ASSERT included. Locals die in reverse
    // order: the screen first, with the watcher still valid, then this guard, and last the object
    // the watcher points to.
    struct Unwatch {
        ~Unwatch() { Gameplay::watcher = nullptr; }
    } unwatch;
    GameScreen screen;
    screen.Open();
    screen.PassTitle();
    Gameplay::watcher = &announcements;
    *screen.kingdom().specialBuildings = {"QuanRuou"};
    int cheered = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        // Takes the draw ahead of the routine to learn its outcome. Seeding again on the next line
        // rewinds the stream, so the routine gets the same number.
        const bool acts = engine::Random::Rules().Range(0, 3) == 0;  // the evening's one draw
        engine::Random::Seed(seed);
        const std::int32_t happiness = screen.kingdom().happiness;
        const int before = announcements.count;
        // The routine runs up to its first wait inside StartCoroutine, which is why the
        // announcement can be counted, and an evening without effect found finished, before a
        // frame has passed.
        const engine::RoutineHandle evening = screen.gameplay().StartCoroutine(screen.gameplay().CheckEndDayStatus());
        EXPECT_EQ(announcements.count - before, acts ? 1 : 0);
        if (acts) {
            ++cheered;
            screen.Close("popupSideEffect");
            ASSERT_TRUE(screen.driver().RunUntil([&] { return !evening.IsRunning(); }, 10));
        }
        EXPECT_FALSE(evening.IsRunning());
        EXPECT_EQ(screen.kingdom().happiness, happiness + (acts ? 10 : 0));
    }
    // Together with the upper bound, makes sure that the twelve seeds reached both branches;
    // otherwise one half of the checks could pass without ever having run.
    EXPECT_GT(cheered, 0);
    EXPECT_LT(cheered, 12);
}

TEST(GameplayFlow, TheDaysInterstitialComesAtMostOnceADay) {
    struct Case {
        std::int32_t dayCount, lastShowAdsDay;
        bool asks;
    };
    GameScreen screen;
    screen.Open();
    screen.PassTitle();
    // The cast to a reference throws if another provider is installed, so the test stops here
    // instead of counting adverts that were never simulated.
    auto& provider = dynamic_cast<engine::SimulatedAdProvider&>(engine::AdProvider::Current());
    // An advert is due only when dayCount is greater than lastShowAdsDay. Days 5 and 2 give one
    // advert, not three, and 3 against 4 gives none, which a plain "not equal" test would get
    // wrong.
    for (const Case& c : {Case{1, 1, false}, Case{1, 0, true}, Case{2, 1, true}, Case{5, 2, true}, Case{4, 4, false},
                          Case{3, 4, false}}) {
        SCOPED_TRACE(testing::Message() << c.dayCount << " " << c.lastShowAdsDay);
        if (!AdManager::IsInterstitialReady()) AdManager::LoadInterstitialAds();  // a shown one is spent
        ASSERT_TRUE(screen.driver().RunUntil([] { return AdManager::IsInterstitialReady(); }, 10));
        screen.kingdom().dayCount = c.dayCount;
        screen.kingdom().lastShowAdsDay = c.lastShowAdsDay;
        // The provider's count keeps growing through the cases, so each case measures the
        // difference from here.
        const int shown = provider.shownCount(engine::AdFormat::Interstitial);
        screen.gameplay().CheckShowAds();
        EXPECT_EQ(provider.shownCount(engine::AdFormat::Interstitial) - shown, c.asks ? 1 : 0);
        // When an advert is shown the day is noted, which blocks a second one that day; otherwise
        // the old value has to stay.
        EXPECT_EQ(screen.kingdom().lastShowAdsDay, c.asks ? c.dayCount : c.lastShowAdsDay);
        if (c.asks) screen.CloseAdvert();
    }
}

TEST(GameplayFlow, ALoneYesStandsInTheMiddleOfTheBoxAndGoesBackBesideNo) {
    GameScreen screen;
    screen.Open();
    screen.PassTitle();
    // Looks the button up on each call and reads its current place, so the same check serves
    // before, during and after the lone Yes.
    const auto yesX = [&] {
        return screen.driver().Find("/Canvas/dialogManager/btnYes")->rectTransform()->anchoredPosition().x;
    };
    EXPECT_FLOAT_EQ(yesX(), -240);  // where the scene places it beside No
    screen.AnswerAndWait(true);     // then the prophet announces the pending challenge, Yes alone
    ASSERT_EQ(screen.gameplay().currentEvent()->eventId, "SpecialEvent");
    EXPECT_FALSE(screen.driver().IsActive("/Canvas/dialogManager/btnNo"));
    EXPECT_FLOAT_EQ(yesX(), 0);
    screen.AnswerAndWait(true);
    // The next question offers No again, so Yes has to return to -240; a button that was moved
    // once and never put back would fail here.
    ASSERT_NE(screen.gameplay().currentEvent()->eventId, "SpecialEvent");
    EXPECT_FLOAT_EQ(yesX(), -240);
}

TEST(GameplayFlow, TheTitleReactsToItsFirstTapOnly) {
    struct Case {
        const char* first;
        const char* second;
        std::int32_t gold;  // a saved 777, or a new kingdom's
    };
    for (const Case& c : {Case{"btnContinue", "btnStartNew", 777}, Case{"btnStartNew", "btnContinue", 200}}) {
        SCOPED_TRACE(c.first);
        GameScreen screen;
        screen.Open();
        // Set after the scene has opened, so Continue must keep 777 while a new kingdom must
        // replace it with 200.
        screen.kingdom().gold = 777;
        ASSERT_TRUE(screen.driver().Click(std::string("/CanvasStart/") + c.first));
        // The result is not asserted, since the title may already refuse the tap. What matters is
        // that gold and the question count show the effect of the first one alone.
        screen.driver().Click(std::string("/CanvasStart/") + c.second);
        ASSERT_TRUE(screen.WaitForAnswers());
        EXPECT_FALSE(screen.driver().IsActive("/CanvasStart"));
        EXPECT_EQ(screen.kingdom().gold, c.gold);
        EXPECT_EQ(screen.kingdom().questionForRewardCount, 1);  // play started once
    }
}

// Both answers are tried on the same forced event: each is recorded on its own side, but only Yes
// adds to specialBuildings.
TEST(GameplayFlow, OnlyAYesToABuildingEventRaisesTheBuilding) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        GameScreen screen;
        screen.Open();
        screen.PassTitle();
        NoAnnouncement();
        screen.Force("ForceChurch");
        screen.AnswerAndWait(true);
        ASSERT_EQ(screen.gameplay().currentEvent()->eventId, "XayNhaTho");
        // Cleared before answering, so that the question drawn next is not forced to be the church
        // again.
        screen.Force("ForceChurch", false);
        screen.AnswerAndWait(yes);
        // Compares the whole list, so a building added twice would fail as well as one that is
        // missing.
        EXPECT_EQ(*screen.kingdom().specialBuildings,
                  yes ? std::vector<std::string>{"NhaTho"} : std::vector<std::string>{});
        EXPECT_TRUE(*(yes ? screen.kingdom().selectYes : screen.kingdom().selectNo)->Find("XayNhaTho"));
    }
}

// Covers two kinds of question that leave nothing to type. With no sentence to finish, the answers
// have to appear without the typing ever starting them.
TEST(GameplayFlow, AQuestionWithNoSentencesShowsItsAnswersAtOnce) {
    const std::pair<const char*, const char*> cases[] = {{"ForceEmpty", "CauHoiRong"}, {"ForceHash", "CauHoiDauThang"}};
    for (const auto& [flag, eventId] : cases) {
        SCOPED_TRACE(eventId);
        GameScreen screen;
        screen.Open();
        screen.PassTitle();
        NoAnnouncement();
        screen.Force(flag);
        screen.AnswerAndWait(true);  // times out when the empty question never offers its answers
        ASSERT_EQ(screen.gameplay().currentEvent()->eventId, eventId);
        EXPECT_EQ(screen.driver().LabelText(std::string(GameScreen::DIALOG) + "txtQuestion"), "");
        EXPECT_TRUE(screen.Ready(std::string(GameScreen::DIALOG) + "btnNo"));
        screen.Force(flag, false);
        screen.AnswerAndWait(false);
        EXPECT_TRUE(*screen.kingdom().selectNo->Find(eventId));
    }
}

TEST(GameplayFlow, TheFirstQuestionOfAContinuedDayTakesTheDaysOneStoryAttempt) {
    // The attempt is a one-in-three draw. Cleared only after the first question had drawn, the
    // flag read false there in every seed and the day got a second attempt.
    int attempted = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeded before the screen is built, so the draws made during loading and on the title
        // repeat as well.
        engine::Random::Seed(seed);
        GameScreen screen;
        screen.Open();
        screen.Force("StartGame");  // a day of ordinary questions
        // Day 99 keeps the challenge from falling due. The record must be replaced before
        // NoAnnouncement, which marks whichever one is current.
        GameSystem::userdata.specialEvent = std::make_shared<SpecialEvent>();
        GameSystem::userdata.specialEvent->occurDay = 99;
        NoAnnouncement();
        screen.gameplay().eventSelection.storyEventHappenedToday = true;  // left from an earlier day
        screen.PassTitle();
        ASSERT_NE(screen.gameplay().currentEvent()->eventId, "StartGame");
        // Read after the first question was drawn, so true here should mean that this draw made
        // the attempt, not that the old value survived.
        if (screen.gameplay().eventSelection.storyEventHappenedToday) ++attempted;
    }
    // The two bounds catch opposite mistakes: a flag cleared too late counts 0 of 12, and a stale
    // flag that is never cleared counts 12 of 12.
    EXPECT_GT(attempted, 0);
    EXPECT_LT(attempted, 12);
}

}  // namespace

namespace {

// A release belongs to the popup the turn waits on: for each popup that releases a turn, the
// magnifier's close (a foreign popup) and a late call from a popup that has gone change
// nothing; only the awaited popup's own close releases it.
TEST(TurnRelease, OnlyTheAwaitedPopupsOwnCloseReleasesTheTurn) {
    // A reward of zero gold fills the advert popup with valid data without changing the kingdom.
    RewardAdData pet;
    pet.rewardAdType = RewardAdType::Gold;
    pet.displayText = "quà";
    pet.amount = 0;
    const std::string popups[] = {"popupDayFinish", "popupSideEffect", "popupSpecialEventResult", "popupWatchAds",
                                  "popupStatus"};
    for (const std::string& awaited : popups) {
        SCOPED_TRACE(awaited);
        GameScreen screen;
        screen.Open();
        Korvane::MiniPopup::Core::InstantiateData data;
        // The advert popup takes the reward record and the two message popups take a text; the
        // others open with an empty list.
        if (awaited == "popupWatchAds") data.emplace_back(pet);
        if (awaited == "popupSideEffect" || awaited == "popupStatus") data.emplace_back(std::string("tin"));
        // A popup that closed before this wait began: its late call must not count.
        Korvane::MiniPopup::UIManager::ShowPopup("popupKinhLup");
        screen.Close("popupKinhLup");
        // The popup object can still be fetched after closing. It is kept so that it can make its
        // late call once another popup is awaited.
        auto* gone = Korvane::MiniPopup::UIManager::GetPopup<Korvane::MiniPopup::Core::UIPopupBase>("popupKinhLup");
        ASSERT_NE(gone, nullptr);
        screen.gameplay().StartCoroutine(screen.gameplay().IEShowPopupAndWait(awaited, data));
        ASSERT_TRUE(screen.WaitForPopup(awaited));
        // Starting a wait has to reset the flag; a value left over from an earlier turn would
        // release this one at once.
        EXPECT_FALSE(Gameplay::nextButtonClicked);

        Korvane::MiniPopup::UIManager::ShowPopup("popupKinhLup");  // foreign: opened from the shop
        screen.Close("popupKinhLup");
        Gameplay::ReleaseTurn(*gone);  // late
        // Leaves time for a wrong release to reach the waiting routine, since both calls above
        // might act a few frames later.
        screen.driver().StepSeconds(0.5);
        EXPECT_FALSE(Gameplay::nextButtonClicked);
        EXPECT_TRUE(Gameplay::AwaitedPopupShown());

        screen.Close(awaited);
        // Polled, because the release may follow the popup's closing and not come in the same
        // frame.
        EXPECT_TRUE(screen.driver().RunUntil([] { return Gameplay::nextButtonClicked; }, 10));
        EXPECT_FALSE(Gameplay::AwaitedPopupShown());
    }
}

}  // namespace

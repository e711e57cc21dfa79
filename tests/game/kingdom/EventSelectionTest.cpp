/*
 * Plays the choice of the next question. PrepareCurrentEvent takes up the present tables, draws a
 * challenge if none is stored, picks an event and then records and saves it. The selection reaches
 * its surroundings through six callbacks bound to fixture members, so a test can swap tables or
 * the whole user between questions. Tests that call GetKingdomEvent directly run LoadAllEvents
 * first, because that fills the list and the history maps it reads. Seeds and counts of draws make
 * the random steps checkable.
 */
#include "game/kingdom/EventSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/kingdom/Constants.h"
#include "common/game/KingdomTestData.h"

namespace {

using testdata::Event;
using Strings = std::vector<std::string>;

class EventSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // A fixed seed makes the draws of each test repeat from run to run.
        engine::Random::Seed(1);
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    void SetEvents(std::vector<KingdomEvent> events) {
        // A new list replaces the old pointer and leaves the old list untouched, so a selection
        // still holding the earlier one can go on using it.
        tables.allEvents = std::make_shared<const KingdomTables::EventList>(std::move(events));
    }
    // A challenge the king already knows of, so the announcement stays out of the way.
    void ToldChallenge() {
        user.specialEvent = std::make_shared<SpecialEvent>();
        user.specialEvent->toldTheKing = true;
    }
    KingdomStat& Kingdom() { return *user.kingdomStat; }
    std::string Asked() { return selection.currentEvent ? selection.currentEvent->eventId : "(none)"; }

    UserData user;
    KingdomTables tables;
    int saves = 0;
    int houses = 5;
    bool adReady = false;
    // The first three callbacks return references and look the object up on each call, so
    // assigning a new UserData or a new table in a test reaches the selection at once.
    EventSelection selection{{[this]() -> UserData& { return user; },
                              [this]() -> KingdomStat& { return *user.kingdomStat; },
                              [this]() -> KingdomTables& { return tables; }, [this] { ++saves; },
                              [this] { return houses; }, [this] { return adReady; }}};
    engine::LogCapture log;
};

TEST_F(EventSelectionTest, ANewKingdomAsksStartGameFirstAndThenHearsOfTheChallenge) {
    KingdomEvent announcement = Event("SpecialEvent", "SuGia");
    // NotHappen keeps the announcement out of the ordinary choice. When it is asked below, it can
    // have come only through the special path for an untold challenge.
    announcement.repeat = "NotHappen";
    SetEvents({announcement, Event("StartGame", "Vua"), Event("E1")});
    tables.specialEvents = {std::make_shared<SpecialEvent>()};
    // Marking the day's story attempt as spent skips the story draw, which leaves the ordinary
    // choice to be tested by itself. Other tests below do the same.
    selection.storyEventHappenedToday = true;

    selection.PrepareCurrentEvent();
    EXPECT_EQ(Asked(), "StartGame");
    EXPECT_EQ(user.specialEvent, tables.specialEvents[0]);  // drawn because none was stored
    // The kingdom is on day 0 and the challenge falls two days later.
    EXPECT_EQ(user.specialEvent->occurDay, 2);
    EXPECT_EQ(saves, 2);  // the draw, then the recorded event
    EXPECT_EQ(*Kingdom().happens->Find("StartGame"), true);
    EXPECT_EQ(*Kingdom().happens->Find("E1"), false);
    EXPECT_EQ(Kingdom().happenedQueue->back(), "StartGame");

    // Until told, every question is the announcement, whatever its rule and the history.
    Kingdom().morningCount = 1;
    for (int question = 0; question < 3; ++question) {
        selection.PrepareCurrentEvent();
        EXPECT_EQ(Asked(), "SpecialEvent");
    }
    // Three announcements with one save each, on top of the two from before. The stored challenge
    // is not drawn again.
    EXPECT_EQ(saves, 5);

    user.specialEvent->toldTheKing = true;
    selection.PrepareCurrentEvent();
    EXPECT_EQ(Asked(), "E1");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventSelectionTest, WithoutAChallengeTheAnnouncementIsSkipped) {
    KingdomEvent announcement = Event("SpecialEvent", "SuGia");
    announcement.repeat = "NotHappen";
    SetEvents({announcement, Event("E1")});
    selection.storyEventHappenedToday = true;

    selection.PrepareCurrentEvent();
    EXPECT_EQ(Asked(), "E1");
    EXPECT_EQ(user.specialEvent, nullptr);
    // The single save is for the recorded event; a draw that finds no challenge saves nothing.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(log.Errors(),
              Strings{"No challenge can be drawn: the table \"Vellmora - EventSpecial_vi\" has no challenges"});
}

TEST_F(EventSelectionTest, RecentHistoryHoldsTheLast31Events) {
    ToldChallenge();
    std::vector<KingdomEvent> events;
    // Forty events with forty different characters: with 31 kept away as recent, nine remain to
    // choose from, so the history is never emptied for lack of a candidate.
    for (int i = 0; i < 40; ++i) events.push_back(Event("Q" + std::to_string(i), "C" + std::to_string(i)));
    SetEvents(std::move(events));
    selection.storyEventHappenedToday = true;

    // From an empty history it grows by one a question up to 31, then drops its oldest.
    std::vector<std::string> asked;
    for (std::size_t question = 1; question <= 34; ++question) {
        selection.PrepareCurrentEvent();
        asked.push_back(Asked());
        const auto& queue = *Kingdom().happenedQueue;
        ASSERT_EQ(queue.size(), std::min<std::size_t>(question, 31)) << question;
        EXPECT_EQ(queue.back(), asked.back());
        // At question 34 the queue holds questions 4 to 34, so its front is asked[34 - 31], the
        // fourth question.
        EXPECT_EQ(queue.front(), asked[question <= 31 ? 0 : question - 31]);
    }
}

// The choice keeps what it learnt of the kingdom's maps between questions; a map put in place
// of another (a loaded save) is read afresh, whatever order its ids come in.
TEST_F(EventSelectionTest, AKingdomMapReplacedBetweenQuestionsIsReadAfresh) {
    ToldChallenge();
    KingdomEvent follow = Event("B", "Minh");
    follow.requireYes = "A";
    SetEvents({Event("A", "Lan"), follow});
    selection.storyEventHappenedToday = true;
    selection.LoadAllEvents();
    // A is now recent and B still waits for a Yes to A, so there is no candidate. GetKingdomEvent
    // returns null and does not forget the history itself; that step is seen only through
    // PrepareCurrentEvent.
    Kingdom().happenedQueue->push_back("A");
    EXPECT_EQ(selection.GetKingdomEvent(), nullptr);

    HistoryMap loaded;
    // The loaded map lists B before A, the reverse of the event table. A position remembered from
    // the earlier map would read the wrong id here.
    loaded.TryAdd("B", false);
    loaded.TryAdd("A", true);
    Kingdom().selectYes = loaded;
    // An empty happens map also takes the place of the old one, and LoadAllEvents has to fill in
    // both ids again.
    Kingdom().happens.emplace();
    selection.LoadAllEvents();
    EXPECT_EQ(Kingdom().happens->size(), 2u);
    ASSERT_NE(selection.GetKingdomEvent(), nullptr);
    EXPECT_EQ(selection.GetKingdomEvent()->eventId, "B");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventSelectionTest, RecentEventsAndThePreviousCharacterAreKeptAway) {
    ToldChallenge();
    SetEvents({Event("A", "Lan"), Event("B", "Lan"), Event("C", "Minh"), Event("D", "Minh"), Event("E", "Hoa")});
    selection.storyEventHappenedToday = true;
    selection.LoadAllEvents();
    // The pointer shares ownership of the whole list but points at one event in it, so the event
    // lives as long as the pointer. Here it makes Lan the character who asked last.
    selection.currentEvent =
        std::shared_ptr<const KingdomEvent>(selection.kingdomEvents, &(*selection.kingdomEvents)[0]);
    Kingdom().happenedQueue->push_back("D");
    // Lan's A and B are out because of the character and D because it is recent, which leaves C
    // and E. GetKingdomEvent records nothing, so all 30 draws start from the same state.
    for (int draw = 0; draw < 30; ++draw) {
        std::string chosen = selection.GetKingdomEvent()->eventId;
        EXPECT_TRUE(chosen == "C" || chosen == "E") << chosen;
    }
}

TEST_F(EventSelectionTest, WhenOnlyRecentEventsRemainTheHistoryIsForgottenAndTheCharacterMayRepeat) {
    ToldChallenge();
    SetEvents({Event("A", "Lan"), Event("B", "Minh")});
    selection.storyEventHappenedToday = true;
    selection.LoadAllEvents();
    selection.currentEvent =
        std::shared_ptr<const KingdomEvent>(selection.kingdomEvents, &(*selection.kingdomEvents)[0]);
    *Kingdom().happenedQueue = {"B", "X"};

    // B is recent and A belongs to the character who just asked, so the first search finds
    // nothing. The history is then dropped and the character rule relaxed, and either event may
    // come. The queue ends up holding just the event now asked.
    selection.PrepareCurrentEvent();
    EXPECT_TRUE(Asked() == "A" || Asked() == "B");
    EXPECT_EQ(*Kingdom().happenedQueue, (std::deque<std::string>{Asked()}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventSelectionTest, NothingToAskIsLoggedAndNothingIsRecorded) {
    ToldChallenge();
    KingdomEvent never = Event("A");
    never.repeat = "NotHappen";
    SetEvents({never});
    selection.storyEventHappenedToday = true;

    selection.PrepareCurrentEvent();
    EXPECT_EQ(selection.currentEvent, nullptr);
    EXPECT_EQ(log.Errors(), Strings{"Cannot found matched event, please add more!!"});
    EXPECT_EQ(saves, 0);
    // The id is present with false: the maps were filled before the search failed, and the failed
    // search marked nothing as asked.
    EXPECT_FALSE(*Kingdom().happens->Find("A"));
    EXPECT_TRUE(Kingdom().happenedQueue->empty());
}

// A long reign asks every "Ask1Time" event in the end: then a turn asks again rather than stall.
TEST_F(EventSelectionTest, WhenEverythingIsUsedUpTheEventAskedLongestAgoIsAskedAgain) {
    ToldChallenge();
    std::vector<KingdomEvent> events = {Event("A", "Lan"), Event("B", "Minh"), Event("C", "Hoa"), Event("N", "Tho"),
                                        Event("R", "Tho")};
    for (KingdomEvent& e : events) e.repeat = "Ask1Time";
    // N has not been used up but is barred by its own rule, and R needs a Yes that B did not get.
    // Neither may return when rules that are used up are set aside.
    events[3].repeat = "NotHappen";
    events[4].requireYes = "B";  // B was answered No
    SetEvents(events);
    selection.storyEventHappenedToday = true;
    selection.LoadAllEvents();
    for (const char* id : {"A", "B", "C", "R"}) Kingdom().happens->Set(id, true);
    *Kingdom().happenedQueue = {"B", "A"};
    selection.currentEvent = std::shared_ptr<const KingdomEvent>(selection.kingdomEvents, &events[0]);

    // C is older than all the history remembers; then the history's oldest, in turn.
    selection.PrepareCurrentEvent();
    EXPECT_EQ(Asked(), "C");
    // The old entries stay, unlike in the case where recent events still remain. Their order is
    // what decides who is asked next.
    EXPECT_EQ(*Kingdom().happenedQueue, (std::deque<std::string>{"B", "A", "C"}));
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "Cannot found matched event, please add more!!");
    EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[1].text,
              "Nothing new can be asked: asking C again, the eligible event asked the longest ago");
    Strings asked;
    // Age goes by the latest asking. After B is asked the queue is B, A, C, B, and A is now the
    // one longest ago, then C, then B again.
    for (int question = 0; question < 5; ++question) {
        selection.PrepareCurrentEvent();
        asked.push_back(Asked());
    }
    EXPECT_EQ(asked, (Strings{"B", "A", "C", "B", "A"}));
    // Three entries from before plus five questions: repeats are appended and earlier entries of
    // the same id are not removed.
    EXPECT_EQ(Kingdom().happenedQueue->size(), 8u);
}

TEST_F(EventSelectionTest, AskingAgainKeepsThePreviousCharacterAwayWhileAnotherCanAsk) {
    ToldChallenge();
    std::vector<KingdomEvent> events = {Event("A", "Lan"), Event("B", "Lan"), Event("C", "Minh")};
    for (KingdomEvent& e : events) e.repeat = "Ask1Time";
    SetEvents(events);
    selection.storyEventHappenedToday = true;
    selection.LoadAllEvents();
    for (const char* id : {"A", "B", "C"}) Kingdom().happens->Set(id, true);
    selection.currentEvent = std::shared_ptr<const KingdomEvent>(selection.kingdomEvents, &events[0]);

    // B is as old as C, but Lan has just asked; then Lan again, then Minh before Lan's other.
    Strings asked;
    for (int question = 0; question < 4; ++question) {
        selection.PrepareCurrentEvent();
        asked.push_back(Asked());
    }
    // None of the three is in the history, so they are equally old and the character decides: Minh
    // is the one who did not just ask.
    EXPECT_EQ(asked[0], "C");
    ASSERT_TRUE(asked[1] == "A" || asked[1] == "B") << asked[1];
    // After a question from Lan, C comes again although it was asked more recently than Lan's
    // other event. The character rule goes before age here.
    EXPECT_EQ(asked[2], "C");
    // Lan's two events alternate. The one not chosen at the second question is still absent from
    // the history and so counts as older.
    EXPECT_EQ(asked[3], asked[1] == "A" ? "B" : "A");
}

TEST_F(EventSelectionTest, OneStoryAttemptADayOnADrawOfZero) {
    ToldChallenge();
    KingdomEvent s1 = Event("S1", "Elf");
    s1.story = "LoveStory";
    KingdomEvent s2 = Event("S2", "Elf2");
    s2.story = "LoveStory";
    SetEvents({Event("E1"), s1, s2});
    Kingdom().currentStory = "LoveStory";
    selection.LoadAllEvents();

    // A draw of 1 or 2 spends nothing: the next question tries again.
    std::uint64_t seed = testdata::SeedWithFirstDraw(3, 2);
    ASSERT_NE(selection.GetKingdomEvent(), nullptr);
    EXPECT_FALSE(selection.storyEventHappenedToday);
    EXPECT_EQ(testdata::DrawsSince(seed), 2);  // the story draw and the candidate draw

    // The helper seeds the generator so that its first draw out of three gives 0, and returns that
    // seed for counting the draws made since.
    seed = testdata::SeedWithFirstDraw(3, 0);
    std::string chosen = selection.GetKingdomEvent()->eventId;
    EXPECT_TRUE(chosen == "S1" || chosen == "S2") << chosen;
    // The attempt is spent by GetKingdomEvent itself, without the event having been recorded.
    EXPECT_TRUE(selection.storyEventHappenedToday);
    EXPECT_EQ(testdata::DrawsSince(seed), 2);  // the story draw and the story event draw

    // The day's attempt is spent: no story draw until the flag is cleared.
    engine::Random::Seed(seed);
    // The seed would give 0 again if the story draw were made. Just one draw is used, the one
    // among the candidates.
    ASSERT_NE(selection.GetKingdomEvent(), nullptr);
    EXPECT_EQ(testdata::DrawsSince(seed), 1);
}

TEST_F(EventSelectionTest, AnExhaustedStoryIsFinishedOnceAndReplacedButNotAskedAtOnce) {
    ToldChallenge();
    KingdomEvent locked = Event("K1", "Rong");
    locked.story = "KhoBau";
    // E1 has no Yes, so K1 cannot be asked. A running story without an askable event is treated as
    // exhausted.
    locked.requireYes = "E1";
    KingdomEvent love = Event("L1", "Elf");
    love.story = "LoveStory";
    SetEvents({Event("E1"), locked, love});
    Kingdom().currentStory = "KhoBau";
    // Five stories are finished and KhoBau is running, so of the seven LoveStory is the only one
    // left to start. The outcome does not depend on the draw.
    Kingdom().finishedStories = Strings{"LuChuot", "NuHoangTuyet", "SieuTrom", "ThanhGuomDietRong", "EmGaiElfMatTich"};
    selection.LoadAllEvents();

    // A first draw of 0 forces the story attempt in the next call.
    testdata::SeedWithFirstDraw(3, 0);
    // The story started now was not running when the candidates were collected.
    EXPECT_EQ(selection.GetKingdomEvent()->eventId, "E1");
    EXPECT_EQ(Kingdom().currentStory, "LoveStory");
    EXPECT_EQ(Kingdom().finishedStories->back(), "KhoBau");

    Kingdom().currentStory = "KhoBau";
    // KhoBau is already among the finished stories and is found exhausted a second time. It must
    // not be listed twice, since the count of finished stories is checked at the end.
    EXPECT_EQ(selection.GetStoryEvent(), nullptr);
    EXPECT_EQ(std::count(Kingdom().finishedStories->begin(), Kingdom().finishedStories->end(), "KhoBau"), 1);

    // The next attempt finds the new story's event.
    Kingdom().currentStory = "LoveStory";
    EXPECT_EQ(selection.GetStoryEvent()->eventId, "L1");

    // Every story finished: "" and no draw; with "" no story is ever found.
    Kingdom().finishedStories->push_back("LoveStory");
    engine::Random::Seed(9);
    EXPECT_EQ(selection.GetNewStoryEventSeries(), "");
    EXPECT_EQ(testdata::DrawsSince(9), 0);
    Kingdom().currentStory = "";
    EXPECT_EQ(selection.GetStoryEvent(), nullptr);
    // Seven entries: the five from the start, KhoBau and LoveStory. The empty story name was not
    // added as finished.
    EXPECT_EQ(Kingdom().finishedStories->size(), 7u);
}

TEST_F(EventSelectionTest, HouseOrderIsAPermutationDrawnOnce) {
    engine::Random::Seed(4);
    selection.RandomHouseIndexIfNeeded();
    ASSERT_TRUE(Kingdom().randomHouseIndexs.has_value());
    // Copied, because the stored order is compared with it later and then reset.
    std::vector<std::int32_t> order = *Kingdom().randomHouseIndexs;
    // The city's look draws from the shared generator, never from the rules' stream.
    EXPECT_EQ(testdata::DrawsSince(4, engine::Random::Shared()), 5);
    EXPECT_EQ(testdata::DrawsSince(4), 0);
    EXPECT_EQ(saves, 1);
    std::vector<std::int32_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));

    // With an order already stored, a new number of houses changes nothing: the five entries stand
    // and no save is made.
    houses = 8;
    selection.RandomHouseIndexIfNeeded();
    EXPECT_EQ(*Kingdom().randomHouseIndexs, order);
    EXPECT_EQ(saves, 1);

    // Every order can come out: the draw is not biased toward the pool's front.
    std::set<std::vector<std::int32_t>> seen;
    houses = 3;
    // Three houses have 3 * 2 * 1 = 6 orders, and 200 draws make it very unlikely to miss one. The
    // stored order must be reset each time, or the call would keep it.
    for (int i = 0; i < 200; ++i) {
        Kingdom().randomHouseIndexs.reset();
        selection.RandomHouseIndexIfNeeded();
        seen.insert(*Kingdom().randomHouseIndexs);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(EventSelectionTest, LoadAllEventsAddsMissingIdsAndKeepsEverythingElse) {
    Kingdom().happens->TryAdd("Gone", true);
    Kingdom().happens->TryAdd("E1", true);
    // A missing map has to be created as well as filled, which the size of 2 below confirms.
    Kingdom().selectNo.reset();  // a save edited by hand
    SetEvents({Event("E1"), Event("E2")});

    selection.LoadAllEvents();
    EXPECT_EQ(selection.kingdomEvents, tables.allEvents);
    std::vector<std::pair<std::string, bool>> happens(Kingdom().happens->begin(), Kingdom().happens->end());
    // Known values stay as they are, even for an id no longer in the tables. New ids are appended
    // with false, so the order of the map is kept.
    EXPECT_EQ(happens, (std::vector<std::pair<std::string, bool>>{{"Gone", true}, {"E1", true}, {"E2", false}}));
    ASSERT_TRUE(Kingdom().selectNo.has_value());
    EXPECT_EQ(Kingdom().selectNo->size(), 2u);
    EXPECT_EQ(Kingdom().selectYes->size(), 2u);
}

TEST_F(EventSelectionTest, AScriptedNoticeDueNowGoesBeforeTheSameCharacterRule) {
    ToldChallenge();
    SetEvents({Event("E1", "ThayGiao"), Event("ThongBaoMiniGame", "ThayGiao"), Event("E2", "Minh")});
    selection.storyEventHappenedToday = true;
    Kingdom().dayCount = 0;
    Kingdom().nightCount = 0;  // the notice is not due yet
    // The choice is random and may begin with another event, so questions are played until E1
    // comes. The bound of 20 stops the loop if it does not.
    for (int n = 0; n < 20 && Asked() != "E1"; ++n) selection.PrepareCurrentEvent();
    ASSERT_EQ(Asked(), "E1");  // the teacher asks an ordinary question
    // ThayGiao has just asked, so the rule about the previous character would hold the notice
    // back. Night count 2 on day 0 makes it due, and that takes precedence.
    Kingdom().nightCount = 2;
    selection.PrepareCurrentEvent();
    EXPECT_EQ(Asked(), "ThongBaoMiniGame");
}

TEST_F(EventSelectionTest, TheAskedEventOutlivesALanguageChange) {
    ToldChallenge();
    SetEvents({Event("E1", "Lan")});
    selection.storyEventHappenedToday = true;
    selection.PrepareCurrentEvent();
    ASSERT_EQ(Asked(), "E1");

    // The tables reload in another language; the question on screen stays whole.
    SetEvents({Event("E1", "Lan"), Event("E2", "Minh")});
    EXPECT_EQ(selection.currentEvent->characterCode, "Lan");
    EXPECT_NE(selection.kingdomEvents, tables.allEvents);

    // The new tables are taken up at the next question, not when they are replaced. E1 is recent
    // and from the same character, so E2 follows.
    selection.PrepareCurrentEvent();
    EXPECT_EQ(selection.kingdomEvents, tables.allEvents);
    EXPECT_EQ(Asked(), "E2");
}

TEST_F(EventSelectionTest, TheEventRecordedAsAskedIsMarkedAndComesBackFromTheMarkAlone) {
    ToldChallenge();
    SetEvents({Event("E1", "Lan"), Event("E2", "Minh")});
    selection.storyEventHappenedToday = true;
    selection.PrepareCurrentEvent();
    const std::string asked = Asked();
    // dayNight 1 marks a question that still waits for its answer.
    EXPECT_EQ(Kingdom().dayNight, 1);  // in the save that records it
    EXPECT_EQ(saves, 1);

    // A later screen finds it again from the stored kingdom, without recording it a second time.
    EventSelection resumed{{[this]() -> UserData& { return user; },
                            [this]() -> KingdomStat& { return *user.kingdomStat; },
                            [this]() -> KingdomTables& { return tables; },
                            [] {},
                            [] { return 0; },
                            {}}};
    // This second selection shares the user and the tables but has no current event. The list must
    // be loaded first, because the stored id is looked up in it.
    resumed.LoadAllEvents();
    ASSERT_TRUE(resumed.RestoreAskedEvent());
    EXPECT_EQ(resumed.currentEvent->eventId, asked);
    // The id is taken from the back of the queue, and restoring does not append it again.
    EXPECT_EQ(Kingdom().happenedQueue->size(), 1u);

    // Nothing waits once the answer is stored; an id the tables no longer hold is dropped.
    Kingdom().dayNight = 0;
    EXPECT_FALSE(resumed.RestoreAskedEvent());
    Kingdom().dayNight = 1;
    Kingdom().happenedQueue->back() = "Gone";
    EXPECT_FALSE(resumed.RestoreAskedEvent());
    // The mark is cleared when the id cannot be found, so the kingdom no longer claims a waiting
    // question.
    EXPECT_EQ(Kingdom().dayNight, 0);
}

// Plays `questions` turns, answering Yes to every other one, and lists what was asked.
Strings PlayTurns(EventSelection& selection, UserData& user, int questions) {
    Strings asked;
    for (int q = 0; q < questions; ++q) {
        selection.PrepareCurrentEvent();
        if (!selection.currentEvent) break;
        asked.push_back(selection.currentEvent->eventId);
        // Questions 0, 2, 4 are answered Yes and the others No. The answers feed later
        // requirements and repeat rules, so they must be the same in both runs.
        KingdomStat& k = *user.kingdomStat;
        (q % 2 ? k.selectNo : k.selectYes)->Set(selection.currentEvent->eventId, true);
        // Without this the announcement would be asked at each further turn, because it repeats
        // until the king has been told.
        if (user.specialEvent && selection.currentEvent->eventId == Constants::EVENT_ANNOUNCE_SPECIAL_EVENT)
            user.specialEvent->toldTheKing = true;
        // Six questions make a day: at the sixth the counter reaches 6, returns to 0 and the day
        // moves on. Clearing the flag then permits a new story attempt.
        if (++k.morningCount > 5) {
            k.morningCount = 0;
            ++k.dayCount;
            selection.storyEventHappenedToday = false;
        }
    }
    return asked;
}

TEST_F(EventSelectionTest, ASeedReplaysTheSameQuestions) {
    std::vector<KingdomEvent> events = {Event("SpecialEvent", "SuGia"), Event("StartGame", "Vua")};
    events[0].repeat = "NotHappen";
    events[1].repeat = "Ask1Time";
    for (int i = 0; i < 12; ++i) {
        KingdomEvent e = Event("E" + std::to_string(i), "C" + std::to_string(i % 4));
        // Events 0, 3, 6 and 9 wait for a Yes to the one after them, so E0 needs E1 and E9 needs
        // E10. The replay thus depends on answers as well as on draws.
        if (i % 3 == 0) e.requireYes = "E" + std::to_string(i + 1);
        if (i % 5 == 0) e.repeat = "RepeatUntilNo";
        if (i >= 9) e.story = std::string(Constants::LIST_STORIES[static_cast<std::size_t>(i - 9)]);
        events.push_back(e);
    }
    SetEvents(events);
    // Two challenges are on offer, so the choice of the challenge is part of what the seed has to
    // reproduce.
    tables.specialEvents = {std::make_shared<SpecialEvent>(), std::make_shared<SpecialEvent>()};

    engine::Random::Seed(77);
    Strings first = PlayTurns(selection, user, 40);
    ASSERT_EQ(first.size(), 40u);
    EXPECT_EQ(first[0], "StartGame");
    EXPECT_EQ(first[1], "SpecialEvent");

    // User, story flag and current event all go back to their starting values. A leftover current
    // event would keep its character away from the first choice and could change the sequence.
    user = UserData();
    selection.storyEventHappenedToday = false;
    selection.currentEvent = nullptr;
    engine::Random::Seed(77);
    EXPECT_EQ(PlayTurns(selection, user, 40), first);
}

}  // namespace

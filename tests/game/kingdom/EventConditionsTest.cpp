/*
 * Pins down when a kingdom event may be asked, judged from its condition cells as text and through
 * a Prepared list built over a whole event table. The fixture tests vary an event or the kingdom
 * and check the verdict, and often the captured log too, because a misspelt id or an absent
 * kingdom is reported there. The comparison test then runs both kinds of judge over shipped and
 * hand-made tables against many kingdoms, and wants equal verdicts, equal throws and equal log
 * lines. Log echo is a static switch, so it goes off before the judging and on again afterwards.
 */
#include "game/kingdom/EventConditions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "common/game/KingdomTestData.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/KingdomTables.h"

namespace {

using Strings = std::vector<std::string>;

// Inputs holds pointers to the fixture's own members, so a test changes the kingdom or the
// advertisement flag in place and the next call sees it without the inputs being rebuilt.
class EventConditionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // A asked and answered Yes, B asked and answered No, C never asked.
        for (const char* id : {"A", "B", "C", "X", "SELF"}) {
            // Ids are first made known with false and then some are set to true. An id that a map
            // lacks is logged as a missing key, so this seeding is what lets the tests expect an
            // empty log for ids that merely read false.
            kingdom.happens->TryAdd(id, false);
            kingdom.selectYes->TryAdd(id, false);
            kingdom.selectNo->TryAdd(id, false);
        }
        kingdom.happens->Set("A", true);
        kingdom.happens->Set("B", true);
        // X is asked but has no answer. It gives the exclusion cases a requirement that holds and
        // is separate from A, the id being excluded.
        kingdom.happens->Set("X", true);
        kingdom.selectYes->Set("A", true);
        kingdom.selectNo->Set("B", true);
        inputs.kingdom = &kingdom;
        inputs.rewardedReady = &rewardedReady;
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    KingdomStat kingdom;
    bool adReady = false;
    // The flag is read when the judge calls this function, not when the fixture is built, so
    // setting adReady in the middle of a test is enough.
    std::function<bool()> rewardedReady = [this] { return adReady; };
    EventConditions::Inputs inputs;
    engine::LogCapture log;
};

struct CanHappenCase {
    const char* name;
    std::function<void(KingdomEvent&, KingdomStat&)> arrange;
    bool expected;
};

TEST_F(EventConditionsTest, CanHappenJudgesFiltersHistoryAndStats) {
    const CanHappenCase cases[] = {
        {"no conditions", [](KingdomEvent&, KingdomStat&) {}, true},
        {"requirement met", [](KingdomEvent& e, KingdomStat&) { e.requireHappen = "A"; }, true},
        {"requirement not met", [](KingdomEvent& e, KingdomStat&) { e.requireHappen = "C"; }, false},
        {"one of a list met", [](KingdomEvent& e, KingdomStat&) { e.requireYes = "B,A"; }, true},
        {"none of a list met", [](KingdomEvent& e, KingdomStat&) { e.requireYes = "B,C"; }, false},
        {"id with white space", [](KingdomEvent& e, KingdomStat&) { e.requireNo = " B\r"; }, true},
        {"No requirement", [](KingdomEvent& e, KingdomStat&) { e.requireNo = "A"; }, false},
        {"exclusion beside a requirement",
         [](KingdomEvent& e, KingdomStat&) {
             // The requirement on X holds, so the refusal can come only from the exclusion: A has
             // happened. In the case after this one C has not happened, and the same event passes.
             e.requireHappen = "X";
             e.dontHappenIfHappen = "A";
         },
         false},
        {"exclusion not hit",
         [](KingdomEvent& e, KingdomStat&) {
             e.requireHappen = "X";
             e.dontHappenIfHappen = "C";
         },
         true},
        {"exclusion alone is ignored", [](KingdomEvent& e, KingdomStat&) { e.dontHappenIfHappen = "A"; }, true},
        {"Yes exclusion beside a Yes requirement",
         [](KingdomEvent& e, KingdomStat&) {
             // The same id is required and excluded in one map. The requirement is met, yet the
             // exclusion wins.
             e.requireYes = "A";
             e.dontHappenIfYes = "A";
         },
         false},
        {"Yes exclusion beside a Happen requirement only",
         [](KingdomEvent& e, KingdomStat&) {
             // A was answered Yes, so this exclusion would hit if it were looked at. It is not,
             // because requireYes is unset: a requirement in the Happen column does not switch on
             // the Yes exclusion.
             e.requireHappen = "A";
             e.dontHappenIfYes = "A";
         },
         true},
        {"No exclusion beside a No requirement",
         [](KingdomEvent& e, KingdomStat&) {
             // One hit in an exclusion list is enough: C was not answered No, but B was.
             e.requireNo = "B";
             e.dontHappenIfNo = "C,B";
         },
         false},
        {"gold at the minimum",
         [](KingdomEvent& e, KingdomStat& k) {
             // The minimum is inclusive: 300 gold against 300 passes here, while 299 in the next
             // case is refused.
             e.requireGold = 300;
             k.gold = 300;
         },
         true},
        {"gold below the minimum",
         [](KingdomEvent& e, KingdomStat& k) {
             e.requireGold = 300;
             k.gold = 299;
         },
         false},
        {"people below the minimum",
         [](KingdomEvent& e, KingdomStat& k) {
             e.requirePeople = 101;
             k.people = 100;
         },
         false},
        {"happiness below the minimum",
         [](KingdomEvent& e, KingdomStat& k) {
             e.requireHappy = 1;
             k.happiness = 0;
         },
         false},
        {"zero or negative minimum",
         [](KingdomEvent& e, KingdomStat& k) {
             // Minimums of zero or less are not compared at all. Happiness -10 is below 0 and gold
             // -10 is below -5, and still the event passes.
             e.requireHappy = 0;
             e.requireGold = -5;
             k.happiness = -10;
             k.gold = -10;
         },
         true},
        {"story not running", [](KingdomEvent& e, KingdomStat&) { e.story = "LoveStory"; }, false},
        {"story running",
         [](KingdomEvent& e, KingdomStat& k) {
             e.story = "LoveStory";
             k.currentStory = "LoveStory";
         },
         true},
        {"story with no story state",
         [](KingdomEvent& e, KingdomStat& k) {
             e.story = "LoveStory";
             // currentStory is optional. With no value it matches no story, so an event tied to a
             // story is refused just as when another story runs.
             k.currentStory.reset();
         },
         false},
        {"Ask1Time asked",
         [](KingdomEvent& e, KingdomStat&) {
             e.eventId = "A";
             e.repeat = "Ask1Time";
         },
         false},
        {"Ask1Time not yet asked",
         [](KingdomEvent& e, KingdomStat&) {
             e.eventId = "C";
             e.repeat = "Ask1Time";
         },
         true},
        {"RepeatUntilYes answered Yes",
         [](KingdomEvent& e, KingdomStat&) {
             // A repeat rule looks up the event's own id in the history. A was answered Yes and is
             // used up under this rule; B in the next case was answered No and may come back.
             e.eventId = "A";
             e.repeat = "RepeatUntilYes";
         },
         false},
        {"RepeatUntilYes answered No",
         [](KingdomEvent& e, KingdomStat&) {
             e.eventId = "B";
             e.repeat = "RepeatUntilYes";
         },
         true},
        {"RepeatUntilNo answered No",
         [](KingdomEvent& e, KingdomStat&) {
             e.eventId = "B";
             e.repeat = "RepeatUntilNo";
         },
         false},
        {"repeat compared exactly",
         [](KingdomEvent& e, KingdomStat&) {
             // A has been asked, so the exact spelling would refuse it. The lower-case spelling
             // matches no rule and therefore restricts nothing.
             e.eventId = "A";
             e.repeat = "ask1time";
         },
         true},
        {"NotHappen", [](KingdomEvent& e, KingdomStat&) { e.repeat = "NotHappen"; }, false},
        {"programmer without a ready advertisement",
         [](KingdomEvent& e, KingdomStat&) { e.characterCode = "LapTrinhVien"; }, false},
    };
    for (const CanHappenCase& c : cases) {
        KingdomEvent e = testdata::Event("SELF");
        // The kingdom is copied before the case changes it and put back after the verdict, so gold
        // of 299 or a running story does not leak into the next case. Assigning to the same object
        // keeps the pointer in inputs valid.
        KingdomStat saved = kingdom;
        c.arrange(e, kingdom);
        EXPECT_EQ(EventConditions::CheckCanHappen(e, inputs), c.expected) << c.name;
        kingdom = saved;
    }
    // All the ids used above are known to the maps, so even the refusals must leave the log empty.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventConditionsTest, ProgrammerAsksOnlyWithARewardedAdvertisementReady) {
    KingdomEvent e = testdata::Event("SELF", "LapTrinhVien");
    EXPECT_FALSE(EventConditions::CheckCanHappen(e, inputs));
    adReady = true;
    EXPECT_TRUE(EventConditions::CheckCanHappen(e, inputs));
    e.requireGold = 1000;  // the stats are judged first
    EXPECT_FALSE(EventConditions::CheckCanHappen(e, inputs));
}

TEST_F(EventConditionsTest, SprintFilterWhenSet) {
    KingdomEvent e = testdata::Event("SELF");
    e.sprint = 2;
    std::vector<std::int32_t> sprints = {1, 3};
    // While eventSprints is null no sprint filter applies. Inputs points at the vector itself, so
    // the sprint pushed below counts in the second call without setting the pointer again.
    inputs.eventSprints = &sprints;
    EXPECT_FALSE(EventConditions::CheckCanHappen(e, inputs));
    sprints.push_back(2);
    EXPECT_TRUE(EventConditions::CheckCanHappen(e, inputs));
}

TEST_F(EventConditionsTest, EveryListIsReadSoEveryMisspeltIdIsLogged) {
    KingdomEvent e = testdata::Event("SELF");
    e.requireHappen = "Typo1";
    e.requireYes = "A";
    // B was answered No, so this list is met although it holds an unknown id. The refusal comes
    // from Typo1 alone, and Typo2 is logged only because reading goes on after the verdict is
    // already settled.
    e.requireNo = "Typo2,B";
    EXPECT_FALSE(EventConditions::CheckCanHappen(e, inputs));
    EXPECT_EQ(log.Errors(),
              (Strings{"Missing key in dictionary, key: Typo1", "Missing key in dictionary, key: Typo2"}));

    // An empty cell is not "_": it names the empty id, so it is never met.
    log.Clear();
    // A fresh event drops the two misspelt cells, so the log below can hold nothing but the line
    // for the empty id.
    e = testdata::Event("SELF");
    e.requireYes = "";
    EXPECT_FALSE(EventConditions::CheckCanHappen(e, inputs));
    EXPECT_EQ(log.Errors(), Strings{"Missing key in dictionary, key: "});

    // "_ " is not the empty marker either: it is a requirement whose one id reads false.
    log.Clear();
    e.requireYes = "_ ";
    EXPECT_FALSE(EventConditions::CheckCanHappen(e, inputs));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventConditionsTest, FailuresAreLoggedPerStage) {
    // Without a kingdom both stages fail: the filters are passed over, the event is a candidate.
    KingdomEvent e = testdata::Event("SELF");
    // NotHappen refuses an event when the filters run, as the case table above shows. A true
    // verdict here therefore proves that a failing stage leaves the event in instead of dropping
    // it.
    e.repeat = "NotHappen";
    inputs.kingdom = nullptr;
    EXPECT_TRUE(EventConditions::CheckCanHappen(e, inputs));
    EXPECT_EQ(log.Errors(), (Strings{"Check can happen error (top) at key SELF : there is no running kingdom",
                                     "Check can happen error (bottom) at key SELF : there is no running kingdom"}));

    // A failed sprint filter still stops the event before anything can fail.
    log.Clear();
    // The kingdom is still null at this point. The empty log shows that the sprint filter decides
    // before either stage has touched the kingdom.
    std::vector<std::int32_t> sprints = {5};
    inputs.eventSprints = &sprints;
    EXPECT_FALSE(EventConditions::CheckCanHappen(e, inputs));
    EXPECT_TRUE(log.Lines().empty());

    // No ad service to ask: the bottom stage fails and the programmer is a candidate.
    log.Clear();
    // The members stand in the order kingdom, sprints, advertisement function. The kingdom is
    // back, so the top stage succeeds and the bottom one is left to fail alone.
    inputs = {&kingdom, nullptr, nullptr};
    EXPECT_TRUE(EventConditions::CheckCanHappen(testdata::Event("SELF", "LapTrinhVien"), inputs));
    EXPECT_EQ(log.Errors(), Strings{"Check can happen error (bottom) at key SELF : there is no advertising service "
                                    "to ask for a rewarded advertisement"});
}

// The counters start at zero: dayCount 2 is the third day and morningCount 0 the first question.
// The last field is the verdict expected at that moment.
struct ImmediateCase {
    const char* name;
    const char* eventId;
    const char* repeat;
    int dayCount, morningCount, nightCount;
    bool expected;
};

TEST_F(EventConditionsTest, HappenImmediatelyPicksTheScriptedMoments) {
    kingdom.happens->TryAdd("StartGame", false);
    kingdom.selectYes->TryAdd("StartGame", false);
    // StartGame counts as answered No, which would use it up under RepeatUntilNo. The case with
    // that rule still expects true, so the scripted judge does not look at a No answer.
    kingdom.selectNo->TryAdd("StartGame", true);
    const ImmediateCase cases[] = {
        {"first question", "StartGame", "", 0, 0, 0, true},
        {"second question", "StartGame", "", 0, 1, 0, false},
        {"a later day", "StartGame", "", 1, 0, 0, false},
        {"RepeatUntilNo does not stop it", "StartGame", "RepeatUntilNo", 0, 0, 0, true},
        {"NotHappen does not stop it", "StartGame", "NotHappen", 0, 0, 0, true},
        {"announce on the third night question", "ThongBaoMiniGame", "", 0, 3, 2, true},
        {"announce only on the first day", "ThongBaoMiniGame", "", 1, 3, 2, false},
        {"announce not at another question", "ThongBaoMiniGame", "", 0, 3, 1, false},
        {"unlock on the third day", "UnlockMiniGame", "", 2, 0, 0, true},
        {"unlock not at the second question", "UnlockMiniGame", "", 2, 1, 0, false},
        {"unlock not on the second day", "UnlockMiniGame", "", 1, 0, 0, false},
        {"any other event", "A", "", 0, 0, 0, false},
    };
    for (const ImmediateCase& c : cases) {
        KingdomEvent e = testdata::Event(c.eventId);
        e.repeat = c.repeat;
        e.story = "LoveStory";  // story, sprint and requirements do not matter here
        // C has not been asked, so this requirement would stop the event in CheckCanHappen. The
        // true cases show that the scripted judge passes over it.
        e.requireHappen = "C";
        // Each case writes all three counters, so nothing needs restoring between cases.
        kingdom.dayCount = c.dayCount;
        kingdom.morningCount = c.morningCount;
        kingdom.nightCount = c.nightCount;
        EXPECT_EQ(EventConditions::CheckHappenImediately(e, inputs), c.expected) << c.name;
    }

    // With the counters at the first question the moment itself is right for StartGame, so the
    // refusals below can come only from its repeat rule: asked under Ask1Time, then answered Yes
    // under RepeatUntilYes.
    kingdom.dayCount = kingdom.morningCount = kingdom.nightCount = 0;
    KingdomEvent start = testdata::Event("StartGame");
    start.repeat = "Ask1Time";
    kingdom.happens->Set("StartGame", true);
    EXPECT_FALSE(EventConditions::CheckHappenImediately(start, inputs));
    start.repeat = "RepeatUntilYes";
    kingdom.selectYes->Set("StartGame", true);
    EXPECT_FALSE(EventConditions::CheckHappenImediately(start, inputs));
    EXPECT_TRUE(log.Lines().empty());

    inputs.kingdom = nullptr;
    // Unlike CheckCanHappen, this judge does not catch and log the missing kingdom. The exception
    // reaches the caller, which has to be ready for it.
    EXPECT_THROW(EventConditions::CheckHappenImediately(start, inputs), std::exception);
}

// ---- the prepared cells against the cells read at every call ----

std::vector<std::string> Texts(const engine::LogCapture& log) {
    // Only the wording is collected, so the comparison further down does not cover the level of a
    // line.
    std::vector<std::string> texts;
    for (const engine::LogLine& line : log.Lines()) texts.push_back(line.text);
    return texts;
}

// The shipped event table of a language, as the game loads it.
std::vector<KingdomEvent> ShippedEvents(const std::string& language) {
    KingdomTables tables;
    tables.Load(language, [](std::string_view name) -> std::optional<std::string> {
        std::string file = std::string(VELLMORA_SOURCE_DIR) + "/resources/text/" + std::string(name);
        // The loader may ask for a table with or without its extension; both lead to the same
        // file.
        if (!file.ends_with(".tsv")) file += ".tsv";
        // Binary mode hands the bytes over as they are stored, so carriage returns are not changed
        // on the way to the parser.
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    });
    // The list leaves by value, so it stays valid after the local tables are gone.
    return tables.AllEvents();
}

// Cells the parser has to get right: white space and line breaks around and inside ids,
// empty pieces, the marker with company, misspelt ids, and lists of them.
std::vector<KingdomEvent> AwkwardEvents() {
    const char* cells[] = {"_",      "",       " ",       "_ ",  " _",   "A",   " A\r",  "A\n", "\u00a0A\u3000",
                           "A\r\nB", "A,",     ",A",      ",",   "A,,B", "C,A", "C, A ", "_,A", "A,_",
                           "Typo",   "Typo,B", "A\t,\tB", "\r\n"};
    std::vector<KingdomEvent> events;
    int n = 0;
    for (const char* cell : cells) {
        for (int column = 0; column < 6; ++column) {
            ++n;
            // The programmer comes at every fifth number and the columns repeat after six, so he
            // falls on a different column each time: n = 5 is column 4, n = 10 is column 3, n = 15
            // is column 2. All six are reached by n = 30.
            KingdomEvent e = testdata::Event("W" + std::to_string(n), n % 5 ? "NongDan" : "LapTrinhVien");
            // The first three targets are requirements and the last three their exclusions in the
            // same order, so column - 3 finds the partner. For column 5, dontHappenIfNo, the
            // partner is column 2, requireNo, and it gets B, the id that the late kingdoms record
            // as answered No.
            std::string* target[] = {&e.requireHappen,      &e.requireYes,      &e.requireNo,
                                     &e.dontHappenIfHappen, &e.dontHappenIfYes, &e.dontHappenIfNo};
            *target[column] = cell;
            // An exclusion counts only beside a requirement: give it one that holds.
            if (column >= 3) *target[column - 3] = column == 3 ? "A" : column == 4 ? "A" : "B";
            e.repeat = std::string(n % 4 == 0 ? "Ask1Time" : n % 4 == 1 ? "RepeatUntilYes" : "");
            events.push_back(e);
        }
    }
    // Here the event's own id is the awkward part: with white space, scripted or empty. Each is
    // paired with the repeat rules, because those look the id up in the history.
    for (const char* id : {" A", "A\r", "StartGame", "UnlockMiniGame", "ThongBaoMiniGame", ""}) {
        for (const char* repeat : {"Ask1Time", "RepeatUntilYes", "RepeatUntilNo", "NotHappen", "ask1time"}) {
            KingdomEvent e = testdata::Event(id);
            e.repeat = repeat;
            events.push_back(e);
        }
    }
    return events;
}

// Kingdoms to judge against: fresh, late with a random history (each id asked, answered or
// left out of the maps by chance), at each scripted moment, in each story, without maps.
std::vector<KingdomStat> Kingdoms(const std::vector<KingdomEvent>& events) {
    std::vector<KingdomStat> kingdoms;
    KingdomStat fresh;
    for (const KingdomEvent& e : events)
        for (auto* map : {&fresh.happens, &fresh.selectYes, &fresh.selectNo}) (*map)->TryAdd(e.eventId, false);
    for (const char* id : {"A", "B", "C"})
        for (auto* map : {&fresh.happens, &fresh.selectYes, &fresh.selectNo}) (*map)->TryAdd(id, false);
    kingdoms.push_back(fresh);
    // A fixed seed gives the same histories in each run, so a mismatch can be reproduced.
    engine::Random::Seed(15);
    for (int late = 0; late < 8; ++late) {
        KingdomStat k;
        for (const KingdomEvent& e : events) {
            // The maps are drawn separately, so an id can be known in one and absent from another.
            // Absent ids make the judges write missing-key lines, and those must agree as well.
            for (auto* map : {&k.happens, &k.selectYes, &k.selectNo})
                if (engine::Random::Range(0, 10) != 0) (*map)->TryAdd(e.eventId, engine::Random::Range(0, 2) == 0);
        }
        // TryAdd leaves a value that is already there alone. C is not added, so hand-made cells
        // that name it reach the missing-key path in these kingdoms.
        for (const char* id : {"A", "B"}) k.happens->TryAdd(id, true);
        k.selectYes->TryAdd("A", late % 2 == 0);
        k.selectNo->TryAdd("B", true);
        k.gold = engine::Random::Range(0, 400);
        k.people = engine::Random::Range(0, 400);
        k.happiness = engine::Random::Range(0, 400);
        k.dayCount = late % 3;
        // The moments come from the loop number. For late = 3 this gives day 0, morning 0 and
        // night 0, which is the first question, where StartGame is due.
        k.morningCount = late % 2 ? 0 : 3;
        k.nightCount = late % 4 == 1 ? 2 : 0;
        k.currentStory = std::string(Constants::LIST_STORIES[static_cast<std::size_t>(late % 7)]);
        if (late == 7) k.currentStory.reset();
        kingdoms.push_back(k);
    }
    // Two of the three maps are taken away while selectYes stays, so one kingdom has both present
    // and absent maps.
    KingdomStat mapless = fresh;
    mapless.happens.reset();
    mapless.selectNo.reset();
    kingdoms.push_back(mapless);
    return kingdoms;
}

TEST(EventConditionsPrepared, JudgesAndLogsAsTheCellsReadAtEveryCall) {
    engine::Log::SetEcho(false);
    for (const std::string source : {"vi", "en", "awkward"}) {
        const std::vector<KingdomEvent> events = source == "awkward" ? AwkwardEvents() : ShippedEvents(source);
        ASSERT_GT(events.size(), 40u) << source;
        // Prepared keeps the address of this vector, as the assertion below checks, and is asked
        // by position. The vector must therefore outlive it and must not be moved or reordered.
        const EventConditions::Prepared prepared(events);
        ASSERT_EQ(prepared.Events(), &events);
        const std::vector<KingdomStat> kingdoms = Kingdoms(events);
        int candidates = 0;
        // The bound is one past the last kingdom on purpose. With ten kingdoms k runs from 0 to
        // 10, and k = 10 passes a null kingdom. Round 3 alone has a sprint filter and round 5
        // alone lacks the advertisement function.
        for (std::size_t k = 0; k <= kingdoms.size(); ++k) {
            bool adReady = k % 2 == 0;
            const std::function<bool()> rewardedReady = [&adReady] { return adReady; };
            const std::vector<std::int32_t> sprints = {0, 2};
            // The last round has no kingdom: both stages fail and the scripted judge throws.
            EventConditions::Inputs inputs{k < kingdoms.size() ? &kingdoms[k] : nullptr, k == 3 ? &sprints : nullptr,
                                           k == 5 ? nullptr : &rewardedReady};
            for (std::size_t i = 0; i < events.size(); ++i) {
                SCOPED_TRACE(source + " kingdom " + std::to_string(k) + " event " + events[i].eventId);
                engine::LogCapture raw;
                const bool rawCan = EventConditions::CheckCanHappen(events[i], inputs);
                // Both flags start false, so when both judges throw, the verdicts still compare
                // equal and the throw is checked separately.
                bool rawNow = false, rawThrew = false;
                try {
                    rawNow = EventConditions::CheckHappenImediately(events[i], inputs);
                } catch (const std::exception&) {
                    rawThrew = true;
                }
                // The texts are copied out before Clear, because the same capture then records the
                // prepared judge.
                const std::vector<std::string> rawLines = Texts(raw);
                raw.Clear();
                EXPECT_EQ(prepared.CheckCanHappen(i, inputs), rawCan);
                bool now = false, threw = false;
                try {
                    now = prepared.CheckHappenImediately(i, inputs);
                } catch (const std::exception&) {
                    threw = true;
                }
                EXPECT_EQ(now, rawNow);
                EXPECT_EQ(threw, rawThrew);
                EXPECT_EQ(Texts(raw), rawLines);
                candidates += rawCan;
            }
        }
        // The kingdoms are varied enough that both answers come out often.
        EXPECT_GT(candidates, 40) << source;
    }
    engine::Log::SetEcho(true);
}

TEST_F(EventConditionsTest, AskingAgainSetsOnlyTheUsedUpRulesAside) {
    // The two flags are the verdicts of CheckCanHappen and CheckCanHappenAgain for the same event.
    // They differ only in the cases where the repeat rule has been used up by an earlier asking or
    // answer.
    struct Case {
        const char* name;
        const char* id;
        const char* repeat;
        const char* requireHappen;
        bool can, again;
    };
    const Case cases[] = {
        {"asked once, Ask1Time", "A", "Ask1Time", "_", false, true},
        {"answered Yes, RepeatUntilYes", "A", "RepeatUntilYes", "_", false, true},
        {"answered No, RepeatUntilNo", "B", "RepeatUntilNo", "_", false, true},
        {"not used up yet", "C", "Ask1Time", "_", true, true},
        {"NotHappen", "C", "NotHappen", "_", false, false},
        {"a requirement not met", "A", "Ask1Time", "C", false, false},
        {"a scripted event", "StartGame", "Ask1Time", "_", false, false},
    };
    // StartGame has been asked, so Ask1Time explains the first refusal. The second verdict is
    // false as well, unlike that of A under the same rule, because a scripted event is not brought
    // back.
    kingdom.happens->TryAdd("StartGame", true);
    std::vector<KingdomEvent> events;
    for (const Case& c : cases) {
        KingdomEvent e = testdata::Event(c.id);
        e.repeat = c.repeat;
        e.requireHappen = c.requireHappen;
        events.push_back(e);
    }
    // Built after the last push_back: growing the vector later could move the events that Prepared
    // refers to.
    const EventConditions::Prepared prepared(events);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(prepared.CheckCanHappen(i, inputs), cases[i].can) << cases[i].name;
        EXPECT_EQ(prepared.CheckCanHappenAgain(i, inputs), cases[i].again) << cases[i].name;
    }
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace

/*
 * Runs the effects that follow a "yes" answer, chosen by event id, on a kingdom that belongs to
 * the test. The effects reach the outside through three callbacks, for the kingdom, the save and
 * the message, and the fixture records what they ask for. An effect is a coroutine: most cases
 * here finish the moment they start, while the tax penalty stays running until its message is
 * closed. The handle returned by Run tells the two apart.
 */
#include "game/kingdom/AnswerEffects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"

namespace {

// An empty component, needed because coroutines are started on one.
struct Host : engine::Component {};

// The message step of a screen: it ends once the player has closed the message.
engine::Routine WaitForClose(const bool* closed) {
    co_await engine::WaitUntil([closed] { return *closed; });
}

// The effects on a kingdom of their own, with the saves and messages they ask for counted.
class AnswerEffectsTest : public ::testing::Test {
protected:
    AnswerEffectsTest() { engine::Log::SetEcho(false); }
    ~AnswerEffectsTest() override { engine::Log::SetEcho(true); }

    // The callbacks point back into this fixture, so a test can swap the kingdom's contents or set
    // closed after the effect has started and the effect will see it.
    AnswerEffects::Needs Needs() {
        return {.kingdom = [this] { return &kingdom; },
                .save = [this] { ++saves; },
                .showMessageAndWait =
                    [this](std::function<std::string()> message) {
                        // The text is built at once, before the wait begins, so it can be checked
                        // while the message is still open.
                        messages.push_back(message());
                        return WaitForClose(&closed);
                    }};
    }
    engine::RoutineHandle Run(const std::string& eventId) {
        return host.StartCoroutine(AnswerEffects::PostEffectYes(eventId, Needs()));
    }

    // Members are initialised in the order they are declared, so the driver must stay above host,
    // whose initialiser already creates a scene object.
    engine::HeadlessDriver driver;
    Host& host = *engine::GameObject::Create("host")->AddComponent<Host>();
    KingdomStat kingdom;
    int saves = 0;
    std::vector<std::string> messages;
    bool closed = false;
};

TEST_F(AnswerEffectsTest, TheFifthTaxRaiseHalvesThePeopleAndWaitsForItsMessage) {
    kingdom.people = 301;
    kingdom.happiness = 80;
    // A count of 3 makes the next raise the fourth and the one after it the fifth, where the
    // penalty begins.
    kingdom.tangThueCount = 3;
    EXPECT_FALSE(Run("QuocKhoTrongRong2").IsRunning());  // the fourth: unpunished, over at once
    EXPECT_EQ(kingdom.people, 301);
    EXPECT_TRUE(messages.empty());

    const engine::RoutineHandle fifth = Run("QuocKhoTrongRong2");
    EXPECT_EQ(kingdom.tangThueCount, 5);
    // Integer halving: 301 / 2 gives 150.
    EXPECT_EQ(kingdom.people, 150);
    EXPECT_EQ(kingdom.happiness, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Bạn đã tăng thuế quá nhiều, dân - 150, happy = 0");
    EXPECT_EQ(saves, 2);  // each raise saves its count; the penalty waits for the next save
    // Frames alone do not end the effect; only closing the message does.
    driver.Step(3);
    EXPECT_TRUE(fifth.IsRunning());
    closed = true;
    driver.Step();
    EXPECT_FALSE(fifth.IsRunning());

    closed = false;
    Run("QuocKhoTrongRong2");
    // Counting on from five, the sixth raise halves 150 to 75. The message is open again, so this
    // run is left waiting.
    EXPECT_EQ(kingdom.people, 75);  // and every raise after it
}

TEST_F(AnswerEffectsTest, EffectsByEventId) {
    struct Case {
        std::vector<std::string> events;
        int saves;
        std::vector<std::string> buildings;
        int thefts, aidsToBeggars, medicineShared;
        bool knight, church, invading;
    };
    // A repeated building neither adds an entry nor saves a second time, while a repeated theft
    // counts and saves each time. The aid, medicine and flag effects change the kingdom without
    // asking for a save.
    const Case cases[] = {
        {{"XayNhaTho"}, 1, {"NhaTho"}, 0, 0, 0, false, false, false},
        {{"XayNhaTho", "XayNhaTho"}, 1, {"NhaTho"}, 0, 0, 0, false, false, false},  // raised once
        {{"XayCangBien", "XayTraiLinh"}, 2, {"CangBien", "TraiLinh"}, 0, 0, 0, false, false, false},
        {{"DiBatTrom", "DiBatTrom"}, 2, {}, 2, 0, 0, false, false, false},
        {{"ChoTienMuaNuoc", "ChoTienMuaBanh"}, 0, {}, 0, 2, 0, false, false, false},
        {{"NhaThoPhuongPhapDietChuot"}, 0, {}, 0, 0, 1, false, false, false},
        {{"ThuNhanHiepSiLangThang", "XinTienXayNhaTho", "DuaQuanDiXamLuoc"}, 0, {}, 0, 0, 0, true, true, true},
        {{"NhaTho", "Unknown"}, 0, {}, 0, 0, 0, false, false, false},  // a building code is no event
    };
    for (const Case& c : cases) {
        // Each row starts from a new kingdom, or the counts of earlier rows would carry over.
        kingdom = KingdomStat();
        saves = 0;
        for (const std::string& id : c.events) EXPECT_FALSE(Run(id).IsRunning()) << id;
        // The list of buildings is optional and may be absent when nothing was raised, which is
        // read here as empty.
        const std::vector<std::string> buildings = kingdom.specialBuildings.value_or(std::vector<std::string>());
        EXPECT_EQ(buildings, c.buildings) << c.events[0];
        EXPECT_EQ(saves, c.saves) << c.events[0];
        EXPECT_EQ(kingdom.batTromCount, c.thefts) << c.events[0];
        EXPECT_EQ(kingdom.giupAnXin, c.aidsToBeggars) << c.events[0];
        EXPECT_EQ(kingdom.chiaSeThuocCount, c.medicineShared) << c.events[0];
        EXPECT_EQ(kingdom.thuNhanHiepSiLangThang, c.knight) << c.events[0];
        EXPECT_EQ(kingdom.xayNhaTho, c.church) << c.events[0];
        EXPECT_EQ(kingdom.dangXamLuocNuocKhac, c.invading) << c.events[0];
    }
}

TEST_F(AnswerEffectsTest, WithoutARunningKingdomNothingHappens) {
    AnswerEffects::Needs none = Needs();
    // Uses the tax raise and a building because both would save if there were a kingdom.
    none.kingdom = [] { return static_cast<KingdomStat*>(nullptr); };
    host.StartCoroutine(AnswerEffects::PostEffectYes("QuocKhoTrongRong2", none));
    host.StartCoroutine(AnswerEffects::PostEffectYes("XayNhaTho", none));
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(messages.empty());
}

}  // namespace

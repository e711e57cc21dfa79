// The steps of a turn on the real game screen: the stat notices, the coin pile, the visitor's
// way out, the reward offer before a question, the effects of an answer by its event id, and
// the story choice that holds play back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "common/game/GameScreen.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventManager.h"

namespace {

// Counts the active coin objects themselves, so the tests can hold it against currentGoldAppear,
// the number the gameplay keeps.
int CoinsShown(const Gameplay& gameplay) {
    return static_cast<int>(std::count_if(gameplay.coins.begin(), gameplay.coins.end(),
                                          [](const auto& coin) { return coin->gameObject().activeSelf(); }));
}

// A notice out of sight is told by an alpha of 0, not by an inactive object; the object must carry
// a CanvasGroup.
float NoticeAlpha(const engine::Ref<engine::GameObject>& notice) {
    return notice->GetComponent<engine::CanvasGroup>()->alpha;
}

TEST(Turn, TheNoticesOfAChangeStackUpwardAndAChangeOfNothingShowsNone) {
    GameScreen screen;
    screen.Open();
    Gameplay& gameplay = screen.gameplay();
    // The amounts are people, happiness and gold, in that order: nothing, 100 to 105, and 200 to
    // 190.
    gameplay.StartCoroutine(gameplay.IEChangeStat(0, 5, -10));
    screen.driver().StepSeconds(0.6);
    // People did not change and so takes up no place in the stack: happiness gets the lowest one
    // at 0, and gold stands half a unit above it.
    EXPECT_FLOAT_EQ(gameplay.statusHappy->transform().position().y, 0);
    EXPECT_FLOAT_EQ(gameplay.statusGold->transform().position().y, 0.5f);
    EXPECT_FLOAT_EQ(NoticeAlpha(gameplay.statusPeople), 0);
    const auto happy = screen.driver().LabelText("/Canvas/statusHappy/txtValue");
    EXPECT_EQ(happy, "+5");
    auto* gold = gameplay.statusGold->GetComponentInChildren<engine::RichText>(true);
    EXPECT_EQ(gold->text, "-10");
    EXPECT_EQ(gold->color, Constants::COLOR_RED);
    EXPECT_EQ(gameplay.statusHappy->GetComponentInChildren<engine::RichText>(true)->color, Constants::COLOR_GREEN);
    EXPECT_EQ(screen.kingdom().happiness, 105);
    EXPECT_EQ(screen.driver().LabelText("/Canvas/statusGroup/statusGold/txtGold"), "190");

    screen.driver().StepSeconds(3);  // the notices have left
    // The wait before this matters: a notice still up from the first change would have an alpha
    // above 0 and fail the check below.
    gameplay.StartCoroutine(gameplay.IEChangeStat(0, 0, 0));
    screen.driver().StepSeconds(0.6);
    for (const auto& notice : {gameplay.statusPeople, gameplay.statusHappy, gameplay.statusGold})
        EXPECT_FLOAT_EQ(NoticeAlpha(notice), 0) << notice->name();
}

TEST(Turn, ThePileGrowsACoinAtATimeFromTheBottomAndShrinksAtOnce) {
    GameScreen screen;
    screen.Open();
    Gameplay& gameplay = screen.gameplay();
    ASSERT_EQ(gameplay.coins.size(), 40u);
    // The pile fills from index 0, so it grows from the bottom because the list is sorted by
    // height; coins at equal height are allowed.
    for (std::size_t i = 1; i < gameplay.coins.size(); ++i)  // lowest first
        EXPECT_LE(gameplay.coins[i - 1]->transform().position().y, gameplay.coins[i]->transform().position().y);
    // The amounts in this test fit one coin for every 125 gold, rounded down: 1000 gives 8, 1300
    // gives 10 (10.4), and 250 gives 2.
    gameplay.StartCoroutine(gameplay.IEFallCoin(1000));
    screen.driver().StepSeconds(1);
    EXPECT_EQ(CoinsShown(gameplay), 8);
    EXPECT_EQ(gameplay.currentGoldAppear, 8);

    // Two coins are missing, 8 to 10. No frame is stepped before the first check because
    // StartCoroutine runs the routine up to its first wait; the second coin needs the 0.1 seconds
    // that follow.
    gameplay.StartCoroutine(gameplay.IEFallCoin(1300));
    EXPECT_EQ(CoinsShown(gameplay), 9);  // the first new coin at once
    screen.driver().StepSeconds(0.1);
    EXPECT_EQ(CoinsShown(gameplay), 10);
    screen.driver().StepSeconds(0.1);
    EXPECT_EQ(gameplay.currentGoldAppear, 10);

    // Again no frame is stepped: all eight surplus coins must go before the routine's first wait,
    // and the two left must be the lowest.
    gameplay.StartCoroutine(gameplay.IEFallCoin(250));
    EXPECT_EQ(CoinsShown(gameplay), 2);
    EXPECT_TRUE(gameplay.coins[0]->gameObject().activeSelf() && gameplay.coins[1]->gameObject().activeSelf());
}

TEST(Turn, TheOldAngelTakesLongerToLeaveAndTheDragonsLeaveUnmirrored) {
    struct Case {
        const char* character;
        double seconds;
        bool mirrored;
    };
    // NongDan is the plain case to compare with: it shares its two seconds with the dragons and
    // its mirroring with the old angel.
    for (const Case& c : {Case{"ThienSuOngNoi", 4, true}, Case{"RongHien", 2, false}, Case{"RongAc", 2, false},
                          Case{"NongDan", 2, true}}) {
        SCOPED_TRACE(c.character);
        GameScreen screen;
        screen.Open();
        Gameplay& gameplay = screen.gameplay();
        engine::RoutineHandle walk = gameplay.StartCoroutine(gameplay.IENpcGoOutside(c.character));
        // The two steps bracket the end of the walk: for the old angel it must still run at 3.9
        // seconds and be over at 4.1.
        screen.driver().StepSeconds(c.seconds - 0.1);
        EXPECT_TRUE(walk.IsRunning());
        screen.driver().StepSeconds(0.2);
        EXPECT_FALSE(walk.IsRunning());
        auto* body = gameplay.npcCharacter->Find("body")->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(body->flipX, c.mirrored);
        EXPECT_FLOAT_EQ(gameplay.npcCharacter->transform().position().x, Constants::NPC_RIGHT_POSITION);
    }
}

TEST(Turn, AFullRewardBarOffersAPetBeforeTheVisitorWalksInAndEmptiesOnceClosed) {
    GameScreen screen;
    screen.Open();
    screen.PassTitle();
    // The count is written straight into the kingdom instead of answering that many questions, so
    // UpdateDisplay has to be called by hand to set the bar moving.
    screen.kingdom().questionForRewardCount = Constants::QUESTION_NUMBER_FOR_REWARD;
    screen.gameplay().UpdateDisplay();
    screen.driver().StepSeconds(6);  // the bar glides to full
    screen.Answer(true);
    ASSERT_TRUE(screen.WaitForPopup("popupWatchAds"));
    // The right position is where a visitor's walk out ends, so this shows that the next one has
    // not set off while the offer is open.
    EXPECT_FLOAT_EQ(screen.gameplay().npcCharacter->transform().position().x, Constants::NPC_RIGHT_POSITION);
    const auto offer = screen.driver().LabelText("/CanvasPopup/popupWatchAds/txtReward");
    EXPECT_EQ(offer->empty(), false);
    screen.Close("popupWatchAds");
    ASSERT_TRUE(screen.WaitForAnswers());
    // Read once the next question's answers are up, when the closed offer has had time to empty
    // the count; the offer was closed without watching, so refusing the pet empties it too.
    EXPECT_EQ(screen.kingdom().questionForRewardCount, 0);
}

TEST(Turn, WhileTheStoryChoiceShowsTheTitleDoesNotStartPlayAndAStoryPickedDoes) {
    GameScreen screen;
    screen.Open();
    // The story choice is put on screen by hand before the title is left, since the click on the
    // title's button is where play would otherwise begin.
    screen.driver().Find("/Canvas/popupSprint")->SetActive(true);
    ASSERT_TRUE(screen.driver().Click("/CanvasStart/btnContinue"));
    // Long enough for the title to go, so the missing event below means that play is held back and
    // not that the title is still closing.
    screen.driver().StepSeconds(3);
    EXPECT_FALSE(screen.driver().IsActive("/CanvasStart"));
    EXPECT_EQ(screen.gameplay().currentEvent(), nullptr);
    ASSERT_TRUE(screen.driver().Click("/Canvas/popupSprint/btnStory2"));
    EXPECT_EQ(screen.kingdom().currentStory, "KhoBau");  // before the first question is chosen
    EXPECT_FALSE(screen.driver().IsActive("/Canvas/popupSprint"));
    ASSERT_TRUE(screen.WaitForAnswers());
}

TEST(Turn, AnAnswersEffectsByEventIdCountAndRaiseOnce) {
    struct Case {
        const char* eventId;
        int times;
        // Turns whatever the effect touches, a counter, a flag or the size of a list, into an int,
        // so one comparison serves every row.
        std::function<int(const KingdomStat&)> value;
        int expected;
    };
    // Counters go up with every run, while the harbour, XayCangBien, run twice still leaves one
    // building. ChoTienMuaNuoc and ChoTienMuaBanh add to the same counter. Plain1 has no effect of
    // its own and must leave both values it reads at 0.
    const std::vector<Case> cases = {
        {"NhaThoPhuongPhapDietChuot", 2, [](const KingdomStat& k) { return k.chiaSeThuocCount; }, 2},
        {"DiBatTrom", 1, [](const KingdomStat& k) { return k.batTromCount; }, 1},
        {"ChoTienMuaNuoc", 1, [](const KingdomStat& k) { return k.giupAnXin; }, 1},
        {"ChoTienMuaBanh", 2, [](const KingdomStat& k) { return k.giupAnXin; }, 2},
        {"ThuNhanHiepSiLangThang", 1, [](const KingdomStat& k) { return int(k.thuNhanHiepSiLangThang); }, 1},
        {"XinTienXayNhaTho", 1, [](const KingdomStat& k) { return int(k.xayNhaTho); }, 1},
        {"DuaQuanDiXamLuoc", 1, [](const KingdomStat& k) { return int(k.dangXamLuocNuocKhac); }, 1},
        {"XayCangBien", 2, [](const KingdomStat& k) { return int(k.specialBuildings->size()); }, 1},
        {"QuocKhoTrongRong2", 3, [](const KingdomStat& k) { return k.tangThueCount; }, 3},
        {"Plain1", 1, [](const KingdomStat& k) { return k.tangThueCount + int(k.specialBuildings->size()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventId);
        // A new screen for each case, so that a count left by one event cannot add to the next, as
        // with the two rows that read giupAnXin.
        GameScreen screen;
        screen.Open();
        // The repeats start in the same frame without waiting for one another, and a single step
        // must be enough for all of them to land.
        for (int i = 0; i < c.times; ++i) screen.gameplay().StartCoroutine(EventManager::PostEffectYes(c.eventId));
        screen.driver().Step();
        EXPECT_EQ(c.value(screen.kingdom()), c.expected);
    }
}

}  // namespace

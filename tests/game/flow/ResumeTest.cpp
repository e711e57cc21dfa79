// Quit anywhere, continue exactly: a seeded game is played through the real scene by the bot,
// every save it writes is kept, and play is continued from each one in a fresh engine.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "common/game/GameScreen.h"
#include "engine/ads/SimulatedAdProvider.h"
#include "engine/core/Random.h"
#include "engine/scene/Json.h"
#include "game/ads/PopupWatchAds.h"
#include "game/ads/RewardManager.h"
#include "game/flow/Autoplay.h"
#include "game/kingdom/DayEndRules.h"
#include "game/kingdom/FileUtilities.h"
#include "game/kingdom/save/SaveCodec.h"
#include "packages/mini-popup/UIManager.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<engine::Json> Lines(const std::string& text) {
    std::vector<engine::Json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(engine::Json::parse(line));
    return lines;
}

struct Played {
    std::vector<std::string> saves;  // each distinct save file, in the order written
    std::vector<bool> afterEnding;   // whether the save was written while an ending was on screen
    std::string out;
};

bool Ended(const std::string& out) { return out.find(R"("kind":"gameOver")") != std::string::npos; }

// The bot plays from `save` (a new game when empty) for `days` days; an ending is replayed up
// to `replays` times, for a day more each. With `keepSaves`, every save file it leaves after a
// frame is kept.
Played Play(const std::string& save, int days, bool keepSaves, std::uint64_t seed, int replays = 0) {
    engine::Random::Seed(seed);
    GameScreen screen(GameScreen::Tables::Shipped);
    if (!save.empty()) std::ofstream(FileUtilities::SavePath(), std::ios::binary) << save;
    EXPECT_TRUE(screen.driver().LoadScene(0));
    Played played;
    bool newGame = save.empty();
    for (;;) {
        std::ostringstream out;
        Autoplay bot(
            screen.driver(),
            {.policy = AutoplayPolicy::Kind::Random, .days = days, .newGame = newGame, .thinkTime = 0.2, .seed = seed},
            out);
        while (bot.Step()) {
            if (!keepSaves) continue;
            std::string bytes = ReadFile(FileUtilities::SavePath());
            if (bytes.empty() || (!played.saves.empty() && played.saves.back() == bytes)) continue;
            played.saves.push_back(std::move(bytes));
            played.afterEnding.push_back(Ended(out.str()));
        }
        played.out += out.str();
        if (!Ended(out.str()) || replays-- == 0) break;
        const std::string replay = std::string(GameScreen::POPUPS) + "popupGameOver/btnReplay";
        EXPECT_TRUE(screen.driver().RunUntil([&] { return screen.Ready(replay); }, 60));
        screen.driver().Click(replay);  // the button is gone with its scene by the end of the frame
        newGame = false;
        days = 1;
    }
    return played;
}

KingdomStat KingdomOf(const std::string& save) {
    UserDataReadResult read = SaveCodec::Decode(save);
    EXPECT_TRUE(read.data) << read.error;
    return read.data ? *read.data->kingdomStat : KingdomStat();
}

// What a continued run must show: the stored day's remaining answers and no more, its end
// summarised once, a challenge only at its day's end, nothing after an ending.
void CheckContinuation(const std::string& save, const std::string& out, std::size_t index) {
    const KingdomStat stored = KingdomOf(save);
    UserDataReadResult read = SaveCodec::Decode(save);
    const std::shared_ptr<SpecialEvent> challenge = read.data ? read.data->specialEvent : nullptr;
    const int answeredBefore = stored.morningCount + stored.nightCount;
    int answered = answeredBefore, summaries = 0;
    bool ended = false;
    // A question left waiting for its answer is the first thing asked.
    std::string waiting = stored.dayNight == 1 && stored.happenedQueue && !stored.happenedQueue->empty()
                              ? stored.happenedQueue->back()
                              : std::string();
    for (const engine::Json& line : Lines(out)) {
        const std::string kind = line["kind"].get<std::string>();
        ASSERT_FALSE(ended) << "play after an ending, save " << index << ": " << line.dump();
        if (kind == "question" && !waiting.empty()) {
            EXPECT_EQ(line["event"].get<std::string>(), waiting) << "the waiting question lost, save " << index;
            waiting.clear();
        }
        if (kind == "question" && line["answer"].get<std::string>() != "none") {
            ++answered;
            EXPECT_LE(answered, 6) << "a seventh answer in a day, save " << index;
        } else if (kind == "daySummary") {
            EXPECT_EQ(line["day"].get<int>(), stored.dayCount + 1) << "save " << index;
            EXPECT_EQ(answered, 6) << "a day summarised before its six answers, save " << index;
            ++summaries;
            // Nothing of the day's end has landed yet when it is summarised.
            if (answeredBefore == 6) {
                EXPECT_EQ(line["people"].get<int>(), stored.people) << "save " << index;
            }
        } else if (kind == "challenge") {
            ASSERT_TRUE(challenge) << "save " << index;
            EXPECT_EQ(summaries, 1) << "a challenge outside its day's end, save " << index;
            EXPECT_GE(stored.dayCount, challenge->occurDay) << "a challenge before its day, save " << index;
        } else if (kind == "gameOver") {
            ended = true;
        }
    }
    EXPECT_LE(summaries, 1) << "save " << index;
}

TEST(Resume, EverySaveOfASeededGameContinuesIntoOneWholeDay) {
    // This seed meets a challenge and a game over within four days, then plays a day of the next
    // kingdom (a content change that spares it needs another seed: the asserts below say so).
    const Played first = Play("", 4, true, 3, 1);
    ASSERT_GT(first.saves.size(), 10u);
    const std::string& out = first.out;
    ASSERT_NE(out.find(R"("kind":"challenge")"), std::string::npos) << out;
    ASSERT_TRUE(Ended(out)) << out;
    ASSERT_NE(out.find(R"("kind":"daySummary","day":1)", out.find("gameOver")), std::string::npos) << out;
    // Every kind of save point: a question waiting for its answer, the day's end, after an ending.
    std::size_t dayEnds = 0, waitingTried = 0;
    for (std::size_t i = 0; i < first.saves.size(); ++i) {
        const KingdomStat stored = KingdomOf(first.saves[i]);
        if (first.afterEnding[i]) {
            // Behind an ending only the new kingdom is stored.
            EXPECT_EQ(stored.dayCount + stored.morningCount + stored.nightCount, 0) << "save " << i;
        }
        const bool atDayEnd = stored.nightCount >= 3;
        dayEnds += atDayEnd;
        EXPECT_FALSE(atDayEnd && stored.dayNight == 1) << "a question waiting at the day's end, save " << i;
        // Sampled to keep the run short; every day-end save is tried.
        if (!atDayEnd && i % 5 != 0 && i + 1 != first.saves.size()) continue;
        const Played next = Play(first.saves[i], 1, false, 100 + i);
        CheckContinuation(first.saves[i], next.out, i);
        if (HasFatalFailure()) return;
        waitingTried += stored.dayNight == 1;
    }
    EXPECT_GT(dayEnds, 0u);
    EXPECT_GT(waitingTried, 0u);
}

TEST(Resume, AStoredEndingStartsTheNewKingdomWithTheChallengeAsFarAway) {
    GameScreen screen(GameScreen::Tables::Fixture);
    screen.Open();
    screen.PassTitle("btnStartNew");
    KingdomStat& k = screen.kingdom();
    k.dayCount = 25;
    k.morningCount = 3;
    k.nightCount = 2;  // the day's last question
    k.people = -50;    // collapses at this day's end
    ASSERT_TRUE(GameSystem::userdata.specialEvent);
    GameSystem::userdata.specialEvent->occurDay = 27;
    screen.Answer(true);
    screen.Close("popupDayFinish");
    ASSERT_TRUE(screen.driver().RunUntil([&] { return screen.PopupShown("popupGameOver"); }, 60));
    const UserDataReadResult stored = SaveCodec::Decode(ReadFile(FileUtilities::SavePath()));
    ASSERT_TRUE(stored.data);
    EXPECT_EQ(stored.data->kingdomStat->dayCount, 0);
    EXPECT_EQ(stored.data->kingdomStat->people, 100);
    EXPECT_EQ(stored.data->kingdomStat->nightCount, 0);
    ASSERT_TRUE(stored.data->specialEvent);
    EXPECT_EQ(stored.data->specialEvent->occurDay, 2);
}

// ---- the question on screen at a quit ----

int TimesIn(const std::optional<std::deque<std::string>>& queue, const std::string& id) {
    return queue ? static_cast<int>(std::count(queue->begin(), queue->end(), id)) : 0;
}

TEST(Resume, TheQuestionOnScreenAtAQuitIsAskedAgainAndItsAnswerCountsOnce) {
    // The tax raise: Yes costs 15 happiness, brings 120 gold and counts a raise.
    struct Moment {
        const char* name;
        std::string save;
    };
    std::vector<Moment> moments{
        {"its answers offered", {}}, {"the reply being typed", {}}, {"the visitor leaving", {}}};
    {
        GameScreen screen;
        screen.Open();
        screen.PassTitle();
        GameSystem::userdata.specialEvent->toldTheKing = true;  // no announcement comes first
        screen.Force("ForceTax");
        screen.AnswerAndWait(true);
        ASSERT_EQ(screen.gameplay().currentEvent()->eventId, "QuocKhoTrongRong2");
        moments[0].save = GameScreen::StoredSave();
        screen.Answer(true);
        screen.driver().StepSeconds(0.1);
        moments[1].save = GameScreen::StoredSave();
        ASSERT_TRUE(screen.driver().RunUntil([&] { return screen.kingdom().gold == 320; }, 30));
        const engine::Transform& visitor = screen.gameplay().npcCharacter->transform();
        ASSERT_TRUE(screen.driver().RunUntil([&] { return visitor.position().x > 3.0f; }, 30));  // on its way out
        moments[2].save = GameScreen::StoredSave();
    }
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        GameScreen screen;
        screen.Open(moment.save);
        screen.PassTitle();
        ASSERT_EQ(screen.gameplay().currentEvent()->eventId, "QuocKhoTrongRong2");
        KingdomStat& k = screen.kingdom();
        EXPECT_EQ(TimesIn(k.happenedQueue, "QuocKhoTrongRong2"), 1);
        EXPECT_EQ(k.morningCount, 1);
        EXPECT_EQ(k.questionForRewardCount, 2);  // counted when it was first asked, not again
        EXPECT_EQ(k.gold, 200);
        EXPECT_EQ(k.happiness, 100);
        EXPECT_EQ(k.tangThueCount, 0);
        screen.Force("ForceTax", false);
        screen.AnswerAndWait(true);
        EXPECT_EQ(k.morningCount, 2);
        EXPECT_EQ(k.gold, 320);
        EXPECT_EQ(k.happiness, 85);
        EXPECT_EQ(k.tangThueCount, 1);
        EXPECT_TRUE(*k.selectYes->Find("QuocKhoTrongRong2"));
        EXPECT_EQ(TimesIn(k.happenedQueue, "QuocKhoTrongRong2"), 1);
    }
}

TEST(Resume, AStorytellersPageLeftOpenComesBackAndItsGoldLandsOnce) {
    std::vector<std::string> saves;  // the page on screen; its gold just counted, the next question not yet drawn
    {
        GameScreen screen;
        screen.Open();
        screen.PassTitle();
        GameSystem::userdata.specialEvent->toldTheKing = true;
        screen.Force("ForcePage");
        screen.Answer(true);
        ASSERT_TRUE(screen.WaitForPopup("popupSideEffect"));
        saves.push_back(GameScreen::StoredSave());
        screen.Close("popupSideEffect");
        ASSERT_TRUE(screen.driver().RunUntil([&] { return screen.kingdom().gold == 210; }, 30));
        saves.push_back(GameScreen::StoredSave());
    }
    for (std::size_t i = 0; i < saves.size(); ++i) {
        SCOPED_TRACE(i);
        GameScreen screen;
        screen.Open(saves[i]);
        ASSERT_TRUE(screen.driver().Click("/CanvasStart/btnContinue"));
        ASSERT_TRUE(screen.WaitForPopup("popupSideEffect"));
        EXPECT_EQ(screen.driver().LabelText("/CanvasPopup/popupSideEffect/txtMessage"), "Và mọi người sống hạnh phúc.");
        EXPECT_EQ(screen.kingdom().gold, 200);
        screen.Force("ForcePage", false);
        screen.Close("popupSideEffect");
        ASSERT_TRUE(screen.WaitForAnswers());
        EXPECT_EQ(screen.kingdom().gold, 210);
        EXPECT_EQ(screen.kingdom().morningCount, 1);  // a page is not one of the day's questions
        EXPECT_EQ(TimesIn(screen.kingdom().happenedQueue, "TrangCoHau"), 1);
    }
}

// ---- pets and the reward bar ----

// The throne room's pet and the shop's mark on its row (rows 2 to 6 are the pets, in shop order).
void ExpectPetInUse(GameScreen& screen, const std::string& image, int row) {
    const engine::GameObject& pet = *screen.gameplay().pet;
    EXPECT_TRUE(pet.activeInHierarchy());
    EXPECT_EQ(pet.GetComponent<engine::SpriteRenderer>()->sprite->name, image);
    screen.gameplay().ShowShop();
    screen.driver().StepSeconds(0.6);
    const std::string rows = std::string(GameScreen::POPUPS) + "popupShop/content/item";
    for (int item = 2; item <= 6; ++item) {
        EXPECT_EQ(screen.driver().IsActive(rows + std::to_string(item) + "/btnInUse"), item == row) << item;
    }
}

TEST(Resume, ThePetChosenInTheShopIsInTheThroneRoomAfterARestart) {
    std::string save;
    {
        GameScreen screen;
        screen.Open();
        GameSystem::userdata.boughtItems = std::vector<std::string>{"meocon", "hamster"};
        screen.gameplay().ShowShop();
        screen.driver().StepSeconds(0.6);
        ASSERT_TRUE(screen.driver().Click(std::string(GameScreen::POPUPS) + "popupShop/content/item3/btnSelect"));
        save = GameScreen::StoredSave();
    }
    GameScreen screen;
    screen.Open(save);
    ExpectPetInUse(screen, "Hamster", 3);
}

TEST(Resume, APetWonFromTheRewardBarIsOwnedAndInTheThroneRoomAfterARestartAndTheBarStaysEmpty) {
    const std::vector<std::pair<std::string, std::string>> pets{{"MeoCon", "meocon"},
                                                                {"Hamster", "hamster"},
                                                                {"PetCho", "chocon"},
                                                                {"PetDragon", "dragonden"},
                                                                {"AcQuy3", "acquy"}};
    std::string save, won;
    {
        GameScreen screen;
        engine::AdProvider::Install(
            std::make_unique<engine::SimulatedAdProvider>(engine::SimulatedAdSettings{1, 0.5f, 3, 5}));
        screen.Open();
        screen.PassTitle();
        screen.kingdom().questionForRewardCount = 10;
        screen.gameplay().UpdateDisplay();
        screen.driver().StepSeconds(6);  // the bar glides to full
        screen.Answer(true);
        ASSERT_TRUE(screen.WaitForPopup("popupWatchAds"));
        won = Korvane::MiniPopup::UIManager::GetPopup<PopupWatchAds>("popupWatchAds")->rewardAdData.imagePrefabPath;
        ASSERT_TRUE(screen.driver().Click(std::string(GameScreen::POPUPS) + "popupWatchAds/btnWatch"));
        screen.driver().StepSeconds(5.5);  // the advertisement counts down to its reward
        screen.CloseAdvert();
        screen.driver().StepSeconds(1);  // the granted offer slides away
        ASSERT_FALSE(screen.PopupShown("popupWatchAds"));
        ASSERT_TRUE(screen.WaitForAnswers());
        EXPECT_EQ(screen.kingdom().questionForRewardCount, 0);
        save = GameScreen::StoredSave();
    }
    const auto pet = std::find_if(pets.begin(), pets.end(), [&](const auto& p) { return p.first == won; });
    ASSERT_NE(pet, pets.end()) << won;
    GameScreen screen;
    screen.Open(save);
    EXPECT_EQ(GameSystem::userdata.currentPet, pet->second);
    EXPECT_EQ(*GameSystem::userdata.boughtItems, std::vector<std::string>{pet->second});
    EXPECT_FLOAT_EQ(screen.gameplay().rewardManager->fillProgressbar->fillTarget, 0);
    ExpectPetInUse(screen, won, static_cast<int>(pet - pets.begin()) + 2);
}

}  // namespace

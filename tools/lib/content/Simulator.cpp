/*
 * Plays one reign at a time without a scene. Play resets the user data and the event choice, then
 * calls PlayQuestion until it returns false or enough days have passed. PlayQuestion draws an
 * event, applies its answer, and hands over to EndDay once the day's answers are used up. Endings
 * met on the way go through End, which fills in the Reign and tells the watcher. These methods
 * share user_, which selection_ reads through callbacks, so one Simulator plays its reigns one
 * after another.
 */
#include "tools/lib/content/Simulator.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/flow/Gameplay.h"
#include "game/kingdom/AnswerEffects.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/DayCycle.h"
#include "game/kingdom/LocalizedFormat.h"
#include "game/kingdom/Saturating.h"

namespace {

// StatChange takes happiness before gold, while statsByDay keeps gold before happiness.
StatChange ChangeOf(const Selection& selection) {
    return {selection.changePeople, selection.changeHappiness, selection.changeGold};
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// The callbacks look user_ up on each call, so they still find the right kingdom after Play has
// replaced it. They hold `this`, so a copied selection would go on reading the first simulator.
Simulator::Simulator(KingdomTables& tables)
    : tables_(tables),
      selection_({
          .userData = [this]() -> UserData& { return user_; },
          .kingdom = [this]() -> KingdomStat& { return *user_.kingdomStat; },
          .tables = [this]() -> KingdomTables& { return tables_; },
          .save = [] {},
          .houseCount = [] { return 0; },
          .rewardedReady = [] { return true; },
      }) {}

Simulator::Reign Simulator::Play(std::uint64_t seed, AutoplayPolicy::Kind king, std::int32_t days,
                                 GameplayWatcher* watcher) {
    // Seeding comes before anything is drawn, so that a seed gives the same reign whatever was
    // played before it.
    engine::Random::Seed(seed);
    const AutoplayPolicy policy(king, seed);
    user_ = UserData();
    // The selection outlives a reign, so what it remembers of the last one is cleared before the
    // events are loaded for the new user data.
    selection_.currentEvent = nullptr;
    selection_.storyEventHappenedToday = false;
    selection_.LoadAllEvents();
    Reign reign;
    reign.seed = seed;
    // Taken after the reset above, since a reference to the former user data's kingdom would
    // dangle.
    const KingdomStat& kingdom = *user_.kingdomStat;
    while (kingdom.dayCount < days) {
        if (!PlayQuestion(reign, policy, watcher)) return reign;
    }
    reign.days = kingdom.dayCount;
    reign.end = END_REIGNING;
    if (kingdom.finishedStories) reign.storiesFinished = *kingdom.finishedStories;
    return reign;
}

void Simulator::End(Reign& reign, std::string_view end, std::string_view title, const std::string& message,
                    GameplayWatcher* watcher) {
    const KingdomStat& kingdom = *user_.kingdomStat;
    // dayCount holds the days completed, so a reign that falls with 4 behind it ended on day 5.
    reign.days = SaturatingAdd(kingdom.dayCount, 1);
    reign.end = std::string(end);
    if (kingdom.finishedStories) reign.storiesFinished = *kingdom.finishedStories;
    // An empty title marks an end without a game over screen (no event, or stalled), so the
    // watcher is not told.
    if (watcher && !title.empty()) {
        const std::string_view key = Gameplay::TitleKey(title);
        watcher->OnGameOver(key, LocalizedFormat::Text(tables_, key, title), message);
    }
}

bool Simulator::PlayQuestion(Reign& reign, const AutoplayPolicy& king, GameplayWatcher* watcher) {
    KingdomStat& kingdom = *user_.kingdomStat;
    selection_.PrepareCurrentEvent();
    kingdom.questionForRewardCount = SaturatingAdd(kingdom.questionForRewardCount, 1);
    const std::shared_ptr<const KingdomEvent> asked = selection_.currentEvent;
    if (!asked) {
        End(reign, END_NO_EVENT, {}, {}, watcher);
        return false;
    }
    const KingdomEvent& event = *asked;
    const KingdomTables::EventList& events = *selection_.kingdomEvents;
    // The index is the event's distance from the table's first row, which requires currentEvent to
    // point into that table and not at a copy.
    reign.questions.push_back(static_cast<std::uint32_t>(&event - events.data()));
    if (!event.story.empty() && !Has(reign.storiesStarted, event.story)) reign.storiesStarted.push_back(event.story);

    if (event.characterName == Constants::EVENT_NPC_NGUOI_KE_CHUYEN) {
        if (!event.badEnding.empty()) {
            if (watcher)
                watcher->OnQuestionResolved(event, GameplayWatcher::Answer::None, kingdom, DayCycle::IsNight(kingdom));
            reign.badEnding = true;
            End(reign, event.eventId, Gameplay::TITLE_BAD_ENDING, event.question, watcher);
            // This must follow End, which overwrites storiesFinished with the kingdom's own list.
            if (!Has(reign.storiesFinished, event.story)) reign.storiesFinished.push_back(event.story);
            return false;
        }
        if (!event.happyEnding.empty()) reign.happyEndings.push_back(reign.questions.back());
        // A page is not one of the day's questions: its Yes changes land and play goes on.
        DayCycle::Apply(kingdom, ChangeOf(event.selectionYes));
        if (watcher)
            watcher->OnQuestionResolved(event, GameplayWatcher::Answer::None, kingdom, DayCycle::IsNight(kingdom));
        return true;
    }
    if (event.buttonShow == "NoButton") {
        End(reign, END_STALLED, {}, {}, watcher);
        return false;
    }
    // The king makes up his mind as the buttons appear, whichever they are.
    const bool chooseYes = king.ChooseYes(event, kingdom, user_.specialEvent.get(), events);
    const bool yes = chooseYes || event.buttonShow == "YesOnly";
    const Selection& selection = yes ? event.selectionYes : event.selectionNo;
    DayCycle::TellTheKing(event, selection, user_.specialEvent.get());
    if (yes) AnswerEffects::ApplyYes(event.eventId, kingdom, {});
    if (selection.postEffect) selection.postEffect();
    DayCycle::Apply(kingdom, ChangeOf(selection));
    DayCycle::RecordAnswer(kingdom, event, yes);
    if (watcher)
        watcher->OnQuestionResolved(event, yes ? GameplayWatcher::Answer::Yes : GameplayWatcher::Answer::No, kingdom,
                                    DayCycle::IsNight(kingdom));
    // This event ends the reign on either answer, before the answer is counted. EndDay does not
    // run, so the day gets no entry in statsByDay.
    if (event.eventId == Constants::EVENT_GAME_OVER_TANG_THUE) {
        End(reign, Constants::GAME_OVER_CODE_TANG_THUE, Gameplay::TITLE_GAME_OVER,
            tables_.GetLocalizeText(Constants::GAME_OVER_CODE_TANG_THUE), watcher);
        return false;
    }
    // Storyteller pages returned earlier, so they do not bring the evening closer.
    if (!DayCycle::CountAnswer(kingdom).dayOver) return true;
    return EndDay(reign, watcher);
}

// The order matters: settlement, building yields and a falling challenge change the stats in turn,
// and only the result is recorded and tested for collapse. A yield can therefore still save a
// kingdom that the settlement left short. The watcher's day summary comes before all of these
// changes.
bool Simulator::EndDay(Reign& reign, GameplayWatcher* watcher) {
    KingdomStat& kingdom = *user_.kingdomStat;
    if (watcher) watcher->OnDaySummary(kingdom);
    DayCycle::Apply(kingdom, DayCycle::Settle(kingdom));
    for (const DayEndRules::BuildingYield* yield : DayCycle::Yields(kingdom, engine::Random::Rules())) {
        if (watcher) watcher->OnSideEffect(tables_.GetLocalizeText(yield->textKey));
        DayCycle::Apply(kingdom, DayCycle::YieldChange(*yield));
    }
    const bool challengeFalls = DayCycle::ChallengeFalls(user_.specialEvent.get(), kingdom);
    if (challengeFalls) {
        // The fallen challenge is reported and applied before the next one is drawn, because both
        // steps read user_.specialEvent.
        if (watcher) watcher->OnChallengeHappened(*user_.specialEvent);
        DayCycle::Apply(kingdom, DayCycle::ChallengeChange(*user_.specialEvent));
        DayCycle::DrawNextChallenge(user_, tables_, kingdom);
    }
    // Recorded before the collapse test, so the day of the fall has its entry too.
    reign.statsByDay.push_back({kingdom.people, kingdom.gold, kingdom.happiness});
    if (const std::string_view cause = DayCycle::Collapse(kingdom); !cause.empty()) {
        reign.onChallengeEvening = challengeFalls;
        End(reign, cause, Gameplay::TITLE_GAME_OVER, tables_.GetLocalizeText(cause), watcher);
        return false;
    }
    // Reached only by a surviving kingdom; on a collapse dayCount stays put and End adds the 1.
    DayCycle::StartNextDay(kingdom, selection_);
    return true;
}

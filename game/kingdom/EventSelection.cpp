#include "game/kingdom/EventSelection.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/Constants.h"

EventSelection::EventSelection(Needs needs) : needs_(std::move(needs)) {}

EventConditions::Inputs EventSelection::ConditionInputs() {
    const KingdomTables& tables = needs_.tables();
    return {&needs_.kingdom(), tables.eventSprints ? &*tables.eventSprints : nullptr,
            needs_.rewardedReady ? &needs_.rewardedReady : nullptr};
}

std::shared_ptr<const KingdomEvent> EventSelection::Shared(const KingdomEvent* event) const {
    if (event == nullptr) return nullptr;
    return {kingdomEvents, event};
}

bool EventSelection::RecentlyAsked(const KingdomStat& kingdom, const std::string& eventId) const {
    if (!kingdom.happenedQueue) return false;
    const auto& queue = *kingdom.happenedQueue;
    return std::find(queue.begin(), queue.end(), eventId) != queue.end();
}

void EventSelection::PrepareCurrentEvent() {
    UserData& user = needs_.userData();
    if (!user.specialEvent) {
        user.specialEvent = needs_.tables().GetRandomSpecialEvent(needs_.kingdom().dayCount);
        if (user.specialEvent) needs_.save();
    }
    LoadAllEvents();
    currentEvent = GetKingdomEvent();
    KingdomStat& kingdom = needs_.kingdom();
    if (!currentEvent) {
        // Everything may only be recent: forget the history and try once more.
        kingdom.happenedQueue.emplace();
        currentEvent = GetKingdomEvent();
        if (!currentEvent) {
            engine::Log::Error("Cannot found matched event, please add more!!");
            return;
        }
    }
    auto& queue = *kingdom.happenedQueue;
    if (queue.size() >= RECENT_HISTORY_SIZE) queue.pop_front();
    queue.push_back(currentEvent->eventId);
    Utils::SetValue(kingdom.happens, currentEvent->eventId, true);
    // In the same save as the record: a quit from here on brings this question back, never a new one.
    kingdom.dayNight = KingdomStat::QUESTION_ASKED;
    needs_.save();
}

bool EventSelection::RestoreAskedEvent() {
    KingdomStat& kingdom = needs_.kingdom();
    if (kingdom.dayNight != KingdomStat::QUESTION_ASKED) return false;
    const KingdomEvent* asked = nullptr;
    if (kingdomEvents && kingdom.happenedQueue && !kingdom.happenedQueue->empty()) {
        const std::string& id = kingdom.happenedQueue->back();
        auto found = std::find_if(kingdomEvents->begin(), kingdomEvents->end(),
                                  [&id](const KingdomEvent& e) { return e.eventId == id; });
        if (found != kingdomEvents->end()) asked = &*found;
    }
    if (!asked) {
        kingdom.dayNight = KingdomStat::NOTHING_ASKED;  // lost with the tables it came from: a new one is drawn
        return false;
    }
    currentEvent = Shared(asked);
    return true;
}

void EventSelection::LoadAllEvents() {
    kingdomEvents = needs_.tables().allEvents;
    KingdomStat& kingdom = needs_.kingdom();
    // A save edited by hand may lack a collection; an empty one is what the rules expect.
    if (!kingdom.happens) kingdom.happens.emplace();
    if (!kingdom.selectYes) kingdom.selectYes.emplace();
    if (!kingdom.selectNo) kingdom.selectNo.emplace();
    if (!kingdom.happenedQueue) kingdom.happenedQueue.emplace();
    for (const KingdomEvent& e : *kingdomEvents) {
        kingdom.happens->TryAdd(e.eventId, false);
        kingdom.selectYes->TryAdd(e.eventId, false);
        kingdom.selectNo->TryAdd(e.eventId, false);
    }
}

void EventSelection::Relabel() {
    const std::string asked = currentEvent ? currentEvent->eventId : std::string();
    LoadAllEvents();
    if (asked.empty()) return;
    // An event the new tables lack stays as it was: better the old words than none.
    const KingdomTables::EventList& events = *kingdomEvents;
    auto same = std::find_if(events.begin(), events.end(), [&](const KingdomEvent& e) { return e.eventId == asked; });
    if (same != events.end()) currentEvent = Shared(&*same);
}

std::shared_ptr<const KingdomEvent> EventSelection::GetKingdomEvent() {
    if (!kingdomEvents) return nullptr;
    const EventConditions::Inputs inputs = ConditionInputs();
    const KingdomStat& kingdom = *inputs.kingdom;
    candidates_.clear();
    const KingdomTables::EventList& events = *kingdomEvents;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const KingdomEvent& e = events[i];
        // The same character never asks twice in a row, but a scripted event due now goes first:
        // skipped here, its notice could be lost for good.
        const bool sameCharacter = currentEvent && currentEvent->characterCode == e.characterCode;
        try {
            if (RecentlyAsked(kingdom, e.eventId)) continue;
            if (EventConditions::CheckHappenImediately(e, inputs)) return Shared(&e);
        } catch (const std::exception& failure) {
            engine::Log::Error("Error CheckHappenImediately at index kingdomevent " + std::to_string(i) + " : " +
                               failure.what());
        }
        if (sameCharacter) continue;
        try {
            if (EventConditions::CheckCanHappen(e, inputs)) candidates_.push_back(&e);
        } catch (const std::exception& failure) {
            engine::Log::Error("Error CheckCanHappen at index kingdomevent " + std::to_string(i) + " : " +
                               failure.what());
        }
    }

    // The king hears of the pending challenge before anything else is drawn.
    const std::shared_ptr<SpecialEvent>& challenge = needs_.userData().specialEvent;
    if (challenge && !challenge->toldTheKing) {
        auto announcement = std::find_if(events.begin(), events.end(), [](const KingdomEvent& e) {
            return e.eventId == Constants::EVENT_ANNOUNCE_SPECIAL_EVENT;
        });
        return announcement == events.end() ? nullptr : Shared(&*announcement);
    }

    // One story attempt a day; a draw of 1 or 2 leaves it for a later question.
    if (!storyEventHappenedToday && engine::Random::Range(0, 3) == 0) {
        storyEventHappenedToday = true;
        if (auto storyEvent = GetStoryEvent()) return storyEvent;
        needs_.kingdom().currentStory = GetNewStoryEventSeries();
    }
    return Shared(Utils::RandomElement(candidates_));
}

std::shared_ptr<const KingdomEvent> EventSelection::GetStoryEvent() {
    KingdomStat& kingdom = needs_.kingdom();
    if (!kingdom.currentStory || kingdom.currentStory->empty() || !kingdomEvents) return nullptr;
    const std::string& story = *kingdom.currentStory;
    const EventConditions::Inputs inputs = ConditionInputs();
    std::vector<const KingdomEvent*> storyEvents;
    for (const KingdomEvent& e : *kingdomEvents)
        if (e.story == story && EventConditions::CheckCanHappen(e, inputs)) storyEvents.push_back(&e);
    if (!storyEvents.empty()) return Shared(Utils::RandomElement(storyEvents));

    // The story has run out; the caller picks the next one.
    if (!kingdom.finishedStories) kingdom.finishedStories.emplace();
    auto& finished = *kingdom.finishedStories;
    if (std::find(finished.begin(), finished.end(), story) == finished.end()) finished.push_back(story);
    return nullptr;
}

std::string EventSelection::GetNewStoryEventSeries() {
    const KingdomStat& kingdom = needs_.kingdom();
    std::vector<std::string_view> open;
    for (std::string_view code : Constants::LIST_STORIES) {
        bool finished = kingdom.finishedStories &&
                        std::find(kingdom.finishedStories->begin(), kingdom.finishedStories->end(), code) !=
                            kingdom.finishedStories->end();
        if (!finished) open.push_back(code);
    }
    return std::string(Utils::RandomElement(open));
}

void EventSelection::RandomHouseIndexIfNeeded() {
    KingdomStat& kingdom = needs_.kingdom();
    if (kingdom.randomHouseIndexs) return;
    const int houses = std::max(0, needs_.houseCount ? needs_.houseCount() : 0);
    std::vector<std::int32_t> pool(static_cast<std::size_t>(houses));
    std::iota(pool.begin(), pool.end(), 0);
    auto& order = kingdom.randomHouseIndexs.emplace();
    for (int n = 0; n < houses; ++n) {
        auto j = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        order.push_back(pool[j]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(j));
    }
    needs_.save();
}

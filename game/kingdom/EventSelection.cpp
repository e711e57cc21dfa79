#include "game/kingdom/EventSelection.h"

#include <algorithm>
#include <deque>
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

void EventSelection::PrepareIfNeeded() {
    if (preparedList_ == kingdomEvents) return;
    preparedList_ = kingdomEvents;
    const KingdomTables::EventList& events = *kingdomEvents;
    prepared_ = EventConditions::Prepared(events);
    idSlots_.clear();
    characterSlots_.clear();
    idOf_.clear();
    characterOf_.clear();
    for (const KingdomEvent& e : events) {
        idSlots_.TryAdd(e.eventId, static_cast<std::uint32_t>(idSlots_.size()));
        characterSlots_.TryAdd(e.characterCode, static_cast<std::uint32_t>(characterSlots_.size()));
        idOf_.push_back(*idSlots_.Find(e.eventId));
        characterOf_.push_back(*characterSlots_.Find(e.characterCode));
    }
    lastAsked_.assign(idSlots_.size(), 0);
    candidates_.reserve(events.size());
    storyEvents_.reserve(events.size());
}

void EventSelection::MarkRecent(const KingdomStat& kingdom) {
    std::fill(lastAsked_.begin(), lastAsked_.end(), 0);
    if (!kingdom.happenedQueue) return;
    std::uint32_t place = 0;
    for (const std::string& id : *kingdom.happenedQueue) {
        ++place;
        // Ids of events that left the table are in no slot, and asked by no event.
        if (const std::uint32_t* slot = idSlots_.Find(id)) lastAsked_[*slot] = place;
    }
}

std::uint32_t EventSelection::CharacterSlot(const KingdomEvent* event) const {
    if (event == nullptr) return NO_SLOT;
    const std::uint32_t* slot = characterSlots_.Find(event->characterCode);
    return slot ? *slot : NO_SLOT;
}

void EventSelection::PrepareCurrentEvent() {
    UserData& user = needs_.userData();
    if (!user.specialEvent) {
        user.specialEvent = needs_.tables().GetRandomSpecialEvent(needs_.kingdom().dayCount);
        if (user.specialEvent) needs_.save();
    }
    LoadAllEvents();
    const std::shared_ptr<const KingdomEvent> previous = currentEvent;
    currentEvent = GetKingdomEvent();
    KingdomStat& kingdom = needs_.kingdom();
    if (!currentEvent) {
        // Everything may only be recent: forget the history and try once more.
        std::deque<std::string> forgotten = std::move(*kingdom.happenedQueue);
        kingdom.happenedQueue.emplace();
        currentEvent = GetKingdomEvent();
        if (!currentEvent) {
            engine::Log::Error("Cannot found matched event, please add more!!");
            // Forgetting did not help: all that is left has been used up (a long reign asks
            // every "Ask1Time" event). Ask one again rather than stall the turn, the one asked
            // the longest ago, and keep the history that says which that is.
            *kingdom.happenedQueue = std::move(forgotten);
            currentEvent = AskedLongestAgo(previous.get());
            if (!currentEvent) return;
            engine::Log::Warning("Nothing new can be asked: asking " + currentEvent->eventId +
                                 " again, the eligible event asked the longest ago");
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
    // Called before every question: the ids are added once per list and maps, not each time.
    HistoryMap* maps[3] = {&*kingdom.happens, &*kingdom.selectYes, &*kingdom.selectNo};
    if (filledList_ == kingdomEvents && filledLineages_[0] == maps[0]->Lineage() &&
        filledLineages_[1] == maps[1]->Lineage() && filledLineages_[2] == maps[2]->Lineage())
        return;
    for (const KingdomEvent& e : *kingdomEvents) {
        for (HistoryMap* map : maps) map->TryAdd(e.eventId, false);
    }
    filledList_ = kingdomEvents;
    for (int kind = 0; kind < 3; ++kind) filledLineages_[kind] = maps[kind]->Lineage();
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
    PrepareIfNeeded();
    const EventConditions::Inputs inputs = ConditionInputs();
    MarkRecent(*inputs.kingdom);
    const std::uint32_t previousCharacter = CharacterSlot(currentEvent.get());
    candidates_.clear();
    const KingdomTables::EventList& events = *kingdomEvents;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const KingdomEvent& e = events[i];
        // The same character never asks twice in a row, but a scripted event due now goes first:
        // skipped here, its notice could be lost for good.
        const bool sameCharacter = previousCharacter != NO_SLOT && characterOf_[i] == previousCharacter;
        try {
            if (lastAsked_[idOf_[i]] != 0) continue;
            if (prepared_.CheckHappenImediately(i, inputs)) return Shared(&e);
        } catch (const std::exception& failure) {
            engine::Log::Error("Error CheckHappenImediately at index kingdomevent " + std::to_string(i) + " : " +
                               failure.what());
        }
        if (sameCharacter) continue;
        try {
            if (prepared_.CheckCanHappen(i, inputs)) candidates_.push_back(&e);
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
    if (!storyEventHappenedToday && engine::Random::Rules().Range(0, 3) == 0) {
        storyEventHappenedToday = true;
        if (auto storyEvent = GetStoryEvent()) return storyEvent;
        needs_.kingdom().currentStory = GetNewStoryEventSeries();
    }
    return Shared(Utils::RandomElement(candidates_, &engine::Random::Rules()));
}

std::shared_ptr<const KingdomEvent> EventSelection::GetStoryEvent() {
    KingdomStat& kingdom = needs_.kingdom();
    if (!kingdom.currentStory || kingdom.currentStory->empty() || !kingdomEvents) return nullptr;
    PrepareIfNeeded();
    const std::string& story = *kingdom.currentStory;
    const EventConditions::Inputs inputs = ConditionInputs();
    const KingdomTables::EventList& events = *kingdomEvents;
    storyEvents_.clear();
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].story == story && prepared_.CheckCanHappen(i, inputs)) storyEvents_.push_back(&events[i]);
    if (!storyEvents_.empty()) return Shared(Utils::RandomElement(storyEvents_, &engine::Random::Rules()));

    // The story has run out; the caller picks the next one.
    if (!kingdom.finishedStories) kingdom.finishedStories.emplace();
    auto& finished = *kingdom.finishedStories;
    if (std::find(finished.begin(), finished.end(), story) == finished.end()) finished.push_back(story);
    return nullptr;
}

std::shared_ptr<const KingdomEvent> EventSelection::AskedLongestAgo(const KingdomEvent* previous) {
    if (!kingdomEvents) return nullptr;
    PrepareIfNeeded();
    const EventConditions::Inputs inputs = ConditionInputs();
    MarkRecent(*inputs.kingdom);
    const std::uint32_t previousCharacter = CharacterSlot(previous);
    // Lower is better: another character first, then the earliest place in the history (0,
    // not there: asked before all it remembers). Equals are drawn uniformly.
    auto rank = [&](std::size_t i) {
        const bool sameCharacter = previousCharacter != NO_SLOT && characterOf_[i] == previousCharacter;
        return (std::uint64_t{sameCharacter} << 32) | lastAsked_[idOf_[i]];
    };
    candidates_.clear();
    std::uint64_t best = UINT64_MAX;
    const KingdomTables::EventList& events = *kingdomEvents;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::uint64_t r = rank(i);
        if (r > best || !prepared_.CheckCanHappenAgain(i, inputs)) continue;
        if (r < best) candidates_.clear();
        best = r;
        candidates_.push_back(&events[i]);
    }
    return Shared(Utils::RandomElement(candidates_, &engine::Random::Rules()));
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
    return std::string(Utils::RandomElement(open, &engine::Random::Rules()));
}

// The house order is the city's look, not a rule: it draws from the shared generator, and a
// kingdom played without a city draws nothing for it.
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

#pragma once
// The choice of the next question: scripted events first, then the challenge announcement,
// the day's story attempt and a uniform draw among the events whose conditions hold, with a
// short memory that keeps recent events away. Also the house order of the city. The game
// screen owns one and forwards to it; everything it needs is handed in.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/kingdom/EventConditions.h"
#include "game/kingdom/KingdomEvent.h"
#include "game/kingdom/KingdomStat.h"
#include "game/kingdom/KingdomTables.h"
#include "game/kingdom/UserData.h"

class EventSelection {
public:
    struct Needs {
        std::function<UserData&()> userData;     // the saved root, which holds the pending challenge
        std::function<KingdomStat&()> kingdom;   // the running kingdom
        std::function<KingdomTables&()> tables;  // the loaded tables of the current language
        std::function<void()> save;              // writes the whole save
        std::function<int()> houseCount;         // houses of the city background
        std::function<bool()> rewardedReady;     // may stay empty without an ad service
    };

    // How many recent events are kept away from the draw.
    static constexpr std::size_t RECENT_HISTORY_SIZE = 31;

    explicit EventSelection(Needs needs);

    // Chooses and records the event of the coming question into `currentEvent`; leaves it
    // absent when nothing can be asked. The kingdom is saved marked as waiting for its answer.
    void PrepareCurrentEvent();
    // The event a save left waiting for its answer, back in `currentEvent` without being
    // recorded again. False, and the mark cleared, when none waits or the tables lack it.
    bool RestoreAskedEvent();
    std::shared_ptr<const KingdomEvent> GetKingdomEvent();
    // Binds `kingdomEvents` to the tables' list and gives every event id a history entry.
    void LoadAllEvents();
    // After a language change: binds `kingdomEvents` to the new tables and `currentEvent` to the
    // same event there, so the question being asked reads in the new language.
    void Relabel();
    std::shared_ptr<const KingdomEvent> GetStoryEvent();
    std::string GetNewStoryEventSeries();
    void RandomHouseIndexIfNeeded();

    std::shared_ptr<const KingdomTables::EventList> kingdomEvents;
    // The event being asked; during a choice still the previous one. It keeps its list alive,
    // so a language change between two questions cannot pull it away.
    std::shared_ptr<const KingdomEvent> currentEvent;
    bool storyEventHappenedToday = false;

private:
    static constexpr std::uint32_t NO_SLOT = UINT32_MAX;

    EventConditions::Inputs ConditionInputs();
    std::shared_ptr<const KingdomEvent> Shared(const KingdomEvent* event) const;
    // Reads the bound list's cells once, when a new list is bound.
    void PrepareIfNeeded();
    // Fills `lastAsked_` from the recent history.
    void MarkRecent(const KingdomStat& kingdom);
    std::uint32_t CharacterSlot(const KingdomEvent* event) const;
    // When nothing new can be asked: the eligible event asked the longest ago, another
    // character's than `previous` where there is one.
    std::shared_ptr<const KingdomEvent> AskedLongestAgo(const KingdomEvent* previous);

    Needs needs_;
    // The list whose every id the kingdom's three maps were last given, and the maps' lineages
    // then: keys are never removed, so while both hold the maps lack none of them.
    std::shared_ptr<const KingdomTables::EventList> filledList_;
    std::uint64_t filledLineages_[3] = {};
    std::shared_ptr<const KingdomTables::EventList> preparedList_;
    EventConditions::Prepared prepared_;
    // A number for each distinct event id and character code of the prepared list, and each
    // event's two numbers: the recent history and the same-character rule compare numbers.
    engine::OrderedMap<std::uint32_t> idSlots_;
    engine::OrderedMap<std::uint32_t> characterSlots_;
    std::vector<std::uint32_t> idOf_;
    std::vector<std::uint32_t> characterOf_;
    // Per id number, where it was last asked in the recent history (1 the oldest), 0 when it
    // is not there: the set of recent ids beside the saved queue.
    std::vector<std::uint32_t> lastAsked_;
    // Reused from choice to choice, so a choice allocates nothing of its own.
    std::vector<const KingdomEvent*> candidates_;
    std::vector<const KingdomEvent*> storyEvents_;
};

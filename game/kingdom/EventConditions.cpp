#include "game/kingdom/EventConditions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/Constants.h"

namespace {

const KingdomStat& RunningKingdom(const EventConditions::Inputs& inputs) {
    if (inputs.kingdom == nullptr) throw std::logic_error("there is no running kingdom");
    return *inputs.kingdom;
}

bool IsCondition(std::string_view cell) { return cell != Constants::EMPTY_CELL; }

bool PassesFilters(const KingdomEvent& e, const EventConditions::Inputs& inputs) {
    if (inputs.eventSprints &&
        std::find(inputs.eventSprints->begin(), inputs.eventSprints->end(), e.sprint) == inputs.eventSprints->end())
        return false;
    const KingdomStat& k = RunningKingdom(inputs);
    if (!e.story.empty() && (!k.currentStory || e.story != *k.currentStory)) return false;
    if (e.repeat == EventConditions::REPEAT_ASK_1_TIME && Utils::Value(k.happens, e.eventId)) return false;
    if (e.repeat == EventConditions::REPEAT_UNTIL_YES && Utils::Value(k.selectYes, e.eventId)) return false;
    if (e.repeat == EventConditions::REPEAT_UNTIL_NO && Utils::Value(k.selectNo, e.eventId)) return false;
    if (e.repeat == EventConditions::REPEAT_NOT_HAPPEN) return false;
    return true;
}

bool PassesHistoryAndStats(const KingdomEvent& e, const EventConditions::Inputs& inputs) {
    const KingdomStat& k = RunningKingdom(inputs);
    constexpr char comma = EventConditions::LIST_SEPARATOR;
    // All three lists are read before any is judged, so each logs its missing ids.
    bool happened = Utils::ValueMultiple(k.happens, e.requireHappen, comma);
    bool saidYes = Utils::ValueMultiple(k.selectYes, e.requireYes, comma);
    bool saidNo = Utils::ValueMultiple(k.selectNo, e.requireNo, comma);
    if (IsCondition(e.requireHappen) && !happened) return false;
    if (IsCondition(e.requireYes) && !saidYes) return false;
    if (IsCondition(e.requireNo) && !saidNo) return false;

    // An exclusion counts only beside a real requirement of the same kind.
    bool excludedByHappen = Utils::ValueMultiple(k.happens, e.dontHappenIfHappen, comma);
    bool excludedByYes = Utils::ValueMultiple(k.selectYes, e.dontHappenIfYes, comma);
    bool excludedByNo = Utils::ValueMultiple(k.selectNo, e.dontHappenIfNo, comma);
    if (excludedByHappen && IsCondition(e.requireHappen)) return false;
    if (excludedByYes && IsCondition(e.requireYes)) return false;
    if (excludedByNo && IsCondition(e.requireNo)) return false;

    if (e.requireGold > 0 && k.gold < e.requireGold) return false;
    if (e.requirePeople > 0 && k.people < e.requirePeople) return false;
    if (e.requireHappy > 0 && k.happiness < e.requireHappy) return false;

    // The programmer offers an advertisement: only worth asking when one is ready.
    if (e.characterCode == Constants::CHARACTER_LAP_TRINH_VIEN) {
        if (inputs.rewardedReady == nullptr || !*inputs.rewardedReady)
            throw std::logic_error("there is no advertising service to ask for a rewarded advertisement");
        return (*inputs.rewardedReady)();
    }
    return true;
}

}  // namespace

bool EventConditions::CheckCanHappen(const KingdomEvent& event, const Inputs& inputs) {
    try {
        if (!PassesFilters(event, inputs)) return false;
    } catch (const std::exception& failure) {
        engine::Log::Error("Check can happen error (top) at key " + event.eventId + " : " + failure.what());
    }
    try {
        return PassesHistoryAndStats(event, inputs);
    } catch (const std::exception& failure) {
        engine::Log::Error("Check can happen error (bottom) at key " + event.eventId + " : " + failure.what());
        return true;
    }
}

bool EventConditions::CheckHappenImediately(const KingdomEvent& event, const Inputs& inputs) {
    const KingdomStat& k = RunningKingdom(inputs);
    if (event.repeat == REPEAT_ASK_1_TIME && Utils::Value(k.happens, event.eventId)) return false;
    if (event.repeat == REPEAT_UNTIL_YES && Utils::Value(k.selectYes, event.eventId)) return false;
    if (event.eventId == Constants::EVENT_START_GAME) return k.dayCount == 0 && k.morningCount == 0;
    if (event.eventId == Constants::EVENT_ANNOUNCE_MINI_GAME) return k.dayCount == 0 && k.nightCount == 2;
    if (event.eventId == Constants::EVENT_UNLOCK_MINI_GAME)
        return k.dayCount == Constants::DAY_UNLOCK_MINI_GAME - 1 && k.morningCount == 0;
    return false;
}

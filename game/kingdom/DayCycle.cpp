/*
 * Keeps no data of its own: each step works on the kingdom, user data or challenge passed in, so
 * the caller sets the order. Settle, YieldChange and ChallengeChange only return a StatChange,
 * which reaches the stats through Apply. StartNextDay belongs last, because it raises the dayCount
 * that ChallengeFalls compares and clears the counts that IsNight reads.
 */
#include "game/kingdom/DayCycle.h"

#include "game/foundation/Utils.h"
#include "game/kingdom/AnswerEffects.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/Saturating.h"

bool DayCycle::IsNight(const KingdomStat& kingdom) {
    return kingdom.morningCount > Constants::DAY_QUESTION_COUNT - 1 || kingdom.nightCount > 0;
}

// Six answers trace as morningCount 1, 2, 3 and then nightCount 1, 2, 3: the third reports
// nightFalls, the sixth dayOver. morningCount stays at 3 through the night, so nightFalls is
// reported once a day.
DayCycle::Count DayCycle::CountAnswer(KingdomStat& kingdom) {
    Count count;
    if (kingdom.morningCount < Constants::DAY_QUESTION_COUNT) {
        ++kingdom.morningCount;
        count.nightFalls = kingdom.morningCount > Constants::DAY_QUESTION_COUNT - 1;
    } else {
        ++kingdom.nightCount;
    }
    count.dayOver = kingdom.nightCount >= Constants::NIGHT_QUESTION_COUNT;
    return count;
}

void DayCycle::Apply(KingdomStat& kingdom, StatChange change) {
    kingdom.people = SaturatingAdd(kingdom.people, change.people);
    kingdom.happiness = SaturatingAdd(kingdom.happiness, change.happiness);
    kingdom.gold = SaturatingAdd(kingdom.gold, change.gold);
}

StatChange DayCycle::Settle(KingdomStat& kingdom) {
    // Taken before the population change lands, so the next summary counts it.
    kingdom.lastGold = kingdom.gold;
    kingdom.lastHappiness = kingdom.happiness;
    kingdom.lastPeople = kingdom.people;
    return {.people = DayEndRules::PopulationChange(kingdom.happiness)};
}

std::vector<const DayEndRules::BuildingYield*> DayCycle::Yields(const KingdomStat& kingdom,
                                                                engine::RandomStream& random) {
    std::vector<const DayEndRules::BuildingYield*> acting;
    for (const DayEndRules::BuildingYield& yield : DayEndRules::BUILDING_YIELDS) {
        if (!AnswerEffects::HasBuilding(kingdom, yield.code)) continue;
        // Points into the constexpr table, so the pointer stays valid after the function returns
        // and nobody has to free it.
        if (random.Range(0, yield.chance) == 0) acting.push_back(&yield);
    }
    return acting;
}

StatChange DayCycle::YieldChange(const DayEndRules::BuildingYield& yield) {
    return {yield.people, yield.happiness, yield.gold};
}

bool DayCycle::ChallengeFalls(const SpecialEvent* challenge, const KingdomStat& kingdom) {
    return challenge && kingdom.dayCount >= challenge->occurDay;
}

StatChange DayCycle::ChallengeChange(const SpecialEvent& challenge) {
    // An absent stat becomes empty text, which matches none of the names below and so gives a zero
    // change, as an unknown name does.
    const std::string_view stat = challenge.affectStat ? std::string_view(*challenge.affectStat) : "";
    const std::int32_t change = challenge.changeStatNumber;
    if (stat == "people") return {.people = change};
    if (stat == "happy") return {.happiness = change};
    if (stat == "gold") return {.gold = change};
    return {};
}

void DayCycle::DrawNextChallenge(UserData& user, KingdomTables& tables, const KingdomStat& kingdom) {
    user.specialEvent = tables.GetRandomSpecialEvent(kingdom.dayCount);
}

void DayCycle::StartNextDay(KingdomStat& kingdom, EventSelection& selection) {
    kingdom.dayCount = SaturatingAdd(kingdom.dayCount, 1);
    kingdom.nightCount = 0;
    kingdom.morningCount = 0;
    selection.storyEventHappenedToday = false;
}

bool DayCycle::TellTheKing(const KingdomEvent& event, const Selection& selection, SpecialEvent* challenge) {
    if (event.eventId != Constants::EVENT_ANNOUNCE_SPECIAL_EVENT || !challenge) return false;
    if (!selection.answer || selection.answer->empty()) return false;
    challenge->toldTheKing = true;
    return true;
}

void DayCycle::RecordAnswer(KingdomStat& kingdom, const KingdomEvent& event, bool yes) {
    // Only the map for this answer is written, so an earlier opposite answer to the same event
    // stays in the other one.
    Utils::SetValue(yes ? kingdom.selectYes : kingdom.selectNo, event.eventId, true);
}

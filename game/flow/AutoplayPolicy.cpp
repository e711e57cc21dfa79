/*
 * Decides the bot's Yes or No. ChooseYes settles the fixed policies itself and passes the wise one
 * to Wise, which tries three rules in order: the tax limit, then an answer that leads to an
 * ending, then the better Standing after each answer. The first rule that applies decides.
 */
#include "game/flow/AutoplayPolicy.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/AnswerEffects.h"

namespace {

// Stats below these count as danger, more the deeper they fall.
constexpr double PEOPLE_RESERVE = 60, GOLD_RESERVE = 150, HAPPINESS_RESERVE = 60;
constexpr double GOLD_WORTH_CAP = 500;  // gold beyond this buys no safety
constexpr double DANGER_WEIGHT = 5;

// Looks for a whole item in a comma-separated list, so "12" is not found in "112". For "a, b" the
// items are "a" and " b", trimmed before the comparison.
bool Lists(std::string_view list, std::string_view id) {
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        if (Utils::Trim(list.substr(start, end - start)) == id) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::optional<AutoplayPolicy::Kind> AutoplayPolicy::Parse(std::string_view name) {
    if (name == "yes") return Kind::Yes;
    if (name == "no") return Kind::No;
    if (name == "random") return Kind::Random;
    if (name == "wise") return Kind::Wise;
    return std::nullopt;
}

bool AutoplayPolicy::ChooseYes(const KingdomEvent& event, const KingdomStat& kingdom, const SpecialEvent* challenge,
                               const KingdomTables::EventList& events) const {
    switch (kind_) {
        case Kind::Yes: return true;
        case Kind::No: return false;
        // Each draw moves the coin's stream, although the method is const, so asking twice about
        // one question may give two answers.
        case Kind::Random: return coin_.Range(0, 2) == 0;
        case Kind::Wise: return Wise(event, kingdom, challenge, events);
    }
    return true;
}

// For 50 people, 100 gold and 70 happiness the danger is 10 + 50 + 0 = 60, and the standing 210 +
// 50 + 10 - 300 = -30.
double AutoplayPolicy::Standing(double people, double gold, double happiness) {
    const double danger = std::max(0.0, PEOPLE_RESERVE - people) + std::max(0.0, GOLD_RESERVE - gold) +
                          std::max(0.0, HAPPINESS_RESERVE - happiness);
    return 3 * happiness + people + 0.1 * std::min(gold, GOLD_WORTH_CAP) - DANGER_WEIGHT * danger;
}

bool AutoplayPolicy::LeadsToAnEnding(const KingdomEvent& event, bool yes, const KingdomTables::EventList& events) {
    return std::any_of(events.begin(), events.end(), [&](const KingdomEvent& next) {
        const bool ending = !next.badEnding.empty() || next.eventId == Constants::EVENT_GAME_OVER_TANG_THUE;
        return ending && Lists(yes ? next.requireYes : next.requireNo, event.eventId);
    });
}

bool AutoplayPolicy::Wise(const KingdomEvent& event, const KingdomStat& kingdom, const SpecialEvent* challenge,
                          const KingdomTables::EventList& events) const {
    // Every answer to the tax decree counts; a No is the only way to stop being asked.
    if (event.eventId == AnswerEffects::EVENT_RAISE_TAXES)
        return kingdom.tangThueCount + 1 < AnswerEffects::TAX_RAISES_TOLERATED;
    const bool yesEnds = LeadsToAnEnding(event, true, events), noEnds = LeadsToAnEnding(event, false, events);
    // If both answers lead to an ending, or neither does, the stats decide.
    if (yesEnds != noEnds) return noEnds;
    // The pending challenge is counted as if it had already struck.
    double threatPeople = 0, threatGold = 0, threatHappiness = 0;
    // A challenge that would raise a stat is left out, so the king never counts on a gain.
    if (challenge && challenge->changeStatNumber < 0) {
        const std::string stat = challenge->affectStat.value_or("");
        if (stat == "people") threatPeople = challenge->changeStatNumber;
        if (stat == "gold") threatGold = challenge->changeStatNumber;
        if (stat == "happy") threatHappiness = challenge->changeStatNumber;
    }
    auto after = [&](const Selection& s) {
        return Standing(kingdom.people + s.changePeople + threatPeople, kingdom.gold + s.changeGold + threatGold,
                        kingdom.happiness + s.changeHappiness + threatHappiness);
    };
    // Equal standings give Yes.
    return after(event.selectionYes) >= after(event.selectionNo);
}

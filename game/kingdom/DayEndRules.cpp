/*
 * Works out the end of a day from the values passed in and changes none of them; applying a result
 * is left to the caller.
 */
#include "game/kingdom/DayEndRules.h"

#include <algorithm>
#include <cstdint>

#include "game/kingdom/Constants.h"

std::string_view DayEndRules::GameOverCause(const KingdomStat& kingdom) {
    // A stat at exactly zero has already collapsed.
    if (kingdom.people <= 0) return Constants::GAME_OVER_CODE_NO_PEOPLE;
    if (kingdom.gold <= 0) return Constants::GAME_OVER_CODE_NO_GOLD;
    if (kingdom.happiness <= 0) return Constants::GAME_OVER_CODE_NO_HAPPY;
    return {};
}

std::int32_t DayEndRules::PopulationChange(std::int32_t happiness) {
    // Widened before subtracting, since a happiness near the lowest 32-bit value less 100 would
    // overflow.
    const std::int64_t shortfall = static_cast<std::int64_t>(happiness) - CONTENT_HAPPINESS;
    if (shortfall >= 0) return static_cast<std::int32_t>(shortfall);
    // In single precision: 97 loses one person, 99 none.
    return static_cast<std::int32_t>(static_cast<float>(shortfall) * Constants::SUBTRACT_PEOPLE_RATIO);
}

std::int32_t DayEndRules::DaysLeft(const SpecialEvent& challenge, std::int32_t day) {
    // In 64 bits: a hand-edited save may hold any two days.
    const std::int64_t left = std::int64_t{challenge.occurDay} - day;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
}

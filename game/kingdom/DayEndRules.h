#pragma once
// The numbers of a day's end: what the special buildings yield, which stat has collapsed, and
// how the people follow their happiness.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/kingdom/KingdomStat.h"
#include "game/kingdom/SpecialEvent.h"

struct DayEndRules {
    struct BuildingYield {
        std::string_view code;
        int chance;  // acts on one draw in `chance`
        std::int32_t people, happiness, gold;
        std::string_view textKey;
    };
    // In the order they are tried each evening.
    static constexpr std::array<BuildingYield, 6> BUILDING_YIELDS = {{
        {"QuanRuou", 3, 0, 10, 0, "HouseCode1"},
        {"NhaHatKich", 3, 10, 0, 0, "HouseCode2"},
        {"NhaTho", 5, 0, 10, 0, "HouseCode3"},
        {"CangBien", 3, 0, 0, 100, "HouseCode4"},
        {"HocVienPhuThuy", 5, 0, 20, 120, "HouseCode5"},
        {"TraiLinh", 3, 0, 0, -30, "HouseCode6"},
    }};
    static constexpr std::int32_t CONTENT_HAPPINESS = 100;

    // The text key of the first collapsed stat (people, then gold, then happiness), or empty
    // while the kingdom stands.
    static std::string_view GameOverCause(const KingdomStat& kingdom);
    // The day's population change: every point of happiness above content adds a person, and
    // a shortfall drives away half as many (truncated toward zero).
    static std::int32_t PopulationChange(std::int32_t happiness);
    // The days from `day` until the challenge falls due, never below zero: a new kingdom starts
    // on day 0, so this is also the challenge's day in the kingdom that follows.
    static std::int32_t DaysLeft(const SpecialEvent& challenge, std::int32_t day);
};

#pragma once
// The pending challenge: a row of the challenge table plus the state of its draw.
// Strings start absent, as a record the loader has not filled yet.
#include <cstdint>
#include <optional>
#include <string>

struct SpecialEvent {
    std::optional<std::string> eventCode;
    std::optional<std::string> eventName;
    std::optional<std::string> description;
    std::optional<std::string> happenMessage;
    std::optional<std::string> affectStat;
    std::int32_t changeStatNumber = 0;
    std::int32_t requireGold = 0;
    std::int32_t requirePeople = 0;
    std::int32_t requireHappy = 0;
    std::int32_t occurDay = 0;
    bool toldTheKing = false;
    std::int32_t toldDay = 0;

    bool operator==(const SpecialEvent&) const = default;
};

#pragma once
// One answer of an event: the king's reply and what it does to the kingdom.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct Selection {
    std::optional<std::string> answer;
    std::int32_t changeGold = 0;
    std::int32_t changePeople = 0;
    std::int32_t changeHappiness = 0;
    // Run after the reply when set; the tables never set it, code may.
    std::function<void()> postEffect;
    std::int32_t nextEventId = -1;
    bool isYes = false;
};

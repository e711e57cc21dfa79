#pragma once
// The saved root record. The kingdom and the challenge are shared objects: the game screen
// works on the same KingdomStat, and the pending challenge is the challenge table's own row.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/kingdom/KingdomStat.h"
#include "game/kingdom/SpecialEvent.h"

struct UserData {
    std::shared_ptr<KingdomStat> kingdomStat = std::make_shared<KingdomStat>();
    std::shared_ptr<SpecialEvent> specialEvent;
    std::optional<std::string> userid;
    std::optional<std::string> username;
    std::optional<std::string> usertoken;
    float gold = 0;
    float diamond = 0;
    float playtime = 0;
    bool isVipMember = false;
    std::optional<std::string> currentPet;
    std::optional<std::vector<std::string>> boughtItems = std::vector<std::string>();
};

// Field-by-field equality, following the shared records (pointer identity does not matter);
// floats compare bit for bit.
bool SameUserData(const UserData& a, const UserData& b);

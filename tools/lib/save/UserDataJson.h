#pragma once
// The save as JSON, for people who look after saves: one object with UserData's fields in
// declaration order, the records nested (or null), maps as objects in stored order, the
// queue as an array oldest first, absent strings, lists and records as null.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/kingdom/UserData.h"

class UserDataJson {
public:
    static nlohmann::ordered_json ToJson(const UserData& data);
    // The record the JSON describes; a missing field takes its start value. Absent, with
    // `error` set, for an unknown field, a value of the wrong type or a number out of range.
    static std::optional<UserData> FromJson(const nlohmann::ordered_json& json, std::string& error);
};

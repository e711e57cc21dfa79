#pragma once
// The save as JSON, for people who look after saves: one object with UserData's fields in
// declaration order, the records nested (or null), maps as objects in stored order, the
// queue as an array oldest first, absent strings, lists and records as null.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/kingdom/UserData.h"

class UserDataJson {
public:
    static nlohmann::ordered_json ToJson(const UserData& data);
    // The JSON of a text, absent when it is not valid JSON. As the library's parser reads it
    // (a repeated key keeps its first place and takes its last value), but linear in the
    // text: the library looks an object's keys up one by one, so a late save's history of
    // 100,000 ids took a minute.
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text);
    // The record the JSON describes; a missing field takes its start value. Absent, with
    // `error` set, for an unknown field, a value of the wrong type or a number out of range.
    static std::optional<UserData> FromJson(const nlohmann::ordered_json& json, std::string& error);
};

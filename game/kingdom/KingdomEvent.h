#pragma once
// One question of the event table, with its condition cells and its two answers.
#include <cstdint>
#include <optional>
#include <string>

#include "game/kingdom/Selection.h"

struct KingdomEvent {
    std::string eventId;
    std::string characterName;
    std::string characterCode;
    // Title and real name of the asking character; absent when the character is unknown.
    std::optional<std::string> displayName;
    std::int32_t dayLimit = 0;
    std::string requireHappen;
    std::string requireYes;
    std::string requireNo;
    std::string dontHappenIfHappen;
    std::string dontHappenIfYes;
    std::string dontHappenIfNo;
    std::int32_t requireGold = 0;
    std::int32_t requirePeople = 0;
    std::int32_t requireHappy = 0;
    std::string question;
    std::string repeat;
    std::string story;
    std::string buttonShow;
    std::string happyEnding;
    std::string badEnding;
    Selection selectionYes;
    Selection selectionNo;
    std::int32_t sprint = 0;
};

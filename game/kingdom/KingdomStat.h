#pragma once
// The running kingdom: what one game remembers. Field order is the order of the save file.
// Strings, lists, maps and the queue may be absent in a save (written by older versions or
// by hand), so they are optional; a new kingdom has them all present and empty, except the
// house order, which is drawn once the city's size is known.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

using HistoryMap = engine::OrderedMap<bool>;

struct KingdomStat {
    static constexpr std::int32_t NOTHING_ASKED = 0, QUESTION_ASKED = 1;  // the values of `dayNight`

    std::int32_t people = 100;
    std::int32_t gold = 200;
    std::int32_t happiness = 100;
    std::int32_t dayCount = 0;
    std::int32_t morningCount = 0;
    std::int32_t nightCount = 0;
    std::int32_t questionForRewardCount = 0;
    std::int32_t lastShowAdsDay = 0;
    // QUESTION_ASKED while the last event of `happenedQueue` has been asked and its answer is not
    // yet stored: Continue asks that same event again. The save names the field; nothing else
    // reads it.
    std::int32_t dayNight = 0;
    std::int32_t isAngry = 0;
    std::int32_t timeline = 0;
    std::int32_t chiaSeThuocCount = 0;
    std::int32_t batTromCount = 0;
    std::int32_t tangThueCount = 0;
    std::int32_t nangCapVuKhiCount = 0;
    std::int32_t giupAnXin = 0;
    bool thuNhanHiepSiLangThang = false;
    bool xayNhaTho = false;
    bool dangXamLuocNuocKhac = false;
    bool dangBiXamLuoc = false;
    std::int32_t lastPeople = 100;
    std::int32_t lastHappiness = 100;
    std::int32_t lastGold = 200;
    std::optional<std::string> currentStory = std::string();
    std::optional<std::vector<std::string>> finishedStories = std::vector<std::string>();
    std::optional<HistoryMap> happens = HistoryMap();
    std::optional<HistoryMap> selectYes = HistoryMap();
    std::optional<HistoryMap> selectNo = HistoryMap();
    std::optional<std::deque<std::string>> happenedQueue = std::deque<std::string>();
    std::optional<std::vector<std::string>> specialBuildings = std::vector<std::string>();
    std::optional<std::vector<std::int32_t>> randomHouseIndexs;

    bool operator==(const KingdomStat&) const = default;
};

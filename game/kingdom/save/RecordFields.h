/*
 * Hands each field's name and a reference to it to a visitor, with one overload per record type.
 * GraphToUserData looks the name up in the stored object and reads into the reference; for a field
 * holding another record it creates that record and comes back here, so one walk of UserData
 * reaches the nested records too.
 */
#pragma once
// The saved fields of each record, by name and in save-file order, offered to a visitor:
// visit("people", record.people), ... The save mapping and the JSON tool are both written
// against this one list, so a field added here reaches every format.
#include <concepts>
#include <type_traits>

#include "game/kingdom/KingdomStat.h"
#include "game/kingdom/SpecialEvent.h"
#include "game/kingdom/UserData.h"

// Record is deduced with its const, so a const record hands out const references and a mutable one
// can be filled. The visitor's result is ignored and the walk cannot be cut short: a visitor that
// fails must skip the remaining calls itself, as ReadRecord does with its ok flag.
template <class Record, class Visit>
requires std::same_as<std::remove_const_t<Record>, KingdomStat>
void VisitFields(Record& k, Visit&& visit) {
    // The string is the key in the file: change it and the reader finds no such member in existing
    // saves, leaving the start value without an error.
    visit("people", k.people);
    visit("gold", k.gold);
    visit("happiness", k.happiness);
    visit("dayCount", k.dayCount);
    visit("morningCount", k.morningCount);
    visit("nightCount", k.nightCount);
    visit("questionForRewardCount", k.questionForRewardCount);
    visit("lastShowAdsDay", k.lastShowAdsDay);
    visit("dayNight", k.dayNight);
    visit("isAngry", k.isAngry);
    visit("timeline", k.timeline);
    visit("chiaSeThuocCount", k.chiaSeThuocCount);
    visit("batTromCount", k.batTromCount);
    visit("tangThueCount", k.tangThueCount);
    visit("nangCapVuKhiCount", k.nangCapVuKhiCount);
    visit("giupAnXin", k.giupAnXin);
    visit("thuNhanHiepSiLangThang", k.thuNhanHiepSiLangThang);
    visit("xayNhaTho", k.xayNhaTho);
    visit("dangXamLuocNuocKhac", k.dangXamLuocNuocKhac);
    visit("dangBiXamLuoc", k.dangBiXamLuoc);
    visit("lastPeople", k.lastPeople);
    visit("lastHappiness", k.lastHappiness);
    visit("lastGold", k.lastGold);
    visit("currentStory", k.currentStory);
    visit("finishedStories", k.finishedStories);
    visit("happens", k.happens);
    visit("selectYes", k.selectYes);
    visit("selectNo", k.selectNo);
    visit("happenedQueue", k.happenedQueue);
    visit("specialBuildings", k.specialBuildings);
    visit("randomHouseIndexs", k.randomHouseIndexs);
}

template <class Record, class Visit>
requires std::same_as<std::remove_const_t<Record>, SpecialEvent>
void VisitFields(Record& e, Visit&& visit) {
    visit("eventCode", e.eventCode);
    visit("eventName", e.eventName);
    visit("description", e.description);
    visit("happenMessage", e.happenMessage);
    visit("affectStat", e.affectStat);
    visit("changeStatNumber", e.changeStatNumber);
    visit("requireGold", e.requireGold);
    visit("requirePeople", e.requirePeople);
    visit("requireHappy", e.requireHappy);
    // A negative occurDay or toldDay in the pending challenge makes the reader refuse the file,
    // provided a kingdom was loaded.
    visit("occurDay", e.occurDay);
    visit("toldTheKing", e.toldTheKing);
    visit("toldDay", e.toldDay);
}

template <class Record, class Visit>
requires std::same_as<std::remove_const_t<Record>, UserData>
void VisitFields(Record& u, Visit&& visit) {
    // A stored null leaves this pointer empty, while a missing member keeps the default kingdom.
    // Errors inside it carry the path, such as kingdomStat.people.
    visit("kingdomStat", u.kingdomStat);
    visit("specialEvent", u.specialEvent);
    visit("userid", u.userid);
    visit("username", u.username);
    visit("usertoken", u.usertoken);
    visit("gold", u.gold);
    visit("diamond", u.diamond);
    visit("playtime", u.playtime);
    visit("isVipMember", u.isVipMember);
    visit("currentPet", u.currentPet);
    visit("boughtItems", u.boughtItems);
}

// The class name of each record in the save file.
template <class Record>
constexpr const char* RecordClassName();
template <>
constexpr const char* RecordClassName<KingdomStat>() {
    return "KingdomStat";
}
template <>
constexpr const char* RecordClassName<SpecialEvent>() {
    return "SpecialEvent";
}
// The reader compares this whole text with the root object's class name and refuses the file on
// any difference.
template <>
constexpr const char* RecordClassName<UserData>() {
    return "UserData";
}

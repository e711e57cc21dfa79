/*
 * Copies the loaded tables record by record into one JSON document, together with the log lines it
 * is handed. Dump walks each table and leaves a record's fields to a helper or an inline list,
 * while OrNull keeps an absent value apart from an empty one. ordered_json keeps insertion order,
 * so the order in which pairs are written here is the order a reader sees.
 */
#include "tools/lib/content/TablesJson.h"

namespace {

using Json = nlohmann::ordered_json;

template <class T>
Json OrNull(const std::optional<T>& value) {
    // Both branches are spelled Json so that the conditional has one type. An absent string
    // becomes null, while a present but empty one stays "".
    return value ? Json(*value) : Json(nullptr);
}

// The callback an answer may carry is code, not content: it has no place here.
Json SelectionJson(const Selection& s) {
    // A braced list whose items are all pairs led by a string becomes an object in this library,
    // not an array of arrays.
    return {{"answer", OrNull(s.answer)},           {"changeGold", s.changeGold},   {"changePeople", s.changePeople},
            {"changeHappiness", s.changeHappiness}, {"nextEventId", s.nextEventId}, {"isYes", s.isYes}};
}

// The fields are listed by hand, so a field added to KingdomEvent stays out of the dump until it
// is added here too.
Json EventJson(const KingdomEvent& e) {
    return {{"eventId", e.eventId},
            {"characterName", e.characterName},
            {"characterCode", e.characterCode},
            {"displayName", OrNull(e.displayName)},
            {"dayLimit", e.dayLimit},
            {"requireHappen", e.requireHappen},
            {"requireYes", e.requireYes},
            {"requireNo", e.requireNo},
            {"dontHappenIfHappen", e.dontHappenIfHappen},
            {"dontHappenIfYes", e.dontHappenIfYes},
            {"dontHappenIfNo", e.dontHappenIfNo},
            {"requireGold", e.requireGold},
            {"requirePeople", e.requirePeople},
            {"requireHappy", e.requireHappy},
            {"question", e.question},
            {"repeat", e.repeat},
            {"story", e.story},
            {"buttonShow", e.buttonShow},
            {"happyEnding", e.happyEnding},
            {"badEnding", e.badEnding},
            {"selectionYes", SelectionJson(e.selectionYes)},
            {"selectionNo", SelectionJson(e.selectionNo)},
            {"sprint", e.sprint}};
}

Json SpecialEventJson(const SpecialEvent& c) {
    return {{"eventCode", OrNull(c.eventCode)},     {"eventName", OrNull(c.eventName)},
            {"description", OrNull(c.description)}, {"happenMessage", OrNull(c.happenMessage)},
            {"affectStat", OrNull(c.affectStat)},   {"changeStatNumber", c.changeStatNumber},
            {"requireGold", c.requireGold},         {"requirePeople", c.requirePeople},
            {"requireHappy", c.requireHappy},       {"occurDay", c.occurDay},
            {"toldTheKing", c.toldTheKing},         {"toldDay", c.toldDay}};
}

}  // namespace

Json TablesJson::Dump(const KingdomTables& tables, const std::vector<std::string>& log) {
    // Started as an array so that an empty table prints [] instead of null.
    Json events = Json::array();
    for (const KingdomEvent& e : tables.AllEvents()) events.push_back(EventJson(e));
    Json characters = Json::array();
    for (const CharacterData& c : tables.AllCharacterDatas())
        characters.push_back(
            {{"codeName", c.codeName}, {"characterRealName", c.characterRealName}, {"titleName", c.titleName}});
    Json specialEvents = Json::array();
    // Entries are dereferenced untested, so the table must hold no null ones.
    for (const auto& challenge : tables.AllSpecialEvents()) specialEvents.push_back(SpecialEventJson(*challenge));
    Json visitPlaces = Json::array();
    for (const VisitPlaceData& place : tables.VisitPlaceDatas())
        visitPlaces.push_back({{"codeName", OrNull(place.codeName)}, {"name", OrNull(place.name)}});
    Json texts = Json::object();
    for (const auto& [key, text] : tables.LocalizeTexts()) texts[key] = text;
    // The finished arrays are moved in, which spares a second copy of each table.
    return {{"log", log},
            {"events", std::move(events)},
            {"characters", std::move(characters)},
            {"specialEvents", std::move(specialEvents)},
            {"visitPlaces", std::move(visitPlaces)},
            {"localizeTexts", std::move(texts)}};
}

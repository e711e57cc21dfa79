#pragma once
// The loaded tables as JSON, records with their fields under their own names, for people
// who check what the game made of the content.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/kingdom/KingdomTables.h"

class TablesJson {
public:
    // {"log": [...], "events": [...], "characters": [...], "specialEvents": [...],
    //  "visitPlaces": [...], "localizeTexts": {...}}
    static nlohmann::ordered_json Dump(const KingdomTables& tables, const std::vector<std::string>& log);
};

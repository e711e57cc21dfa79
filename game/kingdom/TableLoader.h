#pragma once
// Reads the five data tables into records. A line that cannot be read is logged as
// "Parse error at line N : ..." and skipped, and loading goes on; nothing here throws.
// When a report is given, it also learns each record's line and each logged problem.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/kingdom/CharacterData.h"
#include "game/kingdom/KingdomEvent.h"
#include "game/kingdom/SpecialEvent.h"
#include "game/kingdom/TableReport.h"
#include "game/kingdom/VisitPlaceData.h"

using LocalizeTextMap = engine::OrderedMap<std::string>;

class TableLoader {
public:
    static std::vector<CharacterData> LoadCharacters(std::string_view text, std::string_view tableName,
                                                     TableReport* report = nullptr);
    // Looks each event's character up in `characters` for its display name.
    static std::vector<KingdomEvent> LoadEvents(std::string_view text, const std::vector<CharacterData>& characters,
                                                std::string_view tableName, TableReport* report = nullptr);
    static std::vector<std::shared_ptr<SpecialEvent>> LoadSpecialEvents(std::string_view text,
                                                                        std::string_view tableName,
                                                                        TableReport* report = nullptr);
    static std::vector<VisitPlaceData> LoadVisitPlaces(std::string_view text, std::string_view tableName,
                                                       TableReport* report = nullptr);
    static LocalizeTextMap LoadLocalizeTexts(std::string_view text, std::string_view tableName,
                                             TableReport* report = nullptr);

    static constexpr int EVENT_HEADER_LINES = 2;
    static constexpr int CHARACTER_HEADER_LINES = 1;
    static constexpr int SPECIAL_EVENT_HEADER_LINES = 2;
    static constexpr int VISIT_PLACE_HEADER_LINES = 1;
    static constexpr int LOCALIZE_TEXT_HEADER_LINES = 1;
    static constexpr std::size_t EVENT_CELLS = 28;
    static constexpr std::size_t CHARACTER_CELLS = 4;
    static constexpr std::size_t SPECIAL_EVENT_CELLS = 9;
    static constexpr std::size_t VISIT_PLACE_CELLS = 3;
    static constexpr std::size_t LOCALIZE_TEXT_CELLS = 3;
};

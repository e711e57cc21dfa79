#pragma once
// The reign records' own small file, "records.json" beside the preferences: written whole or
// not at all, like the save, and read defensively. A file that cannot be read is moved aside
// (never written over) and the records start empty.
#include <filesystem>
#include <string_view>

#include "game/kingdom/KingdomStat.h"
#include "game/kingdom/ReignRecords.h"

class ReignRecordsFile {
public:
    static constexpr std::string_view FILE_NAME = "records.json";

    static std::filesystem::path Path();
    // The stored records; empty ones when there is no file or it cannot be read (one error
    // line says why and where the file went).
    static ReignRecords Load();
    // False, with an error line, when the file could not be written; the old one then stands.
    static bool Save(const ReignRecords& records);
    // An ending reached in `kingdom` (before a new kingdom replaces it): stored at once,
    // counted once for the reign however often it is reached.
    static void RecordEnding(const KingdomStat& kingdom, std::string_view endingId);
};

/*
 * Keeps the reign records on disk and guards a file that cannot be read from being overwritten.
 * Recording an ending is a full round: load, change, and save only if something changed. Load
 * decides whether saving is allowed and leaves that in a flag that Save obeys, so Save should
 * follow a Load.
 */
#include "game/kingdom/ReignRecordsFile.h"

#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeepAside.h"
#include "game/kingdom/EventManager.h"

namespace {

// Set while an unreadable file could not be moved aside: it must not be written over.
bool& Blocked() {
    // One flag for the whole process: cleared at the start of Load, set by KeepUnreadable, read by
    // Save.
    static bool blocked = false;
    return blocked;
}

void KeepUnreadable(const std::filesystem::path& path, const std::string& reason) {
    std::string whyNot;
    if (std::optional<std::filesystem::path> aside = engine::KeepAside(path, whyNot)) {
        engine::Log::Error("The records file " + path.string() + " cannot be read (" + reason + "); it was moved to " +
                           aside->string() + " and the records start empty");
        // The path is free again, so the flag stays clear and the next Save starts a new file.
        return;
    }
    Blocked() = true;
    engine::Log::Error("The records file " + path.string() + " cannot be read (" + reason + ") nor moved aside (" +
                       whyNot + "); it is left as it is and the records are not saved");
}

// Endings of another version of the game stay in the file, but no book shows them.
void ReportUnknown(const ReignRecords& records) {
    const KingdomTables::EventList& events = EventManager::Tables().AllEvents();
    if (events.empty()) return;  // no tables to judge by
    const std::vector<ReignRecords::Ending> endings = ReignRecords::Endings(events);
    std::string unknown;
    for (const std::string& id : records.endingsFound) {
        bool known = false;
        for (const ReignRecords::Ending& ending : endings) known = known || ending.id == id;
        if (!known) unknown += (unknown.empty() ? "" : ", ") + id;
    }
    if (!unknown.empty())
        engine::Log::Warning("The records file names endings this game does not have (" + unknown +
                             "); they are kept but not shown");
}

}  // namespace

std::filesystem::path ReignRecordsFile::Path() { return engine::DataFolder::Path() / FILE_NAME; }

ReignRecords ReignRecordsFile::Load() {
    // Each load judges the file afresh, so saving works again once the file can be read or moved.
    Blocked() = false;
    const std::filesystem::path path = Path();
    engine::RemoveLeftoverTemporary(path);
    std::error_code ec;
    // No file yet is the normal first start: empty records, no error line, and saving stays
    // allowed.
    if (!std::filesystem::exists(path, ec)) return {};
    std::string reason;
    std::optional<ReignRecords> records;
    // `reason` is filled by whichever step fails, the reading or the decoding; both end in the
    // same branch below.
    if (std::optional<std::string> bytes = engine::ReadWholeFile(path, ReignRecords::MAX_BYTES, &reason))
        records = ReignRecords::Decode(*bytes, reason);
    if (!records) {
        KeepUnreadable(path, reason);
        return {};
    }
    ReportUnknown(*records);
    return std::move(*records);
}

bool ReignRecordsFile::Save(const ReignRecords& records) {
    if (Blocked()) {
        engine::Log::Error("Not saving the records over the unreadable " + Path().string());
        return false;
    }
    if (!engine::DataFolder::Ensure()) return false;
    return engine::WriteFileAtomic(Path(), records.Encode());
}

void ReignRecordsFile::RecordEnding(const KingdomStat& kingdom, std::string_view endingId) {
    // Starts from the stored records, not from a copy in memory, so the new ending is added to
    // what the file holds now.
    ReignRecords records = Load();
    if (records.RecordEnding(endingId, ReignRecords::ReignOf(kingdom), ReignRecords::DayOf(kingdom))) Save(records);
}

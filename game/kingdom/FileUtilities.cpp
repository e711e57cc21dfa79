#include "game/kingdom/FileUtilities.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/KeepAside.h"
#include "game/kingdom/save/SaveCodec.h"

namespace {

// A late game saves in about 100 KB; a file far larger is not a save.
constexpr std::size_t MAX_SAVE_BYTES = 64u << 20;

// Set while an unreadable save could not be moved aside: it must not be saved over.
bool& SavingBlocked() {
    static bool blocked = false;
    return blocked;
}

// The data folder's lock, held from the start of a session to the end of the process: one
// writer per folder. A second game on the folder plays without saving.
bool& FolderInUse() {
    static bool inUse = false;
    return inUse;
}
void TakeFolder() {
    static std::optional<engine::FolderLock> lock;
    static std::filesystem::path locked;
    const std::filesystem::path& folder = engine::DataFolder::Path();
    if (lock && locked == folder) return;
    lock.reset();
    FolderInUse() = false;
    if (!engine::DataFolder::Ensure()) return;
    std::string whyNot;
    lock = engine::FolderLock::Take(folder, whyNot);
    locked = folder;
    if (lock) return;
    FolderInUse() = true;
    engine::Log::Error("The data folder " + folder.string() + " cannot be used (" + whyNot +
                       "); this game runs without saving");
}

bool& FolderInUse();

void KeepUnreadable(const std::filesystem::path& path, const std::string& reason) {
    // The folder's holder owns the file: it is left for that game to deal with.
    if (FolderInUse()) {
        engine::Log::Error("The save file " + path.string() + " cannot be read (" + reason +
                           "); it is left as it is and a new kingdom starts");
        return;
    }
    std::string whyNot;
    if (std::optional<std::filesystem::path> aside = engine::KeepAside(path, whyNot)) {
        engine::Log::Error("The save file " + path.string() + " cannot be read (" + reason + "); it was moved to " +
                           aside->string() + " and a new kingdom starts");
        return;
    }
    SavingBlocked() = true;
    engine::Log::Error("The save file " + path.string() + " cannot be read (" + reason + ") nor moved aside (" +
                       whyNot + "); it is left as it is and this session does not save");
}

}  // namespace

std::filesystem::path FileUtilities::SavePath() { return engine::DataFolder::Path() / SAVE_FILE_NAME; }

bool FileUtilities::SaveUserData(const UserData& data) {
    std::filesystem::path path = SavePath();
    engine::Log::Info("save data at " + path.string());
    if (SavingBlocked()) {
        engine::Log::Error("Not saving over the unreadable " + path.string());
        return false;
    }
    if (FolderInUse()) return false;  // said once, at start
    if (!engine::DataFolder::Ensure()) return false;
    return engine::WriteFileAtomic(path, SaveCodec::Encode(data));
}

std::optional<UserData> FileUtilities::LoadUserData() {
    std::filesystem::path path = SavePath();
    if (!FileSaveExist()) {
        engine::Log::Error("Error: Save file not found in " + path.string());
        return std::nullopt;
    }
    std::string reason;
    std::optional<std::string> bytes;
    try {
        bytes = engine::ReadWholeFile(path, MAX_SAVE_BYTES, &reason);
    } catch (const std::exception& failure) {  // no memory for it
        reason = failure.what();
    }
    if (!bytes) {
        KeepUnreadable(path, reason);
        return std::nullopt;
    }
    UserDataReadResult read = SaveCodec::Decode(*bytes);
    bytes.reset();
    if (!read.data) {
        KeepUnreadable(path, read.error);
        return std::nullopt;
    }
    if (!read.data->kingdomStat) {  // every screen of the game works on the kingdom
        KeepUnreadable(path, "kingdomStat is null");
        return std::nullopt;
    }
    SavingBlocked() = false;
    return std::move(read.data);
}

bool FileUtilities::FileSaveExist() {
    std::error_code ec;
    return std::filesystem::exists(SavePath(), ec);
}

UserData FileUtilities::LoadOrCreateUserData() {
    SavingBlocked() = false;  // a new session looks at the file afresh
    TakeFolder();
    if (!FolderInUse()) engine::RemoveLeftoverTemporary(SavePath());
    if (FileSaveExist()) {
        if (std::optional<UserData> stored = LoadUserData()) return std::move(*stored);
    }
    UserData fresh;
    if (!SavingBlocked() && !FolderInUse()) SaveUserData(fresh);
    return fresh;
}

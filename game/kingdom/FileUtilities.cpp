#include "game/kingdom/FileUtilities.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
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

void KeepUnreadable(const std::filesystem::path& path, const std::string& reason) {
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
    std::optional<std::string> bytes = engine::ReadWholeFile(path, MAX_SAVE_BYTES, &reason);
    if (!bytes) {
        KeepUnreadable(path, reason);
        return std::nullopt;
    }
    UserDataReadResult read = SaveCodec::Decode(*bytes);
    if (!read.data) {
        KeepUnreadable(path, read.error);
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
    engine::RemoveLeftoverTemporary(SavePath());
    if (FileSaveExist()) {
        if (std::optional<UserData> stored = LoadUserData()) return std::move(*stored);
    }
    UserData fresh;
    if (!SavingBlocked()) SaveUserData(fresh);
    return fresh;
}

/*
 * Holds one folder path for the whole process: a per-user default until Set replaces it, and
 * Ensure is the call here that creates the folder on disk.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path DefaultFolder() {
    // An empty variable counts as unset; joining it would give a path relative to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vellmora";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "vellmora";
    return std::filesystem::current_path() / "vellmora-data";
}

// The default is worked out on the first call, so later changes to the environment have no effect.
std::filesystem::path& Folder() {
    static std::filesystem::path folder = DefaultFolder();
    return folder;
}

}  // namespace

void DataFolder::Set(const std::filesystem::path& folder) { Folder() = folder; }

const std::filesystem::path& DataFolder::Path() { return Folder(); }

bool DataFolder::Ensure() {
    std::error_code ec;
    // The result is also false when the folder already exists, so `ec` decides.
    std::filesystem::create_directories(Folder(), ec);
    if (ec) {
        Log::Error("Cannot create the data folder " + Folder().string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace engine

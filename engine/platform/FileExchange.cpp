/*
 * Exchanges files with the player through a plain folder picked from the environment. Offer writes
 * there and reports the path; Ask reads the same name back and hands over the bytes before it
 * returns. Current chooses between this default and an installed replacement.
 */
#include "engine/platform/FileExchange.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

// Null means that no replacement is installed and Current falls back to its own static object.
FileExchange*& Installed() {
    static FileExchange* installed = nullptr;
    return installed;
}

}  // namespace

std::filesystem::path FileExchange::DesktopFolder() {
    if (const char* xdg = std::getenv("XDG_DOWNLOAD_DIR"); xdg && *xdg) return xdg;
    std::error_code error;
    if (const char* home = std::getenv("HOME"); home && *home) {
        const std::filesystem::path downloads = std::filesystem::path(home) / "Downloads";
        // The error_code overload does not throw; a folder that cannot be examined counts as
        // absent.
        if (std::filesystem::is_directory(downloads, error)) return downloads;
    }
    return DataFolder::Path();
}

std::optional<std::string> FileExchange::Offer(std::string_view name, std::string_view bytes) {
    const std::filesystem::path path = DesktopFolder() / name;
    std::error_code error;
    // The error is not examined, since the result of the write below decides what the caller gets.
    std::filesystem::create_directories(path.parent_path(), error);
    if (!WriteFileAtomic(path, bytes)) return std::nullopt;
    return path.string();
}

void FileExchange::Ask(std::string_view name, std::size_t maxBytes, std::function<void(std::string bytes)> received) {
    const std::filesystem::path path = DesktopFolder() / name;
    std::string whyNot;
    auto bytes = ReadWholeFile(path, maxBytes, &whyNot);
    if (!bytes) {
        Log::Error("Cannot take the file " + path.string() + ": " + whyNot);
        return;
    }
    received(std::move(*bytes));
}

FileExchange& FileExchange::Current() {
    static FileExchange desktop;
    return Installed() ? *Installed() : desktop;
}

void FileExchange::Install(FileExchange* exchange) { Installed() = exchange; }

}  // namespace engine

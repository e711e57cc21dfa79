/*
 * Renames a file within its own folder, adding the local time to the second and, when that name is
 * taken, a number. The contents are not read or copied.
 */
#include "engine/storage/KeepAside.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/storage/FileOps.h"

namespace engine {
namespace {

std::string TimeStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string& whyNot) {
    std::filesystem::path base = path;
    base += ".unreadable-" + TimeStamp();
    std::filesystem::path aside = base;
    std::error_code ec;
    // Two in one second must not overwrite each other.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        // Starts again from `base`, so the third file of one second ends in "-3" and not "-2-3".
        aside = base;
        aside += "-" + std::to_string(n);
    }
    // Going through FileOps lets an installed replacement make this step fail.
    FileOps::Current().Rename(path, aside, ec);
    if (ec) {
        whyNot = ec.message();
        return std::nullopt;
    }
    return aside;
}

}  // namespace engine

#pragma once
// Whole-file reads and writes. A write goes to a temporary file beside the target, which
// then replaces the target in one rename, so a crash leaves either the old file or the new.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// True when `bytes` now stand in `path`; on failure one error line is logged and the old
// file (if any) is untouched.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine

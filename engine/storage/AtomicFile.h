#pragma once
// Whole-file reads and writes. A write goes to a temporary file beside the target, made new
// under a name of its own (so two writers never share one, and a leftover is in nobody's
// way), is flushed to the disk, and then replaces the target in one rename, so a crash or a
// power loss leaves either the old file or the new one, never a part of either.
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// True when `bytes` now stand in `path`, flushed with the folder. On failure one error line
// is logged; a failure before the rename removes the temporary file and leaves the old
// file untouched (a failed folder flush after it leaves the new file in place).
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// The stem of the temporary files a write of `path` goes through ("<path>.tmp"; each write
// adds "-<pid>-<count>-<random>").
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// Removes the temporary files writes of `path` that were cut short left behind (call at
// start): regular files only, and none of a process still running.
void RemoveLeftoverTemporary(const std::filesystem::path& path);

// The whole file, or nothing when it cannot be read or is larger than `maxBytes`; `whyNot`
// (when given) then says which. What is not a regular file (a FIFO, a device, a directory)
// is refused without being opened for reading.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max(),
                                         std::string* whyNot = nullptr);

}  // namespace engine

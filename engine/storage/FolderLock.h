#pragma once
// One writer per data folder: whoever saves into a folder holds its lock (an advisory lock
// on the folder itself) while it runs. The game and the save tool both take it, so two of
// them never write one save in turns. Released when the holder ends, however it ends.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class FolderLock {
public:
    // The lock on `folder`, which must exist; nothing, with `whyNot` set, when another
    // process holds it or it cannot be taken.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder, std::string& whyNot);

    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine

#pragma once
// The file operations a safe whole-file write is made of. The base class does them on the
// real file system; tests install a subclass that fails at a chosen step (a short write, a
// full disk, a failed flush or rename) to prove that no failure loses the old file.
#include <cstddef>
#include <filesystem>
#include <system_error>

namespace engine {

class FileOps {
public:
    virtual ~FileOps() = default;

    // Creates a new file for writing, failing (file_exists) when the name is taken: nothing
    // else's file is ever written through. The descriptor, or -1 with `ec` set.
    virtual int Create(const std::filesystem::path& path, std::error_code& ec);
    // Writes some of the bytes (perhaps fewer than asked); how many, or 0 with `ec` set.
    virtual std::size_t Write(int fd, const char* data, std::size_t size, std::error_code& ec);
    // Flushes the file's data to the disk.
    virtual void Flush(int fd, std::error_code& ec);
    virtual void Close(int fd, std::error_code& ec);
    // Replaces `to` with `from` in one step.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec);
    virtual void Remove(const std::filesystem::path& path, std::error_code& ec);
    // Flushes a folder's entries, so that a rename inside it survives a power loss.
    virtual void FlushFolder(const std::filesystem::path& folder, std::error_code& ec);

    // The operations in use: the real ones unless a test installed others.
    static FileOps& Current();
    // Installs `ops` (not owned) until the next call; nullptr restores the real ones.
    static void Install(FileOps* ops);
};

}  // namespace engine

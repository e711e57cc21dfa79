/*
 * Carries out each file step with one POSIX call and reports through `ec`, which is set on failure
 * and cleared on success, so a caller can reuse one variable for a whole sequence. Callers reach
 * the steps through Current, which gives the installed replacement or else one shared real
 * instance.
 */
#include "engine/storage/FileOps.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

FileOps*& Installed() {
    static FileOps* installed = nullptr;
    return installed;
}

}  // namespace

int FileOps::Create(const std::filesystem::path& path, std::error_code& ec) {
    int fd;
    do {
        // O_EXCL makes the open fail when the name exists instead of truncating or sharing that
        // file. A signal can interrupt the call, hence the retry.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    ec = fd < 0 ? LastError() : std::error_code();
    return fd;
}

// One call may take only part of the data: if 4096 of 10000 bytes are written, the caller must
// call again with the remaining 5904.
std::size_t FileOps::Write(int fd, const char* data, std::size_t size, std::error_code& ec) {
    ssize_t written;
    do {
        written = ::write(fd, data, size);
    } while (written < 0 && errno == EINTR);
    if (written < 0) {
        ec = LastError();
        return 0;
    }
    ec.clear();
    return static_cast<std::size_t>(written);
}

void FileOps::Flush(int fd, std::error_code& ec) { ec = ::fsync(fd) != 0 ? LastError() : std::error_code(); }

void FileOps::Close(int fd, std::error_code& ec) {
    // A failed close is not retried: the descriptor is gone either way on Linux.
    ec = ::close(fd) != 0 ? LastError() : std::error_code();
}

void FileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec) {
    ec = ::rename(from.c_str(), to.c_str()) != 0 ? LastError() : std::error_code();
}

void FileOps::Remove(const std::filesystem::path& path, std::error_code& ec) {
    ec = ::unlink(path.c_str()) != 0 ? LastError() : std::error_code();
}

void FileOps::FlushFolder(const std::filesystem::path& folder, std::error_code& ec) {
    // A bare file name has an empty parent path, which here means the working directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        ec = LastError();
        return;
    }
    // The error is taken before the close, which could change errno.
    ec = ::fsync(fd) != 0 ? LastError() : std::error_code();
    ::close(fd);
}

FileOps& FileOps::Current() {
    static FileOps system;
    return Installed() ? *Installed() : system;
}

void FileOps::Install(FileOps* ops) { Installed() = ops; }

}  // namespace engine

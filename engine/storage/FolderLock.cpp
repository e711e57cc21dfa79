/*
 * Turns an exclusive flock on the folder's own descriptor into an object whose lifetime is that of
 * the lock. A move hands over the descriptor and leaves -1 behind, so it is closed once.
 */
#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder, std::string& whyNot) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        whyNot = std::string("it cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    int result;
    do {
        // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for
        // it.
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // The message is built before the close, which could change errno.
        whyNot = errno == EWOULDBLOCK ? "another Vellmora or vellmora-save is using it"
                                      : std::string("it cannot be locked: ") + std::strerror(errno);
        ::close(fd);
        return std::nullopt;
    }
    return FolderLock(fd);
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is let go first, or its descriptor would leak.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
}

}  // namespace engine

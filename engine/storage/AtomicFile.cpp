#include "engine/storage/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/FileOps.h"

namespace engine {
namespace {

// Writes every byte, going on after short writes; false with `ec` set when it cannot.
bool WriteAll(FileOps& ops, int fd, std::string_view bytes, std::error_code& ec) {
    while (!bytes.empty()) {
        std::size_t written = ops.Write(fd, bytes.data(), bytes.size(), ec);
        if (ec) return false;
        if (written == 0 || written > bytes.size()) {
            ec = std::make_error_code(std::errc::io_error);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// A name no other write uses: this process's id, a count, and a random part (a process of
// the same id in another container sharing the folder). "<file>.tmp-<pid>-<count>-<random>".
std::filesystem::path UniqueTemporaryFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> count{0};
    static const unsigned salt = std::random_device{}();
    std::filesystem::path temp = TemporaryPathFor(path);
    temp += "-" + std::to_string(::getpid()) + "-" + std::to_string(count++) + "-" + std::to_string(salt);
    return temp;
}

// The process that wrote a temporary file, from its name; 0 for a name of another form.
pid_t WriterOf(const std::string& name, const std::string& stem) {
    if (name.size() <= stem.size() + 1 || name.compare(0, stem.size(), stem) != 0 || name[stem.size()] != '-') return 0;
    pid_t pid = 0;
    for (std::size_t i = stem.size() + 1; i < name.size() && name[i] != '-'; ++i) {
        if (name[i] < '0' || name[i] > '9' || pid > 100'000'000) return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

const char* KindOf(const std::filesystem::file_status& status) {
    switch (status.type()) {
        case std::filesystem::file_type::directory: return "a directory";
        case std::filesystem::file_type::fifo: return "a FIFO";
        case std::filesystem::file_type::socket: return "a socket";
        case std::filesystem::file_type::block: return "a block device";
        case std::filesystem::file_type::character: return "a character device";
        default: return "of another kind";
    }
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    FileOps& ops = FileOps::Current();
    std::filesystem::path temp = UniqueTemporaryFor(path);
    std::error_code ec;
    const char* step = "create";
    // Created exclusively: a name met again (it cannot be, but a leftover of a reused process
    // id might) is passed over, never written through.
    int fd = ops.Create(temp, ec);
    for (int tries = 0; ec == std::errc::file_exists && tries < 8; ++tries) {
        temp = UniqueTemporaryFor(path);
        fd = ops.Create(temp, ec);
    }
    if (ec) {
        Log::Error("Cannot save " + path.string() + " (create failed: " + ec.message() +
                   "); the previous file is kept");
        return false;
    }
    {
        step = "write";
        bool written = WriteAll(ops, fd, bytes, ec);
        if (written) {
            step = "flush";
            ops.Flush(fd, ec);
        }
        std::error_code closeError;
        ops.Close(fd, closeError);
        if (!ec && closeError) {
            step = "close";
            ec = closeError;
        }
    }
    if (!ec) {
        step = "rename";
        ops.Rename(temp, path, ec);
    }
    if (ec) {
        std::error_code ignored;
        ops.Remove(temp, ignored);
        Log::Error("Cannot save " + path.string() + " (" + step + " failed: " + ec.message() +
                   "); the previous file is kept");
        return false;
    }
    ops.FlushFolder(path.parent_path(), ec);
    if (ec) {
        Log::Error("Saved " + path.string() + " but could not flush its folder (" + ec.message() +
                   "); a power loss now may undo the save");
        return false;
    }
    return true;
}

void RemoveLeftoverTemporary(const std::filesystem::path& path) {
    const std::string stem = TemporaryPathFor(path).filename().string();
    std::error_code ec;
    std::vector<std::filesystem::path> leftovers;
    for (const auto& entry :
         std::filesystem::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        if (name.compare(0, stem.size(), stem) != 0 || (name.size() > stem.size() && name[stem.size()] != '-'))
            continue;
        // Only regular files: a directory of that name is no write of ours, and with unique
        // names it is in no write's way.
        std::error_code kindError;
        if (!entry.is_regular_file(kindError)) continue;
        // Another live process's write in progress is left to it.
        pid_t writer = WriterOf(name, stem);
        if (writer != 0 && writer != ::getpid() && (::kill(writer, 0) == 0 || errno == EPERM)) continue;
        leftovers.push_back(entry.path());
    }
    for (const auto& leftover : leftovers) {
        FileOps::Current().Remove(leftover, ec);
        if (ec) Log::Warning("Cannot remove the leftover " + leftover.string() + ": " + ec.message());
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes, std::string* whyNot) {
    auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (whyNot) *whyNot = reason;
        return std::nullopt;
    };
    // A FIFO would block the reader forever and a device may act when opened: what is no
    // regular file is refused unopened. Opening without blocking and checking the opened
    // file again closes the gap in which the name could change.
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return fail("it cannot be opened");
    if (!ec && status.type() != std::filesystem::file_type::regular)
        return fail(std::string("it is ") + KindOf(status) + ", not a regular file");
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return fail("it cannot be opened");
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail("its size cannot be read");
    if (!S_ISREG(info.st_mode)) return fail("it is not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return fail("it is larger than " + std::to_string(maxBytes) + " bytes");
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("it could not be read whole");
        got += static_cast<std::size_t>(n);
    }
    return bytes;
}

}  // namespace engine

#include "engine/storage/AtomicFile.h"

#include <fstream>
#include <system_error>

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

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    FileOps& ops = FileOps::Current();
    const std::filesystem::path temp = TemporaryPathFor(path);
    std::error_code ec;
    const char* step = "create";
    int fd = ops.Create(temp, ec);
    if (!ec) {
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
    std::error_code ec;
    std::filesystem::path temp = TemporaryPathFor(path);
    if (!std::filesystem::exists(temp, ec)) return;
    FileOps::Current().Remove(temp, ec);
    if (ec) Log::Warning("Cannot remove the leftover " + temp.string() + ": " + ec.message());
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes, std::string* whyNot) {
    auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (whyNot) *whyNot = reason;
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return fail("it cannot be opened");
    std::streamoff size = in.tellg();
    if (size < 0) return fail("its size cannot be read");
    if (static_cast<std::uintmax_t>(size) > maxBytes)
        return fail("it is larger than " + std::to_string(maxBytes) + " bytes");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    in.read(bytes.data(), size);
    if (in.gcount() != size) return fail("it could not be read whole");
    return bytes;
}

}  // namespace engine

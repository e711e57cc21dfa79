/*
 * Keeps ARGB pixels in files that a later run can load instead of rasterising. Load and Store both
 * start from the picture's content hash and byte size, which with the pixel size name the entry.
 * An entry is a header followed by the rows without padding. Load checks header, length and pixel
 * hash before it hands out a surface, and Store builds the entry in memory before writing it. A
 * failure ends as a null result or an entry not written, without an error line.
 */
#include "engine/sdl/RasterDiskCache.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr char MAGIC[8] = {'V', 'R', 'A', 'S', 'T', 'E', 'R', '1'};

// Goes to disk as it lies in memory, in the machine's byte order. Changing the fields needs a new
// MAGIC, or old entries would be read by the wrong layout.
struct Header {
    char magic[8];
    std::uint32_t width, height;
    std::uint64_t contentHash, contentBytes, pixelHash;
};
// 8 + 2 * 4 + 3 * 8 = 40, so there is no padding between or after the fields.
static_assert(sizeof(Header) == 40);

// A quick 64-bit hash, eight bytes at a time: it names and checks entries, it guards nothing.
std::uint64_t Hash(const void* data, std::size_t size) {
    // Twenty bytes go in as two words and four single bytes; the size is part of the seed. Any
    // change here turns every stored entry into a miss.
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ size;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        // memcpy because the data need not be aligned for a 64-bit read.
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
    h ^= h >> 32;
    h *= 0xd6e8feb86659fd93ull;
    return h ^ (h >> 32);
}

}  // namespace

std::optional<fs::path> RasterDiskCache::UserFolder() {
    // An empty or relative value is passed over, and HOME is tried next.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return fs::path(cache) / "vellmora" / "rasters";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return fs::path(home) / ".cache" / "vellmora" / "rasters";
    return std::nullopt;
}

RasterDiskCache::RasterDiskCache(fs::path folder) : folder_(std::move(folder)) {}

std::optional<RasterDiskCache::Identity> RasterDiskCache::IdentityOf(const fs::path& picture) {
    // The slot starts empty and is filled only on the first request. A picture that could not be
    // read stays without identity for this object's life, and one changed meanwhile keeps its
    // first identity.
    auto [at, added] = identities_.try_emplace(picture.string());
    if (added) {
        if (std::optional<std::string> content = ReadWholeFile(picture))
            at->second = Identity{Hash(content->data(), content->size()), content->size()};
    }
    return at->second;
}

fs::path RasterDiskCache::EntryOf(const Identity& id, PixelSize size) const {
    // Positive sizes need at most 16 + 1 + 20 + 1 + 10 + 1 + 10 + 7 = 66 characters and the
    // terminator.
    char name[80];
    std::snprintf(name, sizeof name, "%016llx-%llu-%dx%d.raster", static_cast<unsigned long long>(id.hash),
                  static_cast<unsigned long long>(id.bytes), size.width, size.height);
    return folder_ / name;
}

SDL_Surface* RasterDiskCache::Load(const fs::path& picture, PixelSize size) {
    const std::optional<Identity> id = IdentityOf(picture);
    if (!id || size.width <= 0 || size.height <= 0) return nullptr;
    std::ifstream in(EntryOf(*id, size), std::ios::binary);
    Header header{};
    // An entry that does not exist fails here too, as a stream that did not open reads nothing.
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return nullptr;
    if (std::memcmp(header.magic, MAGIC, sizeof MAGIC) != 0 || header.width != static_cast<std::uint32_t>(size.width) ||
        header.height != static_cast<std::uint32_t>(size.height) || header.contentHash != id->hash ||
        header.contentBytes != id->bytes)
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const auto rowBytes = static_cast<std::size_t>(size.width) * 4;
    // The pixels are read in one go, which fits only a surface without row padding. The peek
    // refuses an entry with bytes left over.
    bool whole = surface->pitch == static_cast<int>(rowBytes) &&
                 in.read(static_cast<char*>(surface->pixels), static_cast<std::streamsize>(rowBytes * size.height)) &&
                 in.peek() == std::char_traits<char>::eof();
    whole = whole && Hash(surface->pixels, rowBytes * size.height) == header.pixelHash;
    if (!whole) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    ++hits_;
    return surface;
}

void RasterDiskCache::Store(const fs::path& picture, const SDL_Surface& pixels) {
    const std::optional<Identity> id = IdentityOf(picture);
    const auto rowBytes = static_cast<std::size_t>(pixels.w) * 4;
    if (!id || pixels.format->format != SDL_PIXELFORMAT_ARGB8888) return;
    std::vector<char> bytes(sizeof(Header) + rowBytes * pixels.h);
    // Row by row, to leave out padding: Load hashes packed rows and must get the same pixelHash.
    for (int y = 0; y < pixels.h; ++y)
        std::memcpy(bytes.data() + sizeof(Header) + rowBytes * y,
                    static_cast<const char*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch, rowBytes);
    Header header{};
    std::memcpy(header.magic, MAGIC, sizeof MAGIC);
    header.width = static_cast<std::uint32_t>(pixels.w);
    header.height = static_cast<std::uint32_t>(pixels.h);
    header.contentHash = id->hash;
    header.contentBytes = id->bytes;
    header.pixelHash = Hash(bytes.data() + sizeof(Header), bytes.size() - sizeof(Header));
    std::memcpy(bytes.data(), &header, sizeof header);

    std::error_code error;
    // The error is not looked at, because without the folder mkstemp fails and Store returns.
    fs::create_directories(folder_, error);
    const fs::path entry = EntryOf(*id, {pixels.w, pixels.h});
    // A name of its own for the half-written file, so two games starting at once never mix.
    std::string temp = (folder_ / (entry.filename().string() + ".XXXXXX")).string();
    // Replaces the X's in `temp` with the name it chose. Being in the entry's own folder, the file
    // can be renamed without crossing file systems.
    const int fd = mkstemp(temp.data());
    if (fd < 0) return;
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than it was given, hence the loop.
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // close can report a write that failed late, so its result counts before the rename.
    const bool closed = close(fd) == 0;
    if (written != bytes.size() || !closed || std::rename(temp.c_str(), entry.c_str()) != 0) fs::remove(temp, error);
}

}  // namespace engine

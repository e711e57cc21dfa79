#pragma once
// Rasterised SVG pictures kept on disk between runs, so a start shows its first frame without
// rasterising again. An entry is named by the picture file's content hash and byte size and
// the raster's size; a changed file gets another name, and an entry that does not hold what
// its name says (cut short, its pixels altered) is ignored and written again. Entries are
// written whole under a temporary name and then renamed, so a reader never sees half of one.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "engine/sdl/RasterSizeRule.h"

struct SDL_Surface;

namespace engine {

class RasterDiskCache {
public:
    // The per-user cache folder's (XDG_CACHE_HOME, else ~/.cache) "vellmora/rasters", or none
    // without a home.
    static std::optional<std::filesystem::path> UserFolder();

    explicit RasterDiskCache(std::filesystem::path folder);

    // The kept raster of `picture` at `size` (32-bit ARGB, the caller frees it), or null.
    SDL_Surface* Load(const std::filesystem::path& picture, PixelSize size);
    // Keeps `pixels` (32-bit ARGB) as the raster of `picture` at its size; failures only cost
    // the next start its time.
    void Store(const std::filesystem::path& picture, const SDL_Surface& pixels);

    int hits() const { return hits_; }

private:
    struct Identity {
        std::uint64_t hash = 0;
        std::uintmax_t bytes = 0;
    };
    std::optional<Identity> IdentityOf(const std::filesystem::path& picture);
    std::filesystem::path EntryOf(const Identity& id, PixelSize size) const;

    std::filesystem::path folder_;
    std::unordered_map<std::string, std::optional<Identity>> identities_;  // by picture path, once a run
    int hits_ = 0;
};

}  // namespace engine

#pragma once
// Textures drawn from something (a picture, a label) at some pixel size, by a key, kept while
// they are shown. Adding a raster drops the rasters of its key that this frame did not use (a
// size it has left); rasters unused for `idleFrames` go at the end of a frame, and beyond the
// memory budget the least recently used go first (never one used in this frame).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct Raster {
    SDL_Texture* texture = nullptr;  // null: nothing to show
    // For a software target: the same pixels run-length encoded, which copies several times
    // faster where a picture is clear or opaque (most of most pictures). The texture is then a
    // streaming one, whose pixels can be read back (see PreparedRasters).
    SDL_Surface* surface = nullptr;
    int width = 0, height = 0;
    float pixelsPerUnit = 1;  // the scale it was drawn at, where that matters
    // For pictures: how far in from the edges every pixel is fully opaque (a picture scaled to
    // its shown size has soft edges), or -1; what lies behind that part is hidden.
    int opaqueInset = -1;
    std::uint64_t id = 0;  // unique among uploaded rasters: what is made from it is kept by it

    // A raster of `pixels` (32-bit ARGB), which it takes over; without a texture (an error
    // line says why) when the renderer refuses it.
    static Raster Upload(SDL_Renderer* renderer, SDL_Surface* pixels, bool keepSurface);
};

class RasterCache {
public:
    RasterCache(std::size_t budgetBytes, std::int64_t idleFrames);
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // The first raster of `key` that `fits`, now marked as used.
    std::optional<Raster> Find(const std::string& key, const std::function<bool(const Raster&)>& fits);
    // Takes the texture over.
    void Add(const std::string& key, Raster raster);
    void EndFrame();

    std::size_t bytes() const { return bytes_; }
    int count() const;

private:
    struct Kept {
        Raster raster;
        std::int64_t lastUsed;
    };
    void Drop(std::vector<Kept>& list, std::size_t index);
    void KeepWithinBudget();

    std::size_t budget_;
    std::int64_t idleFrames_;
    std::size_t bytes_ = 0;
    std::int64_t frame_ = 1;
    std::unordered_map<std::string, std::vector<Kept>> entries_;
};

}  // namespace engine

#pragma once
// SDL, SDL_image and SDL_ttf stay open while anything that draws or measures with them lives
// (a backend, the installed text measurer, a test's renderer); the last holder closes them.
// Video and audio are opened separately by the window and the sound device.
#include <memory>

namespace engine {

class SdlLibraries {
public:
    // The open libraries, opening them first if needed; null (with an error line) when they
    // cannot be opened.
    static std::shared_ptr<SdlLibraries> Acquire();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

private:
    SdlLibraries() = default;
};

}  // namespace engine

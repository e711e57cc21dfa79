/*
 * Opens the shared SDL libraries on the first request and closes them when the last holder lets
 * go.
 */
#include "engine/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<SdlLibraries> SdlLibraries::Acquire() {
    // A weak pointer, so that this static does not itself keep the libraries open; after the last
    // holder goes, the next call opens them anew.
    static std::weak_ptr<SdlLibraries> open;
    if (auto shared = open.lock()) return shared;
    if (SDL_Init(0) != 0) {
        Log::Error(std::string("SDL cannot start: ") + SDL_GetError());
        return nullptr;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("The font library cannot start: ") + TTF_GetError());
        SDL_Quit();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);  // SVG needs no start-up; a missing PNG codec shows when a PNG loads
    std::shared_ptr<SdlLibraries> libraries(new SdlLibraries());
    open = libraries;
    return libraries;
}

// Closes in the reverse of the opening order, SDL itself last.
SdlLibraries::~SdlLibraries() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace engine

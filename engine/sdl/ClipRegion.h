#pragma once
// The part of the target a masked sprite may cover, as non-overlapping rectangles (so that a
// sprite drawn once per rectangle is drawn once everywhere): inside any of its masks, or
// outside all of them, within the bounds.
#include <vector>

#include <SDL_rect.h>

namespace engine {

class ClipRegion {
public:
    static std::vector<SDL_Rect> InsideAny(const std::vector<SDL_Rect>& masks, const SDL_Rect& bounds);
    static std::vector<SDL_Rect> OutsideAll(const std::vector<SDL_Rect>& masks, const SDL_Rect& bounds);
    // What is left of `from` without `hole`: at most four rectangles.
    static std::vector<SDL_Rect> Subtract(const SDL_Rect& from, const SDL_Rect& hole);
};

}  // namespace engine

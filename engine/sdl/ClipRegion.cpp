/*
 * Computes areas as lists of rectangles, with every cut going through Subtract. SubtractFromAll
 * applies one cut to a whole list; InsideAny uses it to trim each mask by the area already taken,
 * and OutsideAll to carve the masks out of the bounds. No state is kept between calls.
 */
#include "engine/sdl/ClipRegion.h"

namespace engine {
namespace {

void SubtractFromAll(std::vector<SDL_Rect>& pieces, const SDL_Rect& hole) {
    std::vector<SDL_Rect> left;
    for (const SDL_Rect& p : pieces)
        for (const SDL_Rect& r : ClipRegion::Subtract(p, hole)) left.push_back(r);
    pieces.swap(left);
}

}  // namespace

std::vector<SDL_Rect> ClipRegion::Subtract(const SDL_Rect& from, const SDL_Rect& hole) {
    SDL_Rect overlap;
    // SDL also reports no intersection for empty rectangles, so an empty hole leaves `from` whole.
    if (!SDL_IntersectRect(&from, &hole, &overlap))
        return SDL_RectEmpty(&from) ? std::vector<SDL_Rect>{} : std::vector{from};
    std::vector<SDL_Rect> out;
    auto add = [&out](SDL_Rect r) {
        if (r.w > 0 && r.h > 0) out.push_back(r);
    };
    // The full-width bands come first, so the side pieces span only the overlap's height:
    // {0,0,10,10} minus {4,4,2,2} gives {0,0,10,4}, {0,6,10,4}, {0,4,4,2} and {6,4,4,2}.
    add({from.x, from.y, from.w, overlap.y - from.y});                                            // above
    add({from.x, overlap.y + overlap.h, from.w, from.y + from.h - overlap.y - overlap.h});        // below
    add({from.x, overlap.y, overlap.x - from.x, overlap.h});                                      // left
    add({overlap.x + overlap.w, overlap.y, from.x + from.w - overlap.x - overlap.w, overlap.h});  // right
    return out;
}

std::vector<SDL_Rect> ClipRegion::InsideAny(const std::vector<SDL_Rect>& masks, const SDL_Rect& bounds) {
    std::vector<SDL_Rect> region;
    for (const SDL_Rect& mask : masks) {
        SDL_Rect inBounds;
        if (!SDL_IntersectRect(&mask, &bounds, &inBounds)) continue;
        std::vector<SDL_Rect> fresh{inBounds};
        // A repeated mask is cut away entirely here and adds nothing.
        for (const SDL_Rect& taken : region) SubtractFromAll(fresh, taken);
        region.insert(region.end(), fresh.begin(), fresh.end());
    }
    return region;
}

std::vector<SDL_Rect> ClipRegion::OutsideAll(const std::vector<SDL_Rect>& masks, const SDL_Rect& bounds) {
    std::vector<SDL_Rect> region;
    if (!SDL_RectEmpty(&bounds)) region.push_back(bounds);
    for (const SDL_Rect& mask : masks) SubtractFromAll(region, mask);
    return region;
}

}  // namespace engine

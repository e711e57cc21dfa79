#pragma once
// Looking at an offscreen frame: where a world or canvas point lands on the target, and how
// many pixels of a region are ink (much darker than a given colour) or differ between frames.
#include <functional>

#include <SDL_rect.h>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/sdl/OffscreenTarget.h"

namespace sdl_testing {

// Summed channel difference, 0 (same) to 3 (black against white).
float Difference(const engine::Color& a, const engine::Color& b);
float Brightness(const engine::Color& c);

// A point of the screen (pixels from the lower-left, the reference size) on a target of
// another size, the screen letterboxed into it.
SDL_Point OnTarget(const engine::OffscreenTarget& target, engine::Vector2 screen);
// A world point, through the main camera.
SDL_Point WorldOnTarget(const engine::OffscreenTarget& target, engine::Vector3 world);

// How many pixels of `region` (target pixels) satisfy `test`.
int CountPixels(const engine::OffscreenTarget& target, const SDL_Rect& region,
                const std::function<bool(const engine::Color&)>& test);
// The mean brightness of `region`, from every third pixel each way.
float MeanBrightness(const engine::OffscreenTarget& target, const SDL_Rect& region);
// The target rectangle an interface object's rect covers.
SDL_Rect RectOnTarget(const engine::OffscreenTarget& target, const engine::GameObject& object);

}  // namespace sdl_testing

#pragma once
// From the world to target pixels: the camera's view rectangle fills the letterbox viewport.
// A rectangle of an item's local space becomes a quad on the target, described as SDL draws
// it: a centre, a size, a clockwise angle and whether it is mirrored.
#include <SDL_rect.h>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "engine/sdl/Letterbox.h"

namespace engine {

struct TargetQuad {
    SDL_FPoint corners[4];  // the local rectangle's lower-left, lower-right, upper-right, upper-left
    SDL_FPoint centre;
    float width = 0, height = 0;
    double angle = 0;  // degrees, clockwise on the target
    bool mirrored = false;

    bool axisAligned() const;
    // The bounding box in whole pixels.
    SDL_Rect Bounds() const;
};

class TargetMapping {
public:
    TargetMapping(const Rect& worldView, const Letterbox& box);

    SDL_FPoint ToTarget(Vector3 world) const;
    TargetQuad Quad(const Affine2D& toWorld, const Rect& local) const;
    // A world rectangle in whole target pixels.
    SDL_Rect ToTargetRect(const Rect& world) const;
    const SDL_Rect& viewport() const { return viewport_; }

private:
    Rect view_;
    SDL_Rect viewport_;
    float unitsX_ = 1, unitsY_ = 1;  // target pixels per world unit
};

}  // namespace engine

#pragma once
// Fits the game's screen into a target of any size (a window, a picture) at the largest scale
// that keeps its aspect, centred, with bars around it. Target pixels have their origin at the
// top-left with y down (SDL's); screen pixels at the lower-left with y up (the engine's).
#include "engine/core/Math.h"

namespace engine {

class Letterbox {
public:
    Letterbox(Vector2 screenSize, Vector2 targetSize);

    // The part of the target the screen covers, in whole target pixels (x, y: its top-left).
    const Rect& viewport() const { return viewport_; }
    // Target pixels per screen pixel.
    float scale() const { return scale_; }

    // A target point (a mouse position) as a screen point; points on the bars fall outside
    // the screen.
    Vector2 ToScreen(Vector2 targetPoint) const;
    Vector2 ToTarget(Vector2 screenPoint) const;

private:
    Vector2 screen_;
    Rect viewport_;
    float scale_ = 1;
};

}  // namespace engine

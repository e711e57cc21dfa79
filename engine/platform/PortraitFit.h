#pragma once
// How the portrait screen meets a viewport of any shape (a phone's browser, a desktop
// window): a viewport taller than the reference frame gets a screen as tall as it, so the
// game fills the phone; any other is letterboxed around the reference frame. The safe area
// is the part of the screen clear of the viewport's insets (notches, rounded corners).
#include "engine/core/Math.h"

namespace engine {

struct ViewportInsets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
};

struct PortraitFit {
    int width = 0;  // the screen, in screen pixels
    int height = 0;
    Rect safeArea;  // in screen pixels, origin at the lower-left

    // `viewport` and `insets` in the viewport's own units (CSS pixels in a browser);
    // `reference` is the frame the game is laid out for.
    static PortraitFit Of(Vector2 viewport, ViewportInsets insets, Vector2 reference);
};

}  // namespace engine

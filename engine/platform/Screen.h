#pragma once
// The screen in pixels and its safe area (the part not covered by notches or rounded corners),
// both with the origin at the lower-left corner. Headless runs default to 1080 x 1920 with the
// whole screen safe; the window backend and tests set them.
#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();

    // The safe area is the whole screen unless one was set.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
};

}  // namespace engine

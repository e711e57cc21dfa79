/*
 * Turns world and screen points into target pixels and measures colours there. World points pass
 * through the camera to the screen, then through the letterbox to the target, and RectOnTarget
 * sends two corners of a rect down that same path.
 */
#include "common/engine/sdl/Probe.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/sdl/Letterbox.h"

using namespace engine;

namespace sdl_testing {

float Difference(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}
float Brightness(const Color& c) { return (c.r + c.g + c.b) / 3; }

SDL_Point OnTarget(const OffscreenTarget& target, Vector2 screen) {
    const Letterbox box({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                        {static_cast<float>(target.width()), static_cast<float>(target.height())});
    const Vector2 p = box.ToTarget(screen);
    // Floor, unlike a bare cast, sends -0.5 to -1, so a point just outside the edge does not land
    // on pixel 0.
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
}

SDL_Point WorldOnTarget(const OffscreenTarget& target, Vector3 world) {
    return OnTarget(target, Camera::WorldToScreen(world));
}

int CountPixels(const OffscreenTarget& target, const SDL_Rect& region, const std::function<bool(const Color&)>& test) {
    int count = 0;
    for (int y = region.y; y < region.y + region.h; ++y)
        for (int x = region.x; x < region.x + region.w; ++x)
            if (test(target.PixelAt(x, y))) ++count;
    return count;
}

float MeanBrightness(const OffscreenTarget& target, const SDL_Rect& region) {
    float sum = 0;
    int n = 0;
    // A region 7 pixels wide is sampled at offsets 0, 3 and 6; an empty one leaves n at 0 and the
    // result is 0.
    for (int y = region.y; y < region.y + region.h; y += 3)
        for (int x = region.x; x < region.x + region.w; x += 3, ++n) sum += Brightness(target.PixelAt(x, y));
    return n ? sum / static_cast<float>(n) : 0;
}

SDL_Rect RectOnTarget(const OffscreenTarget& target, const GameObject& object) {
    const RectTransform* rect = object.rectTransform();
    const Rect local = rect->rect();
    const Affine2D m = rect->localToWorld();
    // The upper-left corner comes first because y grows upwards in the rect but downwards on the
    // target. Corners at (10, 20) and (50, 35) give a width of 40 and a height of 15. Two corners
    // describe the area fully only while the object is not rotated.
    const SDL_Point a = WorldOnTarget(target, m.Apply({local.x, local.y + local.height, 0}));
    const SDL_Point b = WorldOnTarget(target, m.Apply({local.x + local.width, local.y, 0}));
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

}  // namespace sdl_testing

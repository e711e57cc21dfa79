/*
 * Maps world rectangles to the target through one viewport origin and a pair of scales that the
 * constructor fixes. Quad takes the corners of a local rectangle through the item's transform and
 * ToTarget, then reads centre, size, angle and mirroring back from the mapped corners.
 * ToTargetRect does the same for an upright world rectangle, in whole pixels.
 */
#include "engine/sdl/TargetMapping.h"

#include <cmath>

namespace engine {
namespace {

constexpr double ALIGNED_DEGREES = 0.01;

int Round(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// Only angles near 0 count, so a quad turned by 90 or 180 degrees answers false.
bool TargetQuad::axisAligned() const { return std::fabs(angle) < ALIGNED_DEGREES; }

SDL_Rect TargetQuad::Bounds() const {
    SDL_FRect box{};
    SDL_EncloseFPoints(corners, 4, nullptr, &box);
    // The near edges round down and the far ones up, so partly covered pixels are included: 10.4
    // to 15.6 gives x 10 and width 6.
    const int x = static_cast<int>(std::floor(box.x)), y = static_cast<int>(std::floor(box.y));
    return {x, y, static_cast<int>(std::ceil(box.x + box.w)) - x, static_cast<int>(std::ceil(box.y + box.h)) - y};
}

TargetMapping::TargetMapping(const Rect& worldView, const Letterbox& box) : view_(worldView) {
    const Rect& v = box.viewport();
    viewport_ = {Round(v.x), Round(v.y), Round(v.width), Round(v.height)};
    // A view without width or height keeps the scale of 1, which avoids a division by zero.
    if (view_.width > 0) unitsX_ = v.width / view_.width;
    if (view_.height > 0) unitsY_ = v.height / view_.height;
}

SDL_FPoint TargetMapping::ToTarget(Vector3 world) const {
    // World y grows upwards and target y downwards, so y is measured from the view's top edge.
    return {static_cast<float>(viewport_.x) + (world.x - view_.x) * unitsX_,
            static_cast<float>(viewport_.y) + (view_.y + view_.height - world.y) * unitsY_};
}

TargetQuad TargetMapping::Quad(const Affine2D& toWorld, const Rect& local) const {
    TargetQuad q;
    const Vector3 localCorners[4] = {{local.x, local.y, 0},
                                     {local.x + local.width, local.y, 0},
                                     {local.x + local.width, local.y + local.height, 0},
                                     {local.x, local.y + local.height, 0}};
    for (int i = 0; i < 4; ++i) q.corners[i] = ToTarget(toWorld.Apply(localCorners[i]));
    const SDL_FPoint across{q.corners[1].x - q.corners[0].x, q.corners[1].y - q.corners[0].y};
    const SDL_FPoint up{q.corners[3].x - q.corners[0].x, q.corners[3].y - q.corners[0].y};
    q.centre = {(q.corners[0].x + q.corners[2].x) / 2, (q.corners[0].y + q.corners[2].y) / 2};
    q.width = std::hypot(across.x, across.y);
    q.height = std::hypot(up.x, up.y);
    // With y pointing down, atan2 grows clockwise. An upright picture mirrored in x comes out as
    // 180 degrees with `mirrored` set, which equals a half turn plus a vertical flip.
    q.angle = std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
    // Unmirrored, "up" turns counter-clockwise from "across"; on a y-down target that is a
    // negative cross product.
    q.mirrored = across.x * up.y - across.y * up.x > 0;
    return q;
}

SDL_Rect TargetMapping::ToTargetRect(const Rect& world) const {
    const SDL_FPoint a = ToTarget({world.x, world.y + world.height, 0});
    const SDL_FPoint b = ToTarget({world.x + world.width, world.y, 0});
    // Edges are rounded, not the size, so rectangles that touch in the world share a pixel edge:
    // 10.4 to 20.6 becomes 10 to 21, and a neighbour starting at 20.6 starts at 21.
    return {Round(a.x), Round(a.y), Round(b.x) - Round(a.x), Round(b.y) - Round(a.y)};
}

}  // namespace engine

/*
 * Converts between screen pixels and world units through a view rectangle, both with y growing
 * upwards. The member conversions use the camera's own rectangle, the static ones that of the main
 * camera, or a default when there is none. Enabling and disabling cameras maintains the list from
 * which main picks.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Kept in the order of enabling, which decides which camera is main.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

float ScreenAspect() {
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1;
}

// The inverse of ToScreen, on the plane z = 0. With a view 10 high at the origin and a 1080 x 1920
// screen, x = 1080 maps to -2.8125 + 5.625 = 2.8125.
Vector3 ToWorld(const Rect& view, Vector2 screen) {
    return {view.x + screen.x / static_cast<float>(Screen::width()) * view.width,
            view.y + screen.y / static_cast<float>(Screen::height()) * view.height, 0};
}

Vector2 ToScreen(const Rect& view, Vector3 world) {
    return {(world.x - view.x) / view.width * static_cast<float>(Screen::width()),
            (world.y - view.y) / view.height * static_cast<float>(Screen::height())};
}

}  // namespace

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

float Camera::aspect() const { return ScreenAspect(); }

// orthographicSize is half the height: 5 gives a view 10 high, and 5.625 wide at 1080 x 1920.
Vector2 Camera::viewSize() const { return {2 * orthographicSize * aspect(), 2 * orthographicSize}; }

Rect Camera::viewRect() const {
    const Vector2 size = viewSize();
    const Vector3 p = transform().position();
    return {p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const { return ToWorld(viewRect(), screen); }
Vector2 Camera::WorldToScreenPoint(Vector3 world) const { return ToScreen(viewRect(), world); }

Rect Camera::MainViewRect() {
    if (Camera* c = main()) return c->viewRect();
    // Without a camera the width is fixed and the height follows the screen's shape, centred on
    // the origin.
    const float width = Canvas::DEFAULT_VIEW_WIDTH, height = width / ScreenAspect();
    return {-width / 2, -height / 2, width, height};
}

Vector3 Camera::ScreenToWorld(Vector2 screen) { return ToWorld(MainViewRect(), screen); }
Vector2 Camera::WorldToScreen(Vector3 world) { return ToScreen(MainViewRect(), world); }

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine

#pragma once
// An orthographic camera looking down the z axis at its object's x and y. orthographicSize is
// half the view's height in world units; the width follows from the screen's aspect.
// Screen coordinates are pixels with the origin at the lower-left corner.
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Black();
    ENGINE_FIELDS(Camera, orthographicSize, backgroundColor)

    // The first enabled camera on an active object, or null.
    static Camera* main();

    float aspect() const;  // screen width / height
    Vector2 viewSize() const;
    Rect viewRect() const;  // in world units
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;

    // Through the main camera, or a view 6 units wide centred on the origin when there is none.
    static Rect MainViewRect();
    static Vector3 ScreenToWorld(Vector2 screen);
    static Vector2 WorldToScreen(Vector3 world);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

#pragma once
// The root of an interface. A canvas on a root object lies over the main camera's view: its
// rectangle is the reference width (1080) wide and as tall as the screen's aspect makes it, and
// one canvas unit is (view width / 1080) world units, so with the usual 6-unit-wide view a
// canvas unit is 6/1080 world units. Canvases draw over the world sprites in order of
// sortingOrder, then of the scene tree; later ones are on top.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;
    // The view width when the scene has no camera.
    static constexpr float DEFAULT_VIEW_WIDTH = 6;

    Vector2 referenceResolution{REFERENCE_WIDTH, REFERENCE_HEIGHT};
    int sortingOrder = 0;
    ENGINE_FIELDS(Canvas, referenceResolution, sortingOrder)

    // Whether this canvas is a root canvas (no canvas above it).
    bool isRootCanvas() const;
    // The root canvas this one belongs to (itself for a root canvas).
    Canvas* rootCanvas();
    // World units per canvas unit.
    float scaleFactor() const;
    // Fits a root canvas to the screen and the camera; the frame loop calls it for every root
    // canvas before input is handled.
    void UpdateLayout();
    static void UpdateAllLayouts();

    // The canvas an interface object belongs to (the nearest above or on it), or null.
    static Canvas* Of(const GameObject& object);

    // The enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

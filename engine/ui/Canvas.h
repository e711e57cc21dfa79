#pragma once
// The root of an interface. A canvas on a root object lies over the main camera's view: its
// rectangle is the reference width (1080) wide and as tall as the screen's aspect makes it, and
// one canvas unit is (view width / 1080) world units, so with the usual 6-unit-wide view a
// canvas unit is 6/1080 world units. Overlay canvases draw over the world sprites in order of
// sortingOrder, then of the scene tree; later ones are on top. A canvas in Camera mode draws
// with the world instead, at its sortingOrder among the sprites' (scene order between equals),
// and beneath every overlay canvas for touches too; nested in another canvas, it takes
// its part of the interface out of that canvas's drawing, so a sprite can stand in front of one
// piece of the interface and behind the rest.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;
    // The view width when the scene has no camera.
    static constexpr float DEFAULT_VIEW_WIDTH = 6;

    enum class RenderMode { Overlay, Camera };

    Vector2 referenceResolution{REFERENCE_WIDTH, REFERENCE_HEIGHT};
    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::Overlay;
    ENGINE_FIELDS(Canvas, referenceResolution, sortingOrder, renderMode)

    // Whether this canvas is a root canvas (no canvas above it).
    bool isRootCanvas() const;
    // Whether it is drawn on its own with the world: in Camera mode, enabled on an active
    // object, and under an enabled root.
    bool drawsWithWorld();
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

ENGINE_ENUM_NAMES(engine::Canvas::RenderMode, Overlay, Camera)

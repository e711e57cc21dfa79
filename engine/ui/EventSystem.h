#pragma once
// Turns pointer presses into handler calls through the hit test. The hit test looks at every
// graphic that catches touches (raycastTarget, enabled, active) on a canvas with an enabled
// raycaster and no canvas group above it switching touches off; the topmost one under the point
// wins: later canvases over earlier ones (by sortingOrder, then scene order), later siblings
// over earlier ones, children over their parents. The touch then goes to the first enabled
// pointer handler on that graphic's object or above it; a graphic that covers a button without
// being part of it therefore blocks the button.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class Graphic;

class EventSystem {
public:
    // Graphics under a screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPosition);
    // The handler a touch at this point would reach, or null.
    static Component* HandlerAt(Vector2 screenPosition);

    static void PointerDown(Vector2 screenPosition);
    static void PointerUp(Vector2 screenPosition);
    static void PointerMove(Vector2 screenPosition);

    // The handler of the last click, the one pressed now and the one hovered (null when none).
    static Component* lastClicked();
    static Component* pressed();
    static Component* hovered();
};

}  // namespace engine

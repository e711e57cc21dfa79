#pragma once
// Components that take touches implement this. A touch goes to the first handler on or above
// the topmost graphic under the pointer (see EventSystem).
#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    Vector2 screenPosition;  // pixels, origin at the lower-left corner
    Vector3 worldPosition;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released over the handler that was pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
    // The pointer moved onto / off this handler (mouse hover; touches do not hover).
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

}  // namespace engine

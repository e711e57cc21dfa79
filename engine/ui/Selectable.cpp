/*
 * Derives a control's state from its two pointer flags and the interaction checks, and picks the
 * tint for it. The state is worked out on each call, so nothing has to be refreshed when
 * interactable changes.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

Selectable::State Selectable::state() const {
    // The order is the priority: held down while hovered reads as Pressed.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Color Selectable::stateColor() const {
    switch (state()) {
        case State::Normal: return normalColor;
        case State::Highlighted: return highlightedColor;
        case State::Pressed: return pressedColor;
        case State::Disabled: return disabledColor;
    }
    return normalColor;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEvent&) { pressed_ = IsInteractable(); }
void Selectable::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Selectable::OnDisable() {
    // Cleared so that the control doesn't come back still pressed or highlighted.
    pressed_ = false;
    hovered_ = false;
}

}  // namespace engine

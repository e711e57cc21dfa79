/*
 * Runs onClick for pointer clicks and direct calls alike, through the same check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    ++clickCount_;
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

}  // namespace engine

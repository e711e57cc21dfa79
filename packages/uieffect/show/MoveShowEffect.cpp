/*
 * Slides an element between two stored anchored positions. CaptureRestingState derives both from
 * where the element stands; the show and hide tweens only read them, so a later change of
 * direction or offset needs a new capture.
 */
#include "packages/uieffect/show/MoveShowEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"

namespace Korvane::UIEffect::Effect::Show {

void MoveShowEffect::CaptureRestingState() {
    engine::RectTransform* rect = rectTransform();
    if (!rect) return;
    _showPosition = rect->anchoredPosition();
    engine::Vector2 shift;
    switch (_moveType) {
        // Resting at (100, 50) with offset 640, the hide position is (740, 50).
        case DirectionMove::Left: shift = {offset, 0}; break;  // comes in from the right
        case DirectionMove::Right: shift = {-offset, 0}; break;
        case DirectionMove::Up: shift = {0, -offset}; break;  // comes up from below
        case DirectionMove::Down: shift = {0, offset}; break;
    }
    _hidePosition = _showPosition + shift;
}

engine::Tween MoveShowEffect::OnShowEffect() {
    engine::RectTransform* rect = rectTransform();
    if (!rect) return {};
    // Placed here at once, so the element waits out any delay at its hidden position.
    rect->SetAnchoredPosition(_hidePosition);
    return engine::Tweens::AnchorPos(*rect, _showPosition, _time);
}

engine::Tween MoveShowEffect::OnHideEffect() {
    engine::RectTransform* rect = rectTransform();
    return rect ? engine::Tweens::AnchorPos(*rect, _hidePosition, _time * 0.5f) : engine::Tween();
}

ENGINE_REGISTER_COMPONENT(MoveShowEffect)

}  // namespace Korvane::UIEffect::Effect::Show

/*
 * Supplies the canvas group fades that BaseEffect then delays, eases and completes. Both get their
 * target from Group() and return an empty tween when there is none.
 */
#include "packages/uieffect/show/FadeShowCanvasGroupEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"

namespace Korvane::UIEffect::Effect::Show {
namespace {

// Where the hide ends; the element disappears with its deactivation.
constexpr float HIDDEN_ALPHA = 0.5f;

}  // namespace

void FadeShowCanvasGroupEffect::CaptureRestingState() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    // This alpha becomes the target of later shows, so capture while no fade is under way.
    if (_canvasGroup) _beginAlpha = _canvasGroup->alpha;
}

engine::Tween FadeShowCanvasGroupEffect::OnShowEffect() {
    engine::CanvasGroup* group = Group();
    if (!group) return {};
    // Set at once, not by the tween, so the group stays invisible during the delay.
    group->alpha = 0;
    return engine::Tweens::Fade(*group, _beginAlpha, _time);
}

engine::Tween FadeShowCanvasGroupEffect::OnHideEffect() {
    engine::CanvasGroup* group = Group();
    // With _time 0.5 the hide lasts 0.25 s.
    return group ? engine::Tweens::Fade(*group, HIDDEN_ALPHA, _time * 0.5f) : engine::Tween();
}

engine::CanvasGroup* FadeShowCanvasGroupEffect::Group() {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    return _canvasGroup;
}

ENGINE_REGISTER_COMPONENT(FadeShowCanvasGroupEffect)

}  // namespace Korvane::UIEffect::Effect::Show

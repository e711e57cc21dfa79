/*
 * Supplies the fades of a single graphic, which BaseEffect then delays and eases; without a
 * graphic both tweens are empty.
 */
#include "packages/uieffect/show/FadeShowEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"

namespace Korvane::UIEffect::Effect::Show {

void FadeShowEffect::CaptureRestingState() {
    // Stops a fade on the graphic held so far, before _image is replaced by the element's own.
    if (_image) engine::Tweens::Kill(*_image);
    _image = GetComponent<engine::Graphic>();
    if (_image) _toAlpha = _image->color.a;
}

engine::Tween FadeShowEffect::OnShowEffect() {
    engine::Graphic* graphic = Target();
    if (!graphic) return {};
    // Another fade still running would fight this one.
    engine::Tweens::Kill(*graphic);
    // Takes effect at once, so the graphic is already transparent while the delay runs.
    graphic->color.a = 0;
    return engine::Tweens::Fade(*graphic, _toAlpha, _time);
}

engine::Tween FadeShowEffect::OnHideEffect() {
    engine::Graphic* graphic = Target();
    return graphic ? engine::Tweens::Fade(*graphic, 0, _time * 0.5f) : engine::Tween();
}

engine::Graphic* FadeShowEffect::Target() {
    // Looked up on first need and then kept.
    if (!_image) _image = GetComponent<engine::Graphic>();
    return _image;
}

ENGINE_REGISTER_COMPONENT(FadeShowEffect)

}  // namespace Korvane::UIEffect::Effect::Show

/*
 * Supplies the tweens that scale an element up and down, which BaseEffect then delays and eases.
 */
#include "packages/uieffect/show/ScaleShowEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"

namespace Korvane::UIEffect::Effect::Show {

engine::Tween ScaleShowEffect::OnShowEffect() {
    // Set before the tween, so nothing shows during the delay.
    transform().SetLocalScale({0, 0, 1});
    return engine::Tweens::Scale(transform(), _toValue, _time);
}

engine::Tween ScaleShowEffect::OnHideEffect() {
    return engine::Tweens::Scale(transform(), engine::Vector3{0, 0, 0}, _time * 0.5f);
}

ENGINE_REGISTER_COMPONENT(ScaleShowEffect)

}  // namespace Korvane::UIEffect::Effect::Show

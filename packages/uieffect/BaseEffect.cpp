/*
 * Plays an element's show and hide around the tweens that OnShowEffect and OnHideEffect return.
 * ShowEffect initialises once, activates the object and then adds delay and ease; HideEffect
 * deactivates it in the tween's completion step, or at once on request.
 */
#include "packages/uieffect/BaseEffect.h"

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"

namespace Korvane::UIEffect::Effect {
namespace {

constexpr float RANDOM_DELAY_MIN = 0.1f;
constexpr float RANDOM_DELAY_MAX = 0.5f;

}  // namespace

void BaseEffect::ShowEffect() {
    if (!_isInitalizeEffect) {
        _isInitalizeEffect = true;
        OnInitEffect();
    }
    isShow_ = true;
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    engine::Tween tween = OnShowEffect();
    float delay = _delay;
    // With _delay 0.2 the show starts 0.3 to 0.7 s later.
    if (_randomDelay) delay += engine::Random::Range(RANDOM_DELAY_MIN, RANDOM_DELAY_MAX);
    tween.SetDelay(delay).SetEase(_showEase);
}

void BaseEffect::HideEffect(bool instantly) {
    isShow_ = false;
    if (instantly) {
        gameObject().SetActive(false);
        return;
    }
    // The element may be destroyed before the tween ends, so the callback checks a Ref.
    engine::Ref<engine::GameObject> element(&gameObject());
    CustomHideEffect().OnComplete([element] {
        if (element) element->SetActive(false);
    });
}

engine::Tween BaseEffect::CustomHideEffect() { return OnHideEffect().SetEase(_hideEase); }

void BaseEffect::OnDisable() {
    BaseView::OnDisable();
    // Also covers a disabling that did not come through HideEffect.
    isShow_ = false;
}

ENGINE_REGISTER_COMPONENT(BaseEffect)

}  // namespace Korvane::UIEffect::Effect

#pragma once
// A show and hide animation of an interface element. The show plays by itself at the element's
// first frame and at every later enabling: `_time` seconds after `_delay` (plus 0.1 to 0.5 s
// more with `_randomDelay`), eased by `_showEase`. The hide takes half of `_time`, without a
// delay, eased by `_hideEase`. The concrete effects in show/ say what moves; this class makes
// no tween at all, so a popup hidden through it would never be deactivated.
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "packages/uieffect/BaseView.h"

namespace Korvane::UIEffect::Effect {

class BaseEffect : public Component::Base::BaseView {
public:
    engine::Ease _showEase = engine::Ease::OutBack;
    engine::Ease _hideEase = engine::Ease::InBack;
    float _delay = 0;
    bool _randomDelay = false;
    float _time = 0.5f;
    ENGINE_DERIVED_FIELDS(BaseEffect, BaseView, _showEase, _hideEase, _delay, _randomDelay, _time)

    void ShowEffect();
    // Plays the hide and deactivates the element when it ends, or at once when `instantly`.
    void HideEffect(bool instantly = false);
    ENGINE_ACTIONS(BaseEffect, ShowEffect, HideEffect)
    // Starts the hide and hands it over: the caller adds what happens at its end. Neither
    // clears IsShow nor deactivates anything.
    engine::Tween CustomHideEffect();

    // Records the element's present look as the state the show ends in. Scene and template
    // files set the captured fields directly; tools and code-built elements call this.
    virtual void CaptureRestingState() {}

    // True from a show until a hide or a disabling.
    bool IsShow() const { return isShow_; }
    float Delay() const { return _delay; }
    void SetDelay(float delay) { _delay = delay; }
    float Time() const { return _time; }
    float FullTime() const { return _delay + _time; }

    void OnDisable() override;

protected:
    void OnActive() override { ShowEffect(); }
    // Runs once, before the first show.
    virtual void OnInitEffect() {}
    // The show and hide tweens, started; none here.
    virtual engine::Tween OnShowEffect() { return {}; }
    virtual engine::Tween OnHideEffect() { return {}; }

private:
    bool isShow_ = false;
    bool _isInitalizeEffect = false;
};

}  // namespace Korvane::UIEffect::Effect

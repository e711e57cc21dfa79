#pragma once
// Grows the element from nothing (width and height 0, depth 1) to `_toValue`; the hide shrinks
// it to 0 on every axis.
#include "engine/core/Math.h"
#include "packages/uieffect/BaseEffect.h"

namespace Korvane::UIEffect::Effect::Show {

class ScaleShowEffect : public BaseEffect {
public:
    engine::Vector3 _toValue{1, 1, 1};
    ENGINE_DERIVED_FIELDS(ScaleShowEffect, BaseEffect, _toValue)

    void CaptureRestingState() override { _toValue = transform().localScale(); }

protected:
    engine::Tween OnShowEffect() override;
    engine::Tween OnHideEffect() override;
};

}  // namespace Korvane::UIEffect::Effect::Show

#pragma once
// Fades one graphic (an image or a label) in from alpha 0 to `_toAlpha`, keeping its colour;
// the hide fades it to 0.
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "packages/uieffect/BaseEffect.h"

namespace Korvane::UIEffect::Effect::Show {

class FadeShowEffect : public BaseEffect {
public:
    // Unset: the element's own graphic.
    engine::Ref<engine::Graphic> _image;
    float _toAlpha = 1;
    ENGINE_DERIVED_FIELDS(FadeShowEffect, BaseEffect, _image, _toAlpha)

    void CaptureRestingState() override;

protected:
    engine::Tween OnShowEffect() override;
    engine::Tween OnHideEffect() override;

private:
    engine::Graphic* Target();
};

}  // namespace Korvane::UIEffect::Effect::Show

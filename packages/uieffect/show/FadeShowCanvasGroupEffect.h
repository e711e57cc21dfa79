#pragma once
// Fades the element's canvas group in from 0 to `_beginAlpha`; the hide fades it to 0.5 and
// leaves the rest to the deactivation that follows.
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "packages/uieffect/BaseEffect.h"

namespace Korvane::UIEffect::Effect::Show {

class FadeShowCanvasGroupEffect : public BaseEffect {
public:
    // Unset: the element's own canvas group.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _beginAlpha = 1;
    ENGINE_DERIVED_FIELDS(FadeShowCanvasGroupEffect, BaseEffect, _canvasGroup, _beginAlpha)

    void CaptureRestingState() override;

protected:
    engine::Tween OnShowEffect() override;
    engine::Tween OnHideEffect() override;

private:
    engine::CanvasGroup* Group();
};

}  // namespace Korvane::UIEffect::Effect::Show

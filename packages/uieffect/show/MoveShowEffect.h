#pragma once
// Slides the element from `_hidePosition` to `_showPosition` (anchored positions); the hide
// slides it back. The direction names where the element moves while it is shown.
#include "engine/core/Math.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/RectTransform.h"
#include "packages/uieffect/BaseEffect.h"

namespace Korvane::UIEffect::Effect::Show {

class MoveShowEffect : public BaseEffect {
public:
    enum class DirectionMove { Left = 0, Right = 1, Up = 2, Down = 3 };

    DirectionMove _moveType = DirectionMove::Left;
    float offset = 640;
    // The defaults are what the capture gives an element resting at (0, 0).
    engine::Vector2 _hidePosition{640, 0};
    engine::Vector2 _showPosition{0, 0};
    ENGINE_DERIVED_FIELDS(MoveShowEffect, BaseEffect, _moveType, offset, _hidePosition, _showPosition)

    // Null when the element is not an interface object.
    engine::RectTransform* rectTransform() const { return gameObject().rectTransform(); }

    void CaptureRestingState() override;

protected:
    engine::Tween OnShowEffect() override;
    engine::Tween OnHideEffect() override;
};

}  // namespace Korvane::UIEffect::Effect::Show

ENGINE_ENUM_NAMES(Korvane::UIEffect::Effect::Show::MoveShowEffect::DirectionMove, Left, Right, Up, Down)

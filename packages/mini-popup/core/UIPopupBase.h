#pragma once
// Base of every popup. With `baseEffect` set (one of the concrete show effects), the manager
// hides the popup through the effect's hide and deactivates it when that ends.
#include "engine/scene/Ref.h"
#include "packages/mini-popup/core/UIViewBase.h"
#include "packages/uieffect/BaseEffect.h"

namespace Korvane::MiniPopup::Core {

class UIPopupBase : public UIViewBase {
public:
    engine::Ref<UIEffect::Effect::BaseEffect> baseEffect;
    ENGINE_DERIVED_FIELDS(UIPopupBase, UIViewBase, baseEffect)

    UIEffect::Effect::BaseEffect* BaseEffect() const { return baseEffect; }
};

}  // namespace Korvane::MiniPopup::Core

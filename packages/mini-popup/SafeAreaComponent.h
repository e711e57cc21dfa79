#pragma once
// Fits an interface rectangle to the screen's safe area as the UI manager recorded it at its
// start (so the manager must start first). The offsets and pivot stay: a rectangle with zero
// offsets under a full-screen parent then covers exactly the safe area. Fitted once, when
// created; call UpdateSafeArea again after the screen changes.
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Component.h"

namespace Korvane::MiniPopup {

class SafeAreaComponent : public engine::Component {
public:
    // Unset: the component's own rectangle, stored at the first fit.
    engine::Ref<engine::RectTransform> rectTransform;
    ENGINE_FIELDS(SafeAreaComponent, rectTransform)

    void UpdateSafeArea();
    ENGINE_ACTIONS(SafeAreaComponent, UpdateSafeArea)

    void Awake() override { UpdateSafeArea(); }
};

}  // namespace Korvane::MiniPopup

#pragma once
// Base of every view and popup the UI manager makes from a template. The manager drives the
// hooks; the class itself answers creation (OnCustomAwake), the first frame (OnCustomStart)
// and destruction (OnCustomHide, so a popup hidden with destruction hears it twice).
#include "engine/scene/Component.h"
#include "packages/mini-popup/core/InstantiateData.h"

namespace Korvane::MiniPopup::Core {

class UIViewBase : public engine::Component {
public:
    virtual void OnCustomAwake() {}
    virtual void OnCustomStart() {}
    // Each show, after the instance was activated, pushed and brought to the front.
    virtual void OnCustomShow(const InstantiateData&) {}
    virtual void OnCustomHide() {}
    // The back key found this instance on top of its stack; closing is the instance's choice.
    virtual void OnCustomForceClose() {}

    void Awake() override { OnCustomAwake(); }
    void Start() override { OnCustomStart(); }
    void OnDestroy() override { OnCustomHide(); }
};

}  // namespace Korvane::MiniPopup::Core

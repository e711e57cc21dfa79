#pragma once
// A component with a one-time initialisation and subscriptions that pair up with enabling:
// OnActive runs at the first frame and at every later re-enabling, OnAddEvent / OnRemoveEvent
// bracket each enabled stretch.
#include "engine/scene/Component.h"

namespace Korvane::UIEffect::Component::Base {

class BaseView : public engine::Component {
public:
    void Init();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void OnInit() {}
    virtual void OnActive() {}
    virtual void OnAddEvent() {}
    virtual void OnRemoveEvent() {}

    void AddEvent();
    void RemoveEvent();

private:
    bool _initialized = false;
    bool _addEvent = false;
    bool _isStart = false;
};

}  // namespace Korvane::UIEffect::Component::Base

/*
 * Turns the component's life cycle into one OnInit, repeated OnActive calls and paired event
 * hooks, with a flag guarding each step against running out of turn.
 */
#include "packages/uieffect/BaseView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Korvane::UIEffect::Component::Base {

void BaseView::Init() {
    if (_initialized) return;
    _initialized = true;
    OnInit();
}

void BaseView::Start() {
    _isStart = true;
    Init();
    OnActive();
    AddEvent();
}

void BaseView::OnEnable() {
    // The very first enabling comes before Start, which does the work then.
    if (!_isStart) return;
    OnActive();
    AddEvent();
}

void BaseView::OnDisable() { RemoveEvent(); }

void BaseView::OnDestroy() { RemoveEvent(); }

void BaseView::AddEvent() {
    if (_addEvent) return;
    _addEvent = true;
    OnAddEvent();
}

void BaseView::RemoveEvent() {
    // When OnDestroy follows OnDisable the flag is already cleared, so OnRemoveEvent runs once for
    // each OnAddEvent.
    if (!_addEvent) return;
    _addEvent = false;
    OnRemoveEvent();
}

ENGINE_REGISTER_COMPONENT(BaseView)

}  // namespace Korvane::UIEffect::Component::Base

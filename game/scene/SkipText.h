#pragma once
// Takes the pointer presses on its object, so that they reach nothing behind it.
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

class SkipText : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerDown(const engine::PointerEvent&) override {}
};

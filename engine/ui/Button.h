#pragma once
// A button: a click (a press on it released on it) runs onClick, when it is interactable.
#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;
    ENGINE_DERIVED_FIELDS(Button, Selectable, onClick)

    // Runs onClick now, as a click would (only when interactable and active).
    void Press();
    // How many clicks have run onClick (the headless driver checks it).
    int clickCount() const { return clickCount_; }

    void OnPointerClick(const PointerEvent&) override;

private:
    int clickCount_ = 0;
};

}  // namespace engine

#pragma once
// What buttons and sliders share: whether they take input, and their tint for each state
// (applied to the target graphic, the object's own graphic unless set).
#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    ENGINE_FIELDS(Selectable, interactable, targetGraphic, normalColor, highlightedColor, pressedColor, disabledColor)

    // Interactable here and allowed by every canvas group above.
    bool IsInteractable() const;
    State state() const;
    // The tint for the current state.
    Color stateColor() const;

    void Awake() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
    void OnPointerExit(const PointerEvent&) override { hovered_ = false; }
    void OnDisable() override;

protected:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine

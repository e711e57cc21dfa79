#pragma once
// Base of the interface's visible parts (images and labels): a colour and whether it catches
// touches. Its rectangle is the object's RectTransform.
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    ENGINE_FIELDS(Graphic, color, raycastTarget)

    RectTransform* rectTransform() const;
    // The colour as drawn: the alpha multiplied by the canvas groups above.
    Color drawnColor() const;
};

}  // namespace engine

/*
 * Works out the drawn colour on each call, leaving the stored one unchanged by group alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject().rectTransform(); }

Color Graphic::drawnColor() const { return color.WithAlpha(color.a * CanvasGroup::EffectiveAlpha(gameObject())); }

}  // namespace engine

/*
 * Looks up the card's parts by child name each time the object is enabled, and leaves its canvas
 * group at alpha 0, so enabling alone draws nothing.
 */
#include "game/popups/PopupSpecialEvent.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/Utils.h"

ENGINE_REGISTER_COMPONENT(PopupSpecialEvent)

void PopupSpecialEvent::OnEnable() {
    canvasGroup = Utils::GetOrCreateComponent<engine::CanvasGroup>(gameObject());
    txtStory = Utils::GetChildComponent<engine::RichText>(gameObject(), "Text Story");
    btnContinue = Utils::GetChildComponent<engine::Button>(gameObject(), "Button Continue");
    canvasGroup->alpha = 0;
}

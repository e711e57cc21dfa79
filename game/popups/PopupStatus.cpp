#include "game/popups/PopupStatus.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/flow/Gameplay.h"
#include "game/foundation/Utils.h"

ENGINE_REGISTER_COMPONENT(PopupStatus)

void PopupStatus::OnEnable() { canvasGroup = Utils::GetOrCreateComponent<engine::CanvasGroup>(gameObject()); }

void PopupStatus::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    ShowStatus(Korvane::MiniPopup::Core::DataValue<std::string>(instantiateData, 0));
}

void PopupStatus::ShowStatus(const std::string& message) {
    if (txtMessage) txtMessage->text = message;
    slide_.Show(gameObject(), canvasGroup, SHOW_FROM, SHOW_AT);
}

void PopupStatus::HidePopup() {
    slide_.Hide(gameObject(), canvasGroup, HIDE_TO);
    Gameplay::ReleaseTurn(*this);  // at once, while the message still fades
}

/*
 * Offers the children of the scroll content as place buttons. Awake wires each child that has a
 * button to HidePopup, and each show labels them from the visit-place table, matching child and
 * row by position. A click on a place therefore closes the popup and releases the waiting turn.
 */
#include "game/popups/PopupWeekend.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "game/flow/TurnRelease.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/GameSystem.h"

ENGINE_REGISTER_COMPONENT(PopupWeekend)

void PopupWeekend::OnCustomAwake() {
    content = Utils::GetChildComponent<engine::RectTransform>(gameObject(), CONTENT_PATH);
    canvasGroup = Utils::GetOrCreateComponent<engine::CanvasGroup>(gameObject());
    // Without the content node no button is wired here, and a show skips the labels.
    if (!content) return;
    // The listeners hold a Ref, which they test at the click, instead of a bare pointer to the
    // popup.
    engine::Ref<PopupWeekend> self(this);
    for (engine::GameObject* place : content->gameObject().children())
        if (auto* button = place->GetComponent<engine::Button>())
            button->onClick.AddListener([self] {
                if (self) self->HidePopup();
            });
}

void PopupWeekend::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    if (!GameSystem::userdata.specialEvent) return;
    if (content) {
        const auto& places = EventManager::Tables().VisitPlaceDatas();
        const auto& buttons = content->gameObject().children();
        // Ends with the shorter list: with 6 buttons and 4 rows, the last two buttons keep the
        // text they had. A row without a name gives an empty label.
        for (std::size_t i = 0; i < buttons.size() && i < places.size(); ++i)
            if (auto* label = buttons[i]->GetComponentInChildren<engine::RichText>(true))
                label->text = places[i].name.value_or("");
    }
    slide_.Show(gameObject(), canvasGroup, 1, 0);
}

void PopupWeekend::VisitPlace(int) { engine::Log::Info("visit place"); }

void PopupWeekend::HidePopup() {
    slide_.Hide(gameObject(), canvasGroup, -1);
    TurnRelease::From(*this);
}

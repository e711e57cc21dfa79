/*
 * Ties listening to the enabled state: enabling replaces the old listener with a new one and
 * refreshes at once, and disabling removes it. A listener_ of 0 means that none is registered.
 */
#include "packages/mini-localization/LocalizationComponentBase.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "packages/mini-localization/LocalizationManager.h"

namespace Korvane::MiniLocalization {

void LocalizationComponentBase::OnEnable() {
    StopListening();
    engine::Ref<LocalizationComponentBase> self(this);
    listener_ = LocalizationManager::OnUpdateText.AddListener([self] {
        if (self) self->OnUpdateText();
    });
    // The event tells only of later changes, so the present text is fetched here.
    OnUpdateText();
}

void LocalizationComponentBase::OnDisable() { StopListening(); }

void LocalizationComponentBase::StopListening() {
    if (listener_ == 0) return;
    LocalizationManager::OnUpdateText.RemoveListener(listener_);
    listener_ = 0;
}

ENGINE_REGISTER_COMPONENT(LocalizationComponentBase)

}  // namespace Korvane::MiniLocalization

/*
 * Shows the outcome of the pending challenge on a card and settles it when the card closes. The
 * challenge is read from GameSystem::userdata on show, on a language change and on hide, so it has
 * to stay there until the hide routine replaces it. That routine lands the stat change, picks the
 * next challenge, saves, and then releases the turn, in that order.
 */
#include "game/popups/PopupSpecialEventResult.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ads/RewardManager.h"
#include "game/flow/Gameplay.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/DayCycle.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/GameSystem.h"

ENGINE_REGISTER_COMPONENT(PopupSpecialEventResult)

void PopupSpecialEventResult::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    card.Find(gameObject());
    canvasGroup = Utils::GetOrCreateComponent<engine::CanvasGroup>(gameObject());
    if (!GameSystem::userdata.specialEvent) return;
    CheckForResult();
    slide_.Show(gameObject(), canvasGroup, SHOW_FROM, SHOW_AT);
}

void PopupSpecialEventResult::CheckForResult() {
    const std::shared_ptr<SpecialEvent>& challenge = GameSystem::userdata.specialEvent;
    if (challenge) card.Fill(*challenge, challenge->happenMessage);
}

void PopupSpecialEventResult::HidePopup() {
    // Without a game screen the popup itself is the owner, and the routine then skips the stat
    // change.
    Gameplay* gameplay = Gameplay::Instance.get();
    engine::Component& owner = gameplay ? static_cast<engine::Component&>(*gameplay) : *this;
    owner.StartCoroutine(IEHidePopup());
}

engine::Routine PopupSpecialEventResult::IEHidePopup() {
    slide_.Hide(gameObject(), canvasGroup, HIDE_TO);
    // Copied, not referenced: the routine keeps its own share of the challenge across the waits,
    // even once userdata points to the next one.
    const std::shared_ptr<SpecialEvent> challenge = GameSystem::userdata.specialEvent;
    Gameplay* gameplay = Gameplay::Instance.get();
    if (challenge && gameplay) {
        const StatChange change = DayCycle::ChallengeChange(*challenge);
        // Awaited, so the next challenge is drawn only after the change has run its course.
        co_await gameplay->IEChangeStat(change.people, change.happiness, change.gold);
    }
    // Kept as a Ref over the wait below and tested again before the bar fades back in.
    const engine::Ref<RewardManager> rewards = RewardManager::Instance;
    if (rewards) rewards->FadeOut();
    if (EventManager* events = EventManager::Instance.get()) {
        if (gameplay && gameplay->kingdomStat)
            DayCycle::DrawNextChallenge(GameSystem::userdata, events->tables, *gameplay->kingdomStat);
        else
            GameSystem::userdata.specialEvent = events->GetRandomSpecialEvent();
    }
    // Comes after the new challenge is in place and before the turn is released, so play goes on
    // from a state that has been saved.
    GameSystem::SaveUserDataToLocal();
    Gameplay::ReleaseTurn(*this);
    // The bar comes back for the next challenge, or no offer would come again this session.
    co_await engine::WaitForSeconds(RewardManager::FADE_TIME);
    if (rewards) rewards->FadeIn();
}

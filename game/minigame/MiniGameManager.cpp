/*
 * Decides whether the speech button opens the popup or shows a message. Without a Gameplay or its
 * kingdom record the speech counts as locked.
 */
#include "game/minigame/MiniGameManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/flow/Gameplay.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventManager.h"
#include "game/popups/GamePopupIds.h"
#include "packages/mini-popup/UIManager.h"

ENGINE_REGISTER_COMPONENT(MiniGameManager)

bool MiniGameManager::IsUnlocked() {
    const Gameplay* gameplay = Gameplay::Instance.get();
    if (!gameplay || !gameplay->kingdomStat) return false;
    const KingdomStat& kingdom = *gameplay->kingdomStat;
    const bool* unlocked = kingdom.happens ? kingdom.happens->Find(Constants::EVENT_UNLOCK_MINI_GAME) : nullptr;
    // Either condition is enough. An entry recorded as false unlocks nothing, just like a missing
    // one; were the constant 10, day 10 would pass, as 10 > 9.
    return (unlocked && *unlocked) || kingdom.dayCount > Constants::DAY_UNLOCK_MINI_GAME - 1;
}

void MiniGameManager::ShowMiniGame() {
    if (IsUnlocked()) {
        Korvane::MiniPopup::UIManager::ShowPopup(GamePopupIds::popupMiniGame);
    } else if (Gameplay* gameplay = Gameplay::Instance.get()) {
        gameplay->ShowMessage(LocalizedText::Key("UICode14"));
    }
}

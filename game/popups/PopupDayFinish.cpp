/*
 * Shows what changed since the last reference figures, and on closing applies the settlement
 * before the turn is let go. OnCustomShow writes the words and the differences from the shared
 * KingdomStat, then slides the popup in. HidePopup slides it out, passes the result of
 * DayCycle::Settle to Gameplay and releases the turn last. A language change rewrites the words
 * alone, since the numbers need no translation.
 */
#include "game/popups/PopupDayFinish.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/kingdom/DayCycle.h"
#include "game/kingdom/DayEndRules.h"
#include "game/flow/Gameplay.h"
#include "game/kingdom/LocalizedFormat.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/Saturating.h"

ENGINE_REGISTER_COMPONENT(PopupDayFinish)

void PopupDayFinish::OnEnable() { canvasGroup = Utils::GetOrCreateComponent<engine::CanvasGroup>(gameObject()); }

void PopupDayFinish::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    const Gameplay* gameplay = Gameplay::Instance.get();
    if (gameplay && gameplay->kingdomStat) {
        const KingdomStat& k = *gameplay->kingdomStat;
        ShowWords(k);
        // With gold at 120 and lastGold at 150 this shows -30 in red; an unchanged value shows 0
        // in green.
        ShowText(txtGold, k.gold - k.lastGold);
        ShowText(txtHappiness, k.happiness - k.lastHappiness);
        ShowText(txtPeople, k.people - k.lastPeople);
    }
    slide_.Show(gameObject(), canvasGroup, SHOW_FROM, SHOW_AT);
}

// Shared by the first showing and a language change. A dayCount of 4 is titled as day 5.
void PopupDayFinish::ShowWords(const KingdomStat& k) {
    // The day just played: the count moves on only after the summary.
    if (txtTitle)
        txtTitle->text =
            LocalizedFormat::Text("UI_DayCompleted", TITLE_FORMAT, std::to_string(SaturatingAdd(k.dayCount, 1)));
    // The threshold itself counts as content.
    const bool content = k.happiness >= DayEndRules::CONTENT_HAPPINESS;
    if (txtStatus) txtStatus->text = EventManager::Tables().GetLocalizeText(content ? "UICode15" : "UICode16");
}

void PopupDayFinish::NotifyLanguageChange(const std::string&) {
    const Gameplay* gameplay = Gameplay::Instance.get();
    if (gameplay && gameplay->kingdomStat) ShowWords(*gameplay->kingdomStat);
}

void PopupDayFinish::ShowText(engine::RichText* txt, std::int32_t value) {
    if (!txt) return;
    txt->text = std::to_string(value);
    txt->color = value < 0 ? Constants::COLOR_RED : Constants::COLOR_GREEN;
}

void PopupDayFinish::HidePopup() {
    Gameplay* gameplay = Gameplay::Instance.get();
    slide_.Hide(gameObject(), canvasGroup, HIDE_TO);
    // Without a kingdom nothing is settled, yet the popup still closes and the turn is still
    // released.
    if (gameplay && gameplay->kingdomStat) {
        const StatChange settled = DayCycle::Settle(*gameplay->kingdomStat);
        gameplay->ChangeStat(settled.gold, settled.people, settled.happiness);
        gameplay->CheckShowAds();
    }
    Gameplay::ReleaseTurn(*this);
}

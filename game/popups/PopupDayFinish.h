#pragma once
// The summary of a day: what gold, happiness and people did since the last summary, and a
// verdict on happiness. Closing it settles the day: the numbers become the new reference,
// the people follow their happiness, and an advertisement may follow.
#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "game/foundation/ILanguageChangeListerner.h"
#include "game/kingdom/KingdomStat.h"
#include "game/popups/SlideFade.h"
#include "packages/mini-popup/core/UIPopupBase.h"

class PopupDayFinish : public Korvane::MiniPopup::Core::UIPopupBase, public ILanguageChangeListerner {
public:
    static constexpr float SHOW_FROM = 1, SHOW_AT = 0, HIDE_TO = -1;
    static constexpr std::string_view TITLE_FORMAT = "Day {0} completed!";

    engine::Ref<engine::RichText> txtTitle, txtGold, txtPeople, txtHappiness, txtStatus;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    ENGINE_DERIVED_FIELDS(PopupDayFinish, UIPopupBase, txtTitle, txtGold, txtPeople, txtHappiness, txtStatus)

    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    // A whole number, red below zero and green otherwise.
    static void ShowText(engine::RichText* txt, std::int32_t value);
    void HidePopup();
    ENGINE_ACTIONS(PopupDayFinish, HidePopup)
    // The title and the verdict in the new language; the numbers stay.
    void NotifyLanguageChange(const std::string& language) override;

    void OnEnable() override;

private:
    void ShowWords(const KingdomStat& k);

    SlideFade slide_;
};

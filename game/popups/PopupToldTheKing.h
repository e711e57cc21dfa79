#pragma once
// The pending challenge on a card of its own, closed by its button. The king hears of a
// challenge in the dialog box; this card is kept for layouts that want it.
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/popups/ChallengeCard.h"
#include "game/popups/SlideFade.h"
#include "packages/mini-popup/core/UIPopupBase.h"
#include "game/foundation/ILanguageChangeListerner.h"

class PopupToldTheKing : public Korvane::MiniPopup::Core::UIPopupBase, public ILanguageChangeListerner {
public:
    static constexpr float SHOW_FROM = 1, SHOW_AT = 0, HIDE_TO = -1;

    ChallengeCard card;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void OnCustomAwake() override;
    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    void HidePopup();
    void NotifyLanguageChange(const std::string& language) override;
    ENGINE_ACTIONS(PopupToldTheKing, HidePopup)

private:
    SlideFade slide_;
};

#pragma once
// The challenge has happened: closing the card lands its change, draws the next challenge and
// lets the day go on.
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/popups/ChallengeCard.h"
#include "game/popups/SlideFade.h"
#include "packages/mini-popup/core/UIPopupBase.h"
#include "game/foundation/ILanguageChangeListerner.h"

class PopupSpecialEventResult : public Korvane::MiniPopup::Core::UIPopupBase, public ILanguageChangeListerner {
public:
    static constexpr float SHOW_FROM = 1, SHOW_AT = 0, HIDE_TO = -1;

    ChallengeCard card;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    void CheckForResult();
    void NotifyLanguageChange(const std::string&) override { CheckForResult(); }
    // The close control.
    void HidePopup();
    ENGINE_ACTIONS(PopupSpecialEventResult, HidePopup)

    // The result's sequence. It outlasts the popup, which is gone after its one-second slide
    // while a large change of gold is still piling coins, so it runs on the game screen.
    engine::Routine IEHidePopup();

private:
    SlideFade slide_;
};

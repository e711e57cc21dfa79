#pragma once
// The magnifying glass, bought in the shop: what the current question's two answers would do
// to the people ("dan"), the happiness and the gold ("vang").
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "game/popups/SlideFade.h"
#include "packages/mini-popup/core/UIPopupBase.h"

class PopupKinhLup : public Korvane::MiniPopup::Core::UIPopupBase {
public:
    static constexpr float MOVE_TIME = SlideFade::MOVE_TIME;

    engine::Ref<engine::RichText> txtYesDan;
    engine::Ref<engine::RichText> txtYesHappy;
    engine::Ref<engine::RichText> txtYesVang;
    engine::Ref<engine::RichText> txtNoDan;
    engine::Ref<engine::RichText> txtNoHappy;
    engine::Ref<engine::RichText> txtNoVang;
    engine::Ref<engine::CanvasGroup> canvasGroup;  // fetched at every enabling
    ENGINE_DERIVED_FIELDS(PopupKinhLup, UIPopupBase, txtYesDan, txtYesHappy, txtYesVang, txtNoDan, txtNoHappy,
                          txtNoVang)

    void OnEnable() override;
    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    // Closes and lets a waiting turn go on.
    void HidePopup();
    ENGINE_ACTIONS(PopupKinhLup, HidePopup)

private:
    SlideFade slide_;
};

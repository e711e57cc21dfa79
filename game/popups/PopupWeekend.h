#pragma once
// The places for a weekend visit, one button each, named from the visit-place table.
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/popups/SlideFade.h"
#include "packages/mini-popup/core/UIPopupBase.h"

class PopupWeekend : public Korvane::MiniPopup::Core::UIPopupBase {
public:
    static constexpr const char* CONTENT_PATH = "Scroll View/Viewport/Content";

    engine::Ref<engine::RectTransform> content;  // its children are the place buttons
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void OnCustomAwake() override;
    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    void VisitPlace(int index);
    // Closes and lets a waiting turn go on.
    void HidePopup();
    ENGINE_ACTIONS(PopupWeekend, VisitPlace, HidePopup)

private:
    SlideFade slide_;
};

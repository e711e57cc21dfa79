#pragma once
// A story card with a text and a continue button. The game never fills it: it stays invisible.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "packages/mini-popup/core/UIPopupBase.h"

class PopupSpecialEvent : public Korvane::MiniPopup::Core::UIPopupBase {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RichText> txtStory;
    engine::Ref<engine::Button> btnContinue;

    void ShowEvent(const std::string&) {}

    void OnEnable() override;
};

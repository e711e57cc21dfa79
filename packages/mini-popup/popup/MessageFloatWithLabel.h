#pragma once
// The banner with its message written into a label of one kind (plain or rich).
#include "engine/scene/Ref.h"
#include "packages/mini-popup/popup/UIMessageFloatBaseController.h"

namespace Korvane::MiniPopup::Popup {

template <class Label>
class MessageFloatWithLabel : public UIMessageFloatBaseController {
public:
    engine::Ref<Label> msgTxt;
    ENGINE_DERIVED_FIELDS(MessageFloatWithLabel, UIMessageFloatBaseController, msgTxt)

    void Show(const std::string& msg, float timer = DEFAULT_TIMER) override {
        UIMessageFloatBaseController::Show(msg, timer);
        if (msgTxt) msgTxt->text = msg;
    }
};

}  // namespace Korvane::MiniPopup::Popup

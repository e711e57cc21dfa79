#pragma once
// The top banner scrolling its messages in a label of one kind (plain or rich).
#include "engine/scene/Ref.h"
#include "packages/mini-popup/popup/UIMessageTopFloatBaseController.h"

namespace Korvane::MiniPopup::Popup {

template <class Label>
class TopFloatWithLabel : public UIMessageTopFloatBaseController {
public:
    engine::Ref<Label> msgTxt;
    ENGINE_DERIVED_FIELDS(TopFloatWithLabel, UIMessageTopFloatBaseController, msgTxt)

    void CheckMsgShow() override { ScrollNextMessage(msgTxt); }
};

}  // namespace Korvane::MiniPopup::Popup

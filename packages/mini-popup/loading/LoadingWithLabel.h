#pragma once
// The loading overlay with its message in a label of one kind (plain or rich).
#include "engine/scene/Ref.h"
#include "packages/mini-popup/loading/UILoadingBaseController.h"

namespace Korvane::MiniPopup {

template <class Label>
class LoadingWithLabel : public UILoadingBaseController {
public:
    engine::Ref<Label> loadingTxt;
    ENGINE_DERIVED_FIELDS(LoadingWithLabel, UILoadingBaseController, loadingTxt)

protected:
    void ShowMsg(const std::string& msg) override {
        if (!loadingTxt) return;
        if (!msg.empty()) loadingTxt->text = msg;
        loadingTxt->gameObject().SetActive(!msg.empty());
    }
};

}  // namespace Korvane::MiniPopup

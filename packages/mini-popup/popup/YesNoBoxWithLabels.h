#pragma once
// The yes/no box with its title and content written into labels of one kind (plain or rich).
#include "engine/scene/Ref.h"
#include "packages/mini-popup/popup/UIYesNoMessageBoxPopupBase.h"

namespace Korvane::MiniPopup::Popup {

template <class Label>
class YesNoBoxWithLabels : public UIYesNoMessageBoxPopupBase {
public:
    engine::Ref<Label> titleTxt;
    engine::Ref<Label> contentTxt;
    ENGINE_DERIVED_FIELDS(YesNoBoxWithLabels, UIYesNoMessageBoxPopupBase, titleTxt, contentTxt)

    void Show(const std::string& title, const std::string& content) override {
        if (titleTxt) titleTxt->text = title;
        if (contentTxt) contentTxt->text = content;
    }
};

}  // namespace Korvane::MiniPopup::Popup

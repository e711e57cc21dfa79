#pragma once
// The message box with its title and content written into labels of one kind (plain or rich).
#include "engine/scene/Ref.h"
#include "packages/mini-popup/popup/UIMessageBoxPopupBase.h"

namespace Korvane::MiniPopup::Popup {

template <class Label>
class MessageBoxWithLabels : public UIMessageBoxPopupBase {
public:
    engine::Ref<Label> titleNameTxt;
    engine::Ref<Label> contentTxt;
    ENGINE_DERIVED_FIELDS(MessageBoxWithLabels, UIMessageBoxPopupBase, titleNameTxt, contentTxt)

    void Show(const std::string& title, const std::string& content, bool hasCloseBtn,
              const std::vector<Core::ButtonOption>& buttonOptions) override {
        if (titleNameTxt) titleNameTxt->text = title;
        if (contentTxt) contentTxt->text = content;
        ShowButtons(hasCloseBtn, buttonOptions);
    }
};

}  // namespace Korvane::MiniPopup::Popup

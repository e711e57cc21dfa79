#pragma once
// The message box with rich text labels; a button's label is the first rich label in or below it.
#include "engine/ui/RichText.h"
#include "packages/mini-popup/popup/MessageBoxWithLabels.h"

namespace Korvane::MiniPopup::Popup {

class TMP_UIMessageBoxPopup : public MessageBoxWithLabels<engine::RichText> {
protected:
    engine::TextLabel* ButtonLabel(const engine::Button& button) const override {
        return button.GetComponentInChildren<engine::RichText>();
    }
    // This variant has always written these lines without the space.
    std::string_view EventNullPrefixBeforeCopies() const override { return "[UIManager] event null"; }
};

}  // namespace Korvane::MiniPopup::Popup

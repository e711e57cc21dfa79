#pragma once
// The message box: a title, a text, an optional close control and a free list of buttons.
// Opened as the popup "UIMessageBoxPopup" with [title, content, hasCloseBtn] and optionally a
// list of ButtonOption as a fourth value. Without options one accept button closes the box.
// The template holds at least one button; button 0 is the model copied for longer lists, and
// copies stay (hidden when a later box needs fewer).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "packages/mini-popup/core/ButtonOption.h"
#include "packages/mini-popup/core/UIPopupBase.h"

namespace Korvane::MiniPopup::Popup {

class UIMessageBoxPopupBase : public Core::UIPopupBase {
public:
    static constexpr engine::Color defaultColorButton = engine::Color::White();
    // The localization key of the accept button's label.
    static constexpr std::string_view general_accept_btn = "general_accept_btn";

    engine::Ref<engine::Button> exitBtn;
    std::vector<engine::Ref<engine::Button>> buttons;
    ENGINE_DERIVED_FIELDS(UIMessageBoxPopupBase, UIPopupBase, exitBtn, buttons)

    virtual void Show(const std::string& /*title*/, const std::string& /*content*/, bool /*hasCloseBtn*/,
                      const std::vector<Core::ButtonOption>& /*buttonOptions*/) {}

    void OnCustomShow(const Core::InstantiateData& instantiateData) override;
    void OnCustomForceClose() override { PressClose(); }

    // The close control's handler; the back key does the same.
    void PressClose();
    ENGINE_ACTIONS(UIMessageBoxPopupBase, PressClose)

    // While shown, the accept button's label follows the localization table.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The close control and the buttons; the variants write title and content.
    void ShowButtons(bool hasCloseBtn, const std::vector<Core::ButtonOption>& buttonOptions);
    // The label of a button: here the plain label on its first child.
    virtual engine::TextLabel* ButtonLabel(const engine::Button& button) const;
    // How the line for a clicked option without a callback begins, for the buttons that stood
    // in the box before copies were added to it.
    virtual std::string_view EventNullPrefixBeforeCopies() const { return EVENT_NULL_PREFIX; }

    static constexpr std::string_view EVENT_NULL_PREFIX = "[UIManager] event null ";

private:
    void Configure(engine::Button& button, const Core::ButtonOption& option, std::string_view eventNullPrefix);
    void ShowAcceptButton();
    // Side by side, centred, on button 0's row (copies start where button 0 stands).
    void ArrangeButtons();

    engine::Ref<engine::TextLabel> acceptLabel_;  // set while the box shows its own accept button
    int listener_ = 0;
};

}  // namespace Korvane::MiniPopup::Popup

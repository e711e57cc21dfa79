/*
 * Fills a message box from the values given at each show and lays its buttons out in a centred
 * row. OnCustomShow unpacks the values and calls Show, whose label variants write the texts and
 * call ShowButtons; that sets up one button per option, or a single accept button when there are
 * none, and then arranges them. Because the box is reused, each show replaces what the last one
 * left on the buttons. The accept label is remembered so that a localization update can rewrite it
 * while the box is enabled.
 */
#include "packages/mini-popup/popup/UIMessageBoxPopupBase.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/mini-localization/LocalizationManager.h"
#include "packages/mini-popup/UIManager.h"

namespace Korvane::MiniPopup::Popup {
namespace {

constexpr std::size_t VALUES_WITHOUT_OPTIONS = 3;
constexpr std::size_t VALUES_WITH_OPTIONS = 4;
// Canvas units between two buttons of a row.
constexpr float BUTTON_GAP = 40;

void SetShown(engine::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

// Any count other than three or four leaves the box as it was. A value of the wrong type becomes
// an empty string, false or an empty list, and an empty list brings up the accept button.
void UIMessageBoxPopupBase::OnCustomShow(const Core::InstantiateData& instantiateData) {
    const std::size_t count = instantiateData.size();
    if (count != VALUES_WITHOUT_OPTIONS && count != VALUES_WITH_OPTIONS) return;
    std::vector<Core::ButtonOption> options;
    if (count == VALUES_WITH_OPTIONS) options = Core::DataValue<std::vector<Core::ButtonOption>>(instantiateData, 3);
    Show(Core::DataValue<std::string>(instantiateData, 0), Core::DataValue<std::string>(instantiateData, 1),
         Core::DataValue<bool>(instantiateData, 2), options);
}

// False keeps the instance, so the next show reuses it.
void UIMessageBoxPopupBase::PressClose() { UIManager::HidePopup(this, false); }

void UIMessageBoxPopupBase::ShowButtons(bool hasCloseBtn, const std::vector<Core::ButtonOption>& buttonOptions) {
    SetShown(exitBtn, hasCloseBtn);
    const std::size_t optionCount = buttonOptions.size();
    const std::size_t buttonCount = buttons.size();
    // Cleared before the buttons are set up, so a localization update can't overwrite an option's
    // own name.
    acceptLabel_ = nullptr;
    if (optionCount == 0) {
        ShowAcceptButton();
    } else if (buttonCount < optionCount) {
        for (std::size_t i = 0; i < buttonCount; ++i)
            if (buttons[i]) Configure(*buttons[i], buttonOptions[i], EventNullPrefixBeforeCopies());
        engine::Button* model = buttons.empty() ? nullptr : buttons[0].get();
        // Copies join the list, so a later show reuses them. With 2 buttons and 4 options, j runs
        // over 2 and 3; the counts were taken before the list grows.
        for (std::size_t j = buttonCount; model && j < optionCount; ++j) {
            engine::Button* copy = engine::Instantiate(*model, model->gameObject().parent());
            if (!copy) break;
            Configure(*copy, buttonOptions[j], EVENT_NULL_PREFIX);
            buttons.emplace_back(copy);
        }
    } else {
        // With 3 buttons and 2 options, the first two are set up and the third is hidden.
        for (std::size_t i = 0; i < buttonCount; ++i) {
            if (i >= optionCount)
                SetShown(buttons[i], false);
            else if (buttons[i])
                Configure(*buttons[i], buttonOptions[i], EVENT_NULL_PREFIX);
        }
    }
    ArrangeButtons();
}

engine::TextLabel* UIMessageBoxPopupBase::ButtonLabel(const engine::Button& button) const {
    engine::GameObject* firstChild = button.gameObject().GetChild(0);
    return firstChild ? firstChild->GetComponent<engine::Text>() : nullptr;
}

void UIMessageBoxPopupBase::Configure(engine::Button& button, const Core::ButtonOption& option,
                                      std::string_view eventNullPrefix) {
    button.gameObject().SetActive(true);
    if (auto* background = button.GetComponent<engine::Image>()) background->color = option.ButtonBackgroundColor;
    if (engine::TextLabel* label = ButtonLabel(button)) {
        label->text = option.ButtonName;
        label->color = option.ButtonNameColor;
    }
    // Drops the previous show's callback, which would otherwise run as well.
    button.onClick.RemoveAllListeners();
    engine::Ref<engine::Button> clicked(&button);
    // The callback is copied because the options may be gone by the time of the click. The click
    // only runs it: closing the box is up to the callback.
    button.onClick.AddListener([onClick = option.ButtonOnClick, prefix = std::string(eventNullPrefix), clicked] {
        if (onClick)
            onClick();
        else
            engine::Log::Error(prefix + (clicked ? clicked->name() : std::string()));
    });
}

void UIMessageBoxPopupBase::OnEnable() {
    // Removes any earlier registration first, so the box holds at most one listener; an id of 0
    // means none.
    OnDisable();
    engine::Ref<UIMessageBoxPopupBase> self(this);
    listener_ = MiniLocalization::LocalizationManager::OnUpdateText.AddListener([self] {
        if (self && self->acceptLabel_)
            self->acceptLabel_->text = MiniLocalization::LocalizationManager::GetText(general_accept_btn);
    });
}

void UIMessageBoxPopupBase::OnDisable() {
    if (listener_ == 0) return;
    MiniLocalization::LocalizationManager::OnUpdateText.RemoveListener(listener_);
    listener_ = 0;
}

// The first button serves as the accept button. Its text is fetched anew at each show, which
// covers updates missed while the box was disabled.
void UIMessageBoxPopupBase::ShowAcceptButton() {
    for (std::size_t i = 1; i < buttons.size(); ++i) SetShown(buttons[i], false);
    engine::Button* accept = buttons.empty() ? nullptr : buttons[0].get();
    if (!accept) return;
    accept->gameObject().SetActive(true);
    accept->onClick.RemoveAllListeners();
    engine::Ref<UIMessageBoxPopupBase> box(this);
    accept->onClick.AddListener([box] { UIManager::HidePopup(box, false); });
    if (auto* background = accept->GetComponent<engine::Image>()) background->color = defaultColorButton;
    acceptLabel_ = ButtonLabel(*accept);
    if (engine::TextLabel* label = acceptLabel_.get()) {
        label->text = MiniLocalization::LocalizationManager::GetText(general_accept_btn);
        label->color = engine::Color::White();
    }
}

// Must run after visibility is settled, since only active buttons get a place. The first one's
// width and height on screen serve for the whole row.
void UIMessageBoxPopupBase::ArrangeButtons() {
    std::vector<engine::RectTransform*> row;
    for (const engine::Ref<engine::Button>& button : buttons)
        if (button && button->gameObject().activeSelf())
            if (engine::RectTransform* rect = button->gameObject().rectTransform()) row.push_back(rect);
    if (row.empty()) return;
    const float step = row.front()->rect().width + BUTTON_GAP;
    const float rowY = row.front()->anchoredPosition().y;
    // Centres the row on x = 0: three buttons 160 wide give a step of 200 and positions -200, 0
    // and 200; two give -100 and 100.
    const float first = -step * static_cast<float>(row.size() - 1) / 2;
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i]->SetAnchoredPosition({first + step * static_cast<float>(i), rowY});
}

ENGINE_REGISTER_COMPONENT(UIMessageBoxPopupBase)

}  // namespace Korvane::MiniPopup::Popup

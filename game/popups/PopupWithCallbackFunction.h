#pragma once
// Base of the game popups that report how they were closed: they pop in from nothing, pop out
// to nothing, and hand Yes, No or Cancel to a callback once.
#include <functional>

#include "game/popups/PopupButtonSelected.h"
#include "packages/mini-popup/core/UIPopupBase.h"

class PopupWithCallbackFunction : public Korvane::MiniPopup::Core::UIPopupBase {
public:
    using Callback = std::function<void(PopupButtonSelected)>;

    static constexpr float POP_STEP = 0.1f;
    static constexpr float POP_OVERSHOOT = 1.1f;

    // Cleared after each report, so it fires at most once per setting.
    Callback popupCallback;

    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    void OnCustomHide() override;
    // The back key: reports Cancel and shrinks the popup away without deactivating it.
    void OnCustomForceClose() override;

    virtual void SetCallBack(Callback callback);
    // Pops out; no report.
    virtual void ClosePopup();
    virtual void OnSelectYes();
    virtual void OnSelectNo();
    ENGINE_ACTIONS(PopupWithCallbackFunction, ClosePopup, OnSelectYes, OnSelectNo)

protected:
    void PopIn();
    void PopOut();

private:
    void Report(PopupButtonSelected selected);
};

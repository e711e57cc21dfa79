#pragma once
// The one manager of views (full screens) and popups (dialogs above them), both made on demand
// from the templates that "Korvane UISettings" lists and addressed by template name. The first
// show of a name makes an instance (a sibling of the manager's object, bearing the template's
// name) and later shows reuse it; what is shown is stacked and brought to the front. The back
// key asks the top popup (or, with none, the top view) to close itself. Short messages go to
// the banners and the loading overlay that the scene gives the manager.
//
// Every operation is static and reaches the manager through Instance(); those that need it log
// "[UIManager] UIManager instance null" without one and return none, false or nothing. The
// lists and stacks only refer to instances (the scene owns them); a destroyed one counts as none.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "packages/mini-popup/UISettings.h"
#include "packages/mini-popup/core/ButtonOption.h"
#include "packages/mini-popup/core/UIPopupBase.h"
#include "packages/mini-popup/core/UIViewBase.h"
#include "packages/mini-popup/loading/UILoadingBaseController.h"
#include "packages/mini-popup/popup/UIMessageFloatBaseController.h"
#include "packages/mini-popup/popup/UIMessageTopFloatBaseController.h"
#include "packages/mini-singleton/Singleton.h"

namespace Korvane::MiniPopup {

class UIManager : public MiniSingleton::Singleton<UIManager> {
public:
    using TemplateMap = std::map<std::string, engine::Template, std::less<>>;
    template <class T>
    using Instances = std::vector<engine::Ref<T>>;

    engine::Ref<UILoadingBaseController> uiLoadingController;
    engine::Ref<Popup::UIMessageFloatBaseController> uiMessageFloatController;
    engine::Ref<Popup::UIMessageFloatBaseController> uiMessageWarningFloatController;
    engine::Ref<Popup::UIMessageTopFloatBaseController> uiMessageTopFloatController;
    ENGINE_FIELDS(UIManager, uiLoadingController, uiMessageFloatController, uiMessageWarningFloatController,
                  uiMessageTopFloatController)

    TemplateMap uiPopupBaseDic;
    Instances<Core::UIPopupBase> uiPopupBaseStack;  // the back is the top; repeats allowed
    Instances<Core::UIPopupBase> uiPopupBaseLst;    // in order of creation
    TemplateMap uiViewBaseDic;
    Instances<Core::UIViewBase> uiViewBaseStack;
    Instances<Core::UIViewBase> uiViewBaseLst;
    // Whether the back key is answered: on platforms that have one (Android, Windows, the web,
    // and the Linux desktop's Escape).
    bool canUseEsc = false;
    std::shared_ptr<const UISettings> uiSettings;

    // The screen's safe area as recorded when the manager started (all zeros before).
    static engine::Rect SafeArea() { return safeArea_; }

    static Core::UIViewBase* ShowView(std::string_view uiViewName, const Core::InstantiateData& instantiateData = {});
    static Core::UIViewBase* GetView(std::string_view uiViewName);
    template <class T>
    static T* GetView(std::string_view uiViewName) {
        return dynamic_cast<T*>(GetView(uiViewName));
    }
    static void HideView(std::string_view uiViewName, bool isDetroy = false);
    // Deactivates the view; with `isDetroy` the manager forgets it (it stays in the scene) and
    // the next show of its name makes a new one. The view stack is left as it is.
    static void HideView(Core::UIViewBase* uiViewBase, bool isDetroy = false);
    static void HideAllView(bool isDetroy = false);

    static Core::UIPopupBase* ShowPopup(std::string_view uiPopupName,
                                        const Core::InstantiateData& instantiateData = {});
    template <class T>
    static T* GetPopup(std::string_view uiPopupName) {
        return dynamic_cast<T*>(FindPopup(uiPopupName));
    }
    static Core::UIPopupBase* MessageBox(const std::string& messageName, const std::string& messageContent,
                                         bool hasCloseBtn, const std::vector<Core::ButtonOption>& buttonOptions = {});
    static Core::UIPopupBase* YesNoMessageBox(const std::string& messageName, const std::string& messageContent,
                                              std::function<void()> okAction);
    // Takes the top entry off the stack and hides it; with `isDetroy` it is destroyed at once
    // (a hide effect it started ends with it).
    static void HideCurrentPopup(bool isDetroy = false);
    // Takes the topmost entry of this popup off the stack, keeping the others in order, and
    // hides it; with a hide effect it is deactivated (and, with `isDetroy`, destroyed) when the
    // effect ends.
    static void HidePopup(Core::UIPopupBase* uiPopupBase, bool isDetroy = false);
    static bool IsLastPopup(Core::UIPopupBase* uiPopupBase);
    // Whether the popup stack holds anything (popups that hid themselves included).
    static bool HasActivePopup();
    static void HideAllPopup(bool isDetroy = false);

    static void MessageBanner(const std::string& messageContent);
    static void MessageWarningBanner(const std::string& messageContent);
    static void MessageTopFloat(const std::string& messageContent);
    static void ShowLoading(bool isLoading, const std::string& loadingMsg = "");

    // The back key.
    void Update() override;

protected:
    void OnInit() override;

private:
    static Core::UIPopupBase* FindPopup(std::string_view uiPopupName);
    // Hides a popup taken off the stack. With `isDetroy` it is destroyed at once, or when its
    // hide effect ends if `destroyAfterEffect`.
    void Hide(Core::UIPopupBase& popup, bool isDetroy, bool destroyAfterEffect);
    void Destroy(Core::UIPopupBase& popup);

    static inline engine::Rect safeArea_;
};

}  // namespace Korvane::MiniPopup

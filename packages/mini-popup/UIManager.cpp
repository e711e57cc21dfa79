/*
 * Shows and hides views and popups by name. OnInit turns the lists in the settings into maps from
 * name to template. ShowView and ShowPopup go through Obtain, which reuses an instance or copies a
 * template, and then Present, which pushes it on a stack and runs its show hook. Popups leave
 * their stack through HideCurrentPopup or HidePopup, which both end in Hide, and Update passes the
 * back key to the top entry. The instance lists hold what can be reused, the stacks the order of
 * showing. OnInit has to come first, since it fills the maps.
 */
#include "packages/mini-popup/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/tweens/Tween.h"
#include "packages/mini-popup/UIPopupConstanceId.h"

namespace Korvane::MiniPopup {
namespace {

// The two manager messages carry their own prefix because Guarded logs them directly; the next two
// get theirs from LogError.
constexpr std::string_view NO_MANAGER = "[UIManager] UIManager instance null";
constexpr std::string_view NO_MANAGER_FOR_VIEW = "[UIManager] UIManager instance null!";
constexpr std::string_view EMPTY_STACK = "queuePopupBases does have not element!";
constexpr std::string_view DESTROYED_ENTRY = "lastPopup is null.";
constexpr float BANNER_SECONDS = 1.5f;

void LogError(std::string_view text) { engine::Log::Error("[UIManager] " + std::string(text)); }

// The manager, or null after logging that there is none.
UIManager* Guarded(std::string_view noManager = NO_MANAGER) {
    if (UIManager::IsExists()) return UIManager::Instance();
    engine::Log::Error(noManager);
    return nullptr;
}

// Where this is false, Update returns at once and the back key is not polled.
bool PlatformHasBackKey() {
#if defined(__ANDROID__) || defined(_WIN32) || defined(__EMSCRIPTEN__) || defined(__linux__)
    return true;  // Android's back key; Escape on Windows, in the browser and on our Linux desktop
#else
    return false;
#endif
}

// Searches in list order, so the earliest match wins, and passes over entries whose object is
// gone. With `onlyInactive`, instances that are switched on are passed over too.
template <class T>
T* FirstNamed(const UIManager::Instances<T>& instances, std::string_view name, bool onlyInactive = false) {
    for (const engine::Ref<T>& instance : instances)
        if (T* found = instance.get();
            found && found->name() == name && !(onlyInactive && found->gameObject().activeSelf()))
            return found;
    return nullptr;
}

// Matches by address, not by name, so other instances of the same name stay listed.
template <class T>
void Erase(UIManager::Instances<T>& instances, const T& instance) {
    std::erase_if(instances, [&instance](const engine::Ref<T>& entry) { return entry.get() == &instance; });
}

// Adds the templates that carry a T, by name. False (with the error) at a name met twice.
template <class T>
bool Register(UIManager::TemplateMap& templates, const std::vector<engine::Template>& list, std::string_view what) {
    const engine::ComponentType* type = engine::ComponentRegistry::Of<T>();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::Template& entry = list[i];
        // An empty entry, or one whose root lacks a T, is logged with its index and skipped; the
        // rest of the list still registers.
        if (!entry || !type || !entry->RootHas(type->name)) {
            LogError(std::string(what) + std::to_string(i) + " null when Awake!");
            continue;
        }
        // emplace keeps the first template of a name and reports the second, which makes the whole
        // registration fail.
        if (!templates.emplace(entry->name(), entry).second) {
            LogError("template name " + entry->name() +
                     " is listed twice in Korvane UISettings; no template is registered");
            return false;
        }
    }
    return true;
}

// A reusable instance of `name`, activated, or a new copy of its template (in the state the
// template was stored with); null after logging why.
template <class T>
T* Obtain(const UIManager& manager, UIManager::Instances<T>& instances, const UIManager::TemplateMap& templates,
          std::string_view name, bool reuseOnlyInactive, std::string_view noInstance) {
    // Reuse comes before the template lookup, so a listed instance is returned without consulting
    // the map.
    if (T* reused = FirstNamed(instances, name, reuseOnlyInactive)) {
        reused->gameObject().SetActive(true);
        return reused;
    }
    auto registered = templates.find(name);
    if (registered == templates.end()) {
        LogError(std::string(name) + " doest not exits!");
        return nullptr;
    }
    if (!registered->second) {
        LogError(std::string(name) + " is not a scene object!");
        return nullptr;
    }
    // The copy becomes a child of the manager's own parent, and so a sibling of the manager.
    engine::GameObject* copy = engine::Instantiate(registered->second, manager.gameObject().parent());
    if (!copy) {
        LogError(std::string(name) + " instance is null!");
        return nullptr;
    }
    // FirstNamed looks instances up by template name, so the copy must carry exactly that name to
    // be found again.
    copy->SetName(registered->second->name());
    T* instance = copy->GetComponent<T>();
    if (!instance) {
        LogError(noInstance);
        return nullptr;
    }
    // Listed only once it is known to have its T; from here on later calls can reuse it.
    instances.emplace_back(instance);
    return instance;
}

// Stack entries and shown instances come to the front.
template <class T>
T* Present(UIManager::Instances<T>& stack, T* instance, const Core::InstantiateData& instantiateData) {
    // Pushed and moved to the front before the hook runs, so a popup that the hook itself shows
    // ends up above this one, both on the stack and on screen.
    stack.emplace_back(instance);
    instance->gameObject().SetAsLastSibling();
    instance->OnCustomShow(instantiateData);
    return instance;
}

template <class T>
T* Controller(const engine::Ref<T>& controller, std::string_view field) {
    if (!controller) LogError(std::string(field) + " is not set");
    return controller;
}

}  // namespace

void UIManager::OnInit() {
    Singleton::OnInit();
    // Recorded before the settings are loaded, so it is available even when the steps below give
    // up.
    safeArea_ = engine::Screen::safeArea();
    uiPopupBaseDic.clear();
    uiPopupBaseStack.clear();
    uiPopupBaseLst.clear();
    uiSettings = engine::Resources::LoadSettings<UISettings>(UISettings::ResourcesPath);
    // Without settings the popup map and list stay empty, so ShowPopup logs the name as unknown
    // and returns null.
    if (!uiSettings) {
        LogError("Missing Korvane UISettings");
        return;
    }
    // Everything is checked before anything is registered, so a faulty list registers nothing.
    TemplateMap popups, views;
    // Both popup lists fill the same map, so a name used in the ordinary and the admin tool list
    // also counts as listed twice. The first failure skips the remaining lists.
    if (!Register<Core::UIPopupBase>(popups, uiSettings->UIPopupBases(), "popup id ") ||
        !Register<Core::UIPopupBase>(popups, uiSettings->UIAdminToolPopupBases(), "admin tool popup id ") ||
        !Register<Core::UIViewBase>(views, uiSettings->UIViewBases(), "view id "))
        return;
    uiPopupBaseDic = std::move(popups);
    uiViewBaseStack.clear();
    uiViewBaseLst.clear();
    uiViewBaseDic = std::move(views);
    // Reached only when all three lists were registered; the returns above leave the flag as it
    // was.
    canUseEsc = PlatformHasBackKey();
}

Core::UIViewBase* UIManager::ShowView(std::string_view uiViewName, const Core::InstantiateData& instantiateData) {
    UIManager* manager = Guarded(NO_MANAGER_FOR_VIEW);
    if (!manager) return nullptr;
    // `false` lets a view that is already showing be reused: it comes to the front and gets its
    // show hook again with the new data.
    Core::UIViewBase* view =
        Obtain(*manager, manager->uiViewBaseLst, manager->uiViewBaseDic, uiViewName, false, "uiViewBase is null!");
    return view ? Present(manager->uiViewBaseStack, view, instantiateData) : nullptr;
}

// Finds hidden instances as well, and returns null without logging when there is no manager.
Core::UIViewBase* UIManager::GetView(std::string_view uiViewName) {
    return IsExists() ? FirstNamed(Instance()->uiViewBaseLst, uiViewName) : nullptr;
}

void UIManager::HideView(std::string_view uiViewName, bool isDetroy) {
    UIManager* manager = Guarded();
    if (!manager) return;
    if (Core::UIViewBase* view = FirstNamed(manager->uiViewBaseLst, uiViewName)) HideView(view, isDetroy);
}

void UIManager::HideView(Core::UIViewBase* uiViewBase, bool isDetroy) {
    UIManager* manager = Guarded();
    if (!manager || !uiViewBase) return;
    // Deactivated first, so the hide hook runs on an object that is already switched off.
    uiViewBase->gameObject().SetActive(false);
    uiViewBase->OnCustomHide();
    if (isDetroy) Erase(manager->uiViewBaseLst, *uiViewBase);
}

void UIManager::HideAllView(bool isDetroy) {
    UIManager* manager = Guarded();
    if (!manager) return;
    // The names are collected first because HideView can erase from the instance list, which would
    // break a loop running over it.
    std::vector<std::string> shown;
    for (const engine::Ref<Core::UIViewBase>& view : manager->uiViewBaseLst)
        if (view && view->gameObject().activeSelf()) shown.push_back(view->name());
    for (const std::string& name : shown) HideView(name, isDetroy);
    manager->uiViewBaseStack.clear();
}

Core::UIPopupBase* UIManager::ShowPopup(std::string_view uiPopupName, const Core::InstantiateData& instantiateData) {
    UIManager* manager = Guarded();
    if (!manager) return nullptr;
    // Message boxes stack up: a new one is made while every existing one is in use.
    const bool reuseOnlyInactive = uiPopupName == UIPopupConstanceId::UIMessageBoxPopup;
    // With one message box open, a second request makes another copy; for any other name the
    // existing instance is taken, even while it is open.
    Core::UIPopupBase* popup = Obtain(*manager, manager->uiPopupBaseLst, manager->uiPopupBaseDic, uiPopupName,
                                      reuseOnlyInactive, "popupBase is null!");
    return popup ? Present(manager->uiPopupBaseStack, popup, instantiateData) : nullptr;
}

Core::UIPopupBase* UIManager::FindPopup(std::string_view uiPopupName) {
    return IsExists() ? FirstNamed(Instance()->uiPopupBaseLst, uiPopupName) : nullptr;
}

Core::UIPopupBase* UIManager::MessageBox(const std::string& messageName, const std::string& messageContent,
                                         bool hasCloseBtn, const std::vector<Core::ButtonOption>& buttonOptions) {
    return ShowPopup(UIPopupConstanceId::UIMessageBoxPopup, {messageName, messageContent, hasCloseBtn, buttonOptions});
}

Core::UIPopupBase* UIManager::YesNoMessageBox(const std::string& messageName, const std::string& messageContent,
                                              std::function<void()> okAction) {
    return ShowPopup(UIPopupConstanceId::UIYesNoMessageBoxPopup, {messageName, messageContent, std::move(okAction)});
}

void UIManager::HideCurrentPopup(bool isDetroy) {
    UIManager* manager = Guarded();
    if (!manager) return;
    if (manager->uiPopupBaseStack.empty()) {
        LogError(EMPTY_STACK);
        return;
    }
    // Taken off the stack before Hide runs, so the hide hook sees the stack without it and can
    // show a new popup on top.
    engine::Ref<Core::UIPopupBase> top = manager->uiPopupBaseStack.back();
    manager->uiPopupBaseStack.pop_back();
    // An entry whose object is gone is used up by this call; the one below it is not hidden in its
    // place.
    if (!top) {
        LogError(DESTROYED_ENTRY);
        return;
    }
    // The last argument asks for destruction at once, without waiting for the hide effect.
    manager->Hide(*top, isDetroy, false);
}

// Takes a popup out from anywhere in the stack. With A, B, C and C on top, hiding A moves C and
// then B to `held`, removes A, and puts back B, C.
void UIManager::HidePopup(Core::UIPopupBase* uiPopupBase, bool isDetroy) {
    UIManager* manager = Guarded();
    if (!manager) return;
    Instances<Core::UIPopupBase>& stack = manager->uiPopupBaseStack;
    if (stack.empty()) {
        LogError(EMPTY_STACK);
        return;
    }
    Instances<Core::UIPopupBase> held;  // the entries above it, topmost first
    bool found = false;
    while (!stack.empty() && !found) {
        engine::Ref<Core::UIPopupBase> entry = stack.back();
        stack.pop_back();
        // Entries whose object is gone are logged and not held, so the search also clears them out
        // of the part it passes.
        if (!entry)
            LogError(DESTROYED_ENTRY);
        else if (entry.get() == uiPopupBase)
            found = true;
        else
            held.push_back(entry);
    }
    // Also the path for a null argument, which matches no entry; the name is then left empty
    // rather than read through the pointer.
    if (!found) LogError((uiPopupBase ? uiPopupBase->ToString() : std::string()) + " does not contains in stack.");
    // Back in their old order before the hide hooks run, so that a popup shown from them
    // lands on top.
    stack.insert(stack.end(), held.rbegin(), held.rend());
    // Unlike HideCurrentPopup, this lets a hide effect play to its end before the popup is
    // destroyed.
    if (found) manager->Hide(*uiPopupBase, isDetroy, true);
}

bool UIManager::IsLastPopup(Core::UIPopupBase* uiPopupBase) {
    UIManager* manager = Guarded();
    if (!manager || !uiPopupBase) return false;
    if (manager->uiPopupBaseStack.empty()) {
        LogError(EMPTY_STACK);
        return false;
    }
    return manager->uiPopupBaseStack.back().get() == uiPopupBase;
}

// Judges by the stack alone: an entry counts without a look at its object.
bool UIManager::HasActivePopup() {
    UIManager* manager = Guarded();
    return manager && !manager->uiPopupBaseStack.empty();
}

// Works from the top down. A popup shown by a hide hook on the way lands on the same stack and is
// hidden in turn.
void UIManager::HideAllPopup(bool isDetroy) {
    UIManager* manager = Guarded();
    if (!manager) return;
    // Each round takes one entry off, whatever it holds.
    while (!manager->uiPopupBaseStack.empty()) HideCurrentPopup(isDetroy);
}

// A missing controller is logged and the message dropped; the caller is not told.
void UIManager::MessageBanner(const std::string& messageContent) {
    UIManager* manager = Guarded();
    if (!manager) return;
    if (auto* banner = Controller(manager->uiMessageFloatController, "uiMessageFloatController"))
        banner->Show(messageContent, BANNER_SECONDS);
}

void UIManager::MessageWarningBanner(const std::string& messageContent) {
    UIManager* manager = Guarded();
    if (!manager) return;
    if (auto* banner = Controller(manager->uiMessageWarningFloatController, "uiMessageWarningFloatController"))
        banner->Show(messageContent, BANNER_SECONDS);
}

void UIManager::MessageTopFloat(const std::string& messageContent) {
    UIManager* manager = Guarded();
    if (!manager) return;
    // No duration is passed here, unlike for the other two banners.
    if (auto* banner = Controller(manager->uiMessageTopFloatController, "uiMessageTopFloatController"))
        banner->Show(messageContent);
}

void UIManager::ShowLoading(bool isLoading, const std::string& loadingMsg) {
    UIManager* manager = Guarded();
    if (!manager) return;
    UILoadingBaseController* loading = Controller(manager->uiLoadingController, "uiLoadingController");
    if (!loading) return;
    if (isLoading)
        loading->Show(loadingMsg);
    else
        loading->Hide();
}

void UIManager::Update() {
    if (!canUseEsc) return;
    // While the loading screen is up the back key is ignored, so nothing beneath it can be closed.
    if (uiLoadingController && uiLoadingController->gameObject().activeSelf()) return;
    if (!engine::Input::BackKeyDown()) return;
    Core::UIViewBase* top = nullptr;
    // Popups come before views: the view stack is consulted only when no popup entry is left. A
    // popup entry whose object is gone gives null, and the key press then does nothing.
    if (!uiPopupBaseStack.empty())
        top = uiPopupBaseStack.back().get();
    else if (!uiViewBaseStack.empty())
        top = uiViewBaseStack.back().get();
    if (top) top->OnCustomForceClose();
}

// Common end of both popup hides. Without an effect the popup is switched off at once; with one,
// when the effect completes. Destruction follows the effect only if `isDetroy`,
// `destroyAfterEffect` and an effect all come together; otherwise a requested destruction happens
// before this method returns.
void UIManager::Hide(Core::UIPopupBase& popup, bool isDetroy, bool destroyAfterEffect) {
    // A Ref rather than the bare reference, because the popup may be gone by the time the effect
    // completes or the hide hook returns.
    engine::Ref<Core::UIPopupBase> hidden(&popup);
    UIEffect::Effect::BaseEffect* effect = popup.BaseEffect();
    const bool effectDestroys = isDetroy && destroyAfterEffect && effect;
    engine::Tween hide;
    if (effect) {
        hide = effect->CustomHideEffect().OnComplete([hidden, effectDestroys] {
            if (!hidden) return;
            hidden->gameObject().SetActive(false);
            // The manager is looked up again here rather than captured, since it may have gone
            // while the effect was playing.
            if (effectDestroys && IsExists()) Instance()->Destroy(*hidden);
        });
    } else {
        popup.gameObject().SetActive(false);
    }
    // With an effect, the hook runs when hiding begins, not when the popup has disappeared.
    popup.OnCustomHide();
    // `hidden` is tested again because the hook may have destroyed the popup already.
    if (isDetroy && !effectDestroys && hidden) {
        hide.Kill();  // it ends with the popup, without deactivating it first
        Destroy(*hidden);
    }
}

void UIManager::Destroy(Core::UIPopupBase& popup) {
    // Unlisted before the object is destroyed, so FirstNamed cannot offer it for reuse.
    Erase(uiPopupBaseLst, popup);
    engine::Destroy(&popup.gameObject());
}

ENGINE_REGISTER_COMPONENT(UIManager)

}  // namespace Korvane::MiniPopup

/*
 * Turns key presses into the button presses a tap could make. Input calls HandleKeys, which
 * settles the back key first and then asks which layer is in front: in the throne room some keys
 * answer or continue the dialogue, and the others move a focus or press the button that has it.
 * The focus is a bare reference tested against the current layer at each use, so a popup need not
 * report that it closed. Update hides the frame once the focus lapses and shows the hint of the
 * keys.
 */
#include "game/flow/KeyboardPlay.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/scene/Objects.h"
#include "game/ads/SimulatedAdView.h"
#include "game/flow/Gameplay.h"
#include "game/kingdom/LocalizedFormat.h"
#include "game/popups/PopupWithCallbackFunction.h"
#include "game/scene/DialogManager.h"
#include "packages/mini-popup/UIManager.h"

ENGINE_REGISTER_COMPONENT(KeyboardPlay)

namespace {

using engine::Input;
using engine::Key;
using Korvane::MiniPopup::UIManager;

// Compared with the size of the horizontal scale: a callback popup at 0.005 counts as gone, one at
// 0.5, still growing or shrinking, as in front.
constexpr float SHRUNK_SCALE = 0.01f;

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// The popup the manager shows in front, if any. A callback popup the back key closed shrinks
// to nothing and stays active: it is gone for the player.
engine::GameObject* FrontPopup() {
    if (!UIManager::IsExists()) return nullptr;
    const auto& stack = UIManager::Instance()->uiPopupBaseStack;
    // Walked from the back, where the front popup stands; empty and inactive entries are passed
    // over.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (!*it || !(*it)->gameObject().activeInHierarchy()) continue;
        const bool shrunk = dynamic_cast<PopupWithCallbackFunction*>(it->get()) &&
                            std::abs((*it)->transform().localScale().x) < SHRUNK_SCALE;
        if (!shrunk) return &(*it)->gameObject();
    }
    return nullptr;
}

// Climbs from the object itself, so a layer counts as inside itself; past the root the answer is
// false.
bool Inside(const engine::GameObject& object, const engine::GameObject& layer) {
    for (const engine::GameObject* at = &object; at; at = at->parent())
        if (at == &layer) return true;
    return false;
}

// Parent before children, in tree order, which is thus the order Tab follows. An inactive object
// ends its branch, since nothing below it can be active in the hierarchy.
void CollectButtons(engine::GameObject& object, std::vector<engine::Button*>& out) {
    if (!object.activeInHierarchy()) return;
    if (auto* button = object.GetComponent<engine::Button>(); button && KeyboardPlay::Reachable(*button))
        out.push_back(button);
    for (engine::GameObject* child : object.children()) CollectButtons(*child, out);
}

// Tests reach again at the moment of the press, as a button may have been covered or disabled
// since it took the focus. A null button gives false, so callers can pass the result of a lookup
// directly.
bool Press(const engine::Ref<engine::Button>& button) {
    if (!button || !KeyboardPlay::Reachable(*button)) return false;
    button->Press();
    return true;
}

}  // namespace

void KeyboardPlay::Awake() { Instance = this; }

void KeyboardPlay::Start() {
    // The game answers the back key itself, so that a popup closes by its own close control;
    // the manager's answer would close it a second time.
    if (UIManager::IsExists()) {
        // Remembered before it is switched off, because HandleKeys obeys it: where the manager had
        // the back key disabled, Escape stays without effect here too.
        backKey_ = UIManager::Instance()->canUseEsc;
        UIManager::Instance()->canUseEsc = false;
    }
}

bool KeyboardPlay::Reachable(const engine::Button& button) {
    const engine::GameObject& object = button.gameObject();
    if (!object.activeInHierarchy() || !button.IsInteractable()) return false;
    // A rect's position is its pivot, which may lie at an edge, so the centre is asked for; an
    // object without a rect gives its position.
    const engine::Vector3 centre =
        object.rectTransform() ? object.rectTransform()->WorldCenter() : object.transform().position();
    // The handler found must be this very button: when something else takes the tap at that point,
    // the button is out of reach although active.
    return engine::EventSystem::HandlerAt(engine::Camera::WorldToScreen(centre)) == &button;
}

engine::GameObject* KeyboardPlay::Advert() const {
    if (!advertLookedFor_) {
        // Set even when the search finds nothing, so a scene without the view is not scanned
        // again.
        advertLookedFor_ = true;
        advertView_ = engine::FindObjectOfType<SimulatedAdView>();
    }
    return advertView_ && Shown(advertView_->fullScreen) ? advertView_->fullScreen.get() : nullptr;
}

engine::GameObject* KeyboardPlay::FocusLayer() const {
    if (engine::GameObject* advert = Advert()) return advert;
    if (engine::GameObject* popup = FrontPopup()) return popup;
    const Gameplay* screen = Gameplay::Instance.get();
    if (!screen) return nullptr;
    if (Shown(screen->popupSprint)) return screen->popupSprint.get();
    if (Shown(screen->canvasStart)) return screen->canvasStart.get();
    // The fallback is returned without asking whether it is shown; InThroneRoom recognises the
    // throne room by this same object.
    return screen->canvas.get();
}

bool KeyboardPlay::InThroneRoom() const {
    const Gameplay* screen = Gameplay::Instance.get();
    engine::GameObject* layer = FocusLayer();
    // The layer is tested for null first, otherwise a missing canvas would equal a missing layer
    // and pass for the throne room.
    return screen && layer && layer == screen->canvas.get();
}

std::vector<engine::Button*> KeyboardPlay::FocusableButtons() const {
    std::vector<engine::Button*> buttons;
    if (engine::GameObject* layer = FocusLayer()) CollectButtons(*layer, buttons);
    return buttons;
}

// A focus outside the front layer reads as none but is not cleared, so it counts again when the
// popup above closes, unless MoveFocus has replaced it meanwhile. Reach is not tested here; Press
// does that.
engine::Button* KeyboardPlay::focused() const {
    engine::GameObject* layer = FocusLayer();
    if (!focus_ || !layer || !Inside(focus_->gameObject(), *layer) || !focus_->gameObject().activeInHierarchy())
        return nullptr;
    return focus_.get();
}

void KeyboardPlay::MoveFocus(int step) {
    const std::vector<engine::Button*> buttons = FocusableButtons();
    if (buttons.empty()) {
        focus_.reset();
        ShowFrame();
        return;
    }
    const auto at = std::find(buttons.begin(), buttons.end(), focused());
    const int count = static_cast<int>(buttons.size());
    int index = 0;
    // The remainder of a negative number is negative in C++, hence the second one. With 4 buttons,
    // a step of -1 from index 0 gives -1, then 3, the last button; +1 from index 3 gives 0.
    // Without a current focus, a backward step starts at the last button and a forward one at the
    // first.
    if (at != buttons.end())
        index = ((static_cast<int>(at - buttons.begin()) + step) % count + count) % count;
    else if (step < 0)
        index = count - 1;
    focus_ = buttons[static_cast<std::size_t>(index)];
    ShowFrame();
}

bool KeyboardPlay::PressFocused() {
    engine::Button* button = focused();
    if (!button) return false;
    return Press(engine::Ref<engine::Button>(button));
}

void KeyboardPlay::Back() {
    if (Advert()) return;  // the advert's own screen answers the back key
    if (engine::GameObject* popup = FrontPopup()) {
        auto* view = popup->GetComponent<Korvane::MiniPopup::Core::UIViewBase>();
        // A callback popup answers the back key itself (it reports Cancel); any other popup
        // closes as its close control closes it.
        engine::GameObject* close = popup->Find(CLOSE_CONTROL);
        // The cast of a null view is null too, so a popup without a view can still close by its
        // button. If the button is missing or out of reach, the view is asked to close instead.
        if (!dynamic_cast<PopupWithCallbackFunction*>(view) && close &&
            Press(engine::Ref<engine::Button>(close->GetComponent<engine::Button>())))
            return;
        if (view) view->OnCustomForceClose();
        // Returns even if nothing could close, so the quit prompt does not come up over an open
        // popup.
        return;
    }
    // On the title or the story choice the key does nothing.
    if (InThroneRoom()) AskToQuit();
}

void KeyboardPlay::AskToQuit() {
    if (!UIManager::IsExists()) return;
    UIManager::YesNoMessageBox(LocalizedFormat::Text("UI_QuitTitle", "Quit"),
                               LocalizedFormat::Text("UI_QuitQuestion", "Leave the kingdom for now?"),
                               [] { engine::Application::Quit(0); });
}

bool KeyboardPlay::Answer(bool yes) {
    const DialogManager* dialog = DialogManager::Instance.get();
    return InThroneRoom() && dialog && Press(yes ? dialog->btnYes : dialog->btnNo);
}

bool KeyboardPlay::Continue() {
    DialogManager* dialog = DialogManager::Instance.get();
    if (!InThroneRoom() || !dialog) return false;
    // The order matters: a press that finishes the sentence is used up by it, so the player sees
    // the whole text before the next press moves on.
    return dialog->FinishTyping() || Press(dialog->btnNext);
}

void KeyboardPlay::OnEnable() {
    // The handler holds a reference it tests at each call, not a bare `this`, so a call after the
    // component is gone does nothing.
    const engine::Ref<KeyboardPlay> self(this);
    Input::SetKeyHandler([self] {
        if (self) self->HandleKeys();
    });
}

void KeyboardPlay::OnDisable() { Input::SetKeyHandler(nullptr); }

void KeyboardPlay::Update() {
    // A focus can lapse without any key, as when its popup closes, so this is checked every frame.
    if (frame_ && !focused()) frame_->SetActive(false);
    ShowHintOnce();
}

void KeyboardPlay::HandleKeys() {
    if (backKey_ && Input::GetKeyDown(Key::Escape)) Back();
    // Read after Back, so the other keys of this frame act on the layer it leaves in front.
    const bool throneRoom = InThroneRoom();
    if (Input::GetKeyDown(Key::Tab) || Input::GetKeyDown(Key::DownArrow)) MoveFocus(1);
    if (Input::GetKeyDown(Key::UpArrow)) MoveFocus(-1);
    // Left and Right are answers here and focus moves elsewhere; Tab, Up and Down move the focus
    // in both.
    if (throneRoom) {
        if (Input::GetKeyDown(Key::Y) || Input::GetKeyDown(Key::LeftArrow)) Answer(true);
        if (Input::GetKeyDown(Key::N) || Input::GetKeyDown(Key::RightArrow)) Answer(false);
    } else {
        if (Input::GetKeyDown(Key::LeftArrow)) MoveFocus(-1);
        if (Input::GetKeyDown(Key::RightArrow)) MoveFocus(1);
    }
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space)) {
        // Continue has first call on the key in the throne room; when there is nothing to finish
        // or go on to, the focused button is pressed.
        if (!(throneRoom && Continue()) && !PressFocused()) {
            // A popup of one button takes Enter at once; with more, the first press shows the focus.
            const std::vector<engine::Button*> buttons =
                throneRoom ? std::vector<engine::Button*>{} : FocusableButtons();
            // The list is left empty in the throne room, so Enter without a focus there neither
            // gives an answer nor picks one out.
            if (buttons.size() == 1)
                buttons.front()->Press();
            else if (!buttons.empty())
                MoveFocus(1);
        }
    }
}

void KeyboardPlay::ShowFrame() {
    engine::Button* button = focused();
    if (!button) {
        if (frame_) frame_->SetActive(false);
        return;
    }
    // One frame serves every button: it is made at the first focus and then moved from parent to
    // parent.
    if (!frame_) {
        frame_ = engine::GameObject::CreateUI(std::string(FOCUS_FRAME));
        auto* image = frame_->AddComponent<engine::Image>();
        image->sprite = engine::Resources::LoadSprite(FOCUS_SPRITE);
        // The frame reaches beyond the button, and as a raycast target it would catch taps in that
        // margin.
        image->raycastTarget = false;
    }
    frame_->SetParent(&button->gameObject(), false);
    frame_->SetActive(true);
    if (engine::RectTransform* rect = frame_->rectTransform()) {
        // Anchors at the parent's corners make the size delta an addition to the button's size:
        // with a margin of 28, a button of 200 by 80 gets a frame of 256 by 136.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({2 * FOCUS_MARGIN, 2 * FOCUS_MARGIN});
    }
}

void KeyboardPlay::ShowHintOnce() {
    // On the first question of a first game, once its answers wait for the king.
    const Gameplay* screen = Gameplay::Instance.get();
    if (!screen || !screen->kingdomStat || !Gameplay::questionAwaitingAnswer || !DialogManager::runAllTextDone) return;
    const KingdomStat& k = *screen->kingdomStat;
    if (k.dayCount != 0 || k.morningCount != 0 || engine::Preferences::HasKey(KEY_HINT_SHOWN)) return;
    // Recorded before the banner goes up; the check above then stops the hint in later frames and
    // later games.
    engine::Preferences::SetInt(KEY_HINT_SHOWN, 1);
    hintShown_ = HintText();
    UIManager::MessageTopFloat(hintShown_);
}

std::string KeyboardPlay::HintText() {
    return LocalizedFormat::Text("UI_KeyboardHint",
                                 "Keys: Y or Left: Yes, N or Right: No, Enter: next, Tab: move, Esc: back");
}

void KeyboardPlay::NotifyLanguageChange(const std::string&) {
    if (hintShown_.empty() || !UIManager::IsExists()) return;
    const auto& banner = UIManager::Instance()->uiMessageTopFloatController;
    auto* label = banner ? banner->GetComponentInChildren<engine::TextLabel>() : nullptr;
    // The hint still scrolling goes on in the new words; another banner is not ours to change.
    if (!label || label->text != hintShown_) return;
    // Kept in step with the label, so that a further change of language still recognises the hint.
    hintShown_ = HintText();
    label->text = hintShown_;
}

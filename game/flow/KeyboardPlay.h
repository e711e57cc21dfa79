#pragma once
// Play by keyboard. In the throne room Y or Left answers Yes, N or Right answers No, Enter or
// Space finishes the sentence being typed or goes on to the next one; in a popup, the title or
// the story choice, Tab and the arrows move a visible focus between the buttons a tap could
// reach and Enter presses the one in focus. Escape presses the close control of the popup in
// front (or gives it the back key when it has none) and, with nothing open, asks whether to
// quit; a full-screen advert answers the back key itself. A press goes through the button itself, so it does exactly
// what a tap does.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/foundation/ILanguageChangeListerner.h"

class SimulatedAdView;

class KeyboardPlay : public engine::Component, public ILanguageChangeListerner {
public:
    static constexpr std::string_view FOCUS_FRAME = "keyboardFocus";
    static constexpr std::string_view FOCUS_SPRITE = "ui_focus_frame";
    static constexpr std::string_view CLOSE_CONTROL = "btnClose";
    static constexpr std::string_view KEY_HINT_SHOWN = "keyboardHintShown";  // preferences
    static constexpr float FOCUS_MARGIN = 28;  // the frame's reach beyond the button, in pixels

    static inline engine::Ref<KeyboardPlay> Instance;

    // The layer the keys act on: a full-screen advert, else the popup in front, else the story
    // choice, else the title, else the throne room's interface; null before the scene has them.
    engine::GameObject* FocusLayer() const;
    // Whether the layer is the throne room (the answers' keys work there).
    bool InThroneRoom() const;
    // The buttons of the layer a tap could reach now, in the order of the tree.
    std::vector<engine::Button*> FocusableButtons() const;
    engine::Button* focused() const;
    // Moves the focus `step` buttons on (wrapping), or onto the first one when none has it.
    void MoveFocus(int step);
    // Presses the button in focus; false when none is.
    bool PressFocused();
    // The back key: the front popup's close control, its own back handling, or the quit prompt.
    void Back();
    // Yes or No, when a tap could press that answer now.
    bool Answer(bool yes);
    // Finishes the typing, else goes on to the next sentence.
    bool Continue();
    void AskToQuit();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The keys of the frame, in its input step.
    void HandleKeys();
    // The hint of the keys, still on screen, says it again in the new language.
    void NotifyLanguageChange(const std::string& language) override;

    // Whether a tap at the centre of `button` would reach it.
    static bool Reachable(const engine::Button& button);

private:
    // The simulated network's full-screen advert while it shows, else null.
    engine::GameObject* Advert() const;
    void ShowFrame();
    void ShowHintOnce();
    static std::string HintText();

    engine::Ref<engine::Button> focus_;
    engine::Ref<engine::GameObject> frame_;
    mutable engine::Ref<SimulatedAdView> advertView_;
    mutable bool advertLookedFor_ = false;  // looked for once: a scan of the scene each frame costs
    bool backKey_ = true;
    std::string hintShown_;  // the hint's words on the banner, as last written
};

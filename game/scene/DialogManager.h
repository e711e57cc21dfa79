#pragma once
// The speech box of the throne room: a typewriter that writes a text into a label a few
// characters at a time with the typing sound, and a sentence runner that types a question
// sentence by sentence with Next between them and then offers the answer buttons. A tap on
// the box finishes the sentence being typed.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RichText.h"
#include "game/scene/DialogShowButtonOption.h"

class DialogManager : public engine::Component, public engine::PointerHandler {
public:
    using Callback = std::function<void()>;

    static constexpr float FADE_TIME = 1.0f;
    static constexpr float BUTTON_APPEAR_GAP = 0.2f;    // between the Yes and the No button
    static constexpr float BUTTONS_SETTLE_TIME = 0.5f;  // before the answer counts

    static inline engine::Ref<DialogManager> Instance;
    // Set it to have the running typewriter show the rest of its text at once.
    static inline bool skipText = false;
    // True once the last sentence is typed and its buttons are shown; Yes and No do nothing
    // before that.
    static inline bool runAllTextDone = false;
    // The answers the question's buttons give to the game screen.
    static Callback chooseYes;
    static Callback chooseNo;

    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnNo;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::RichText> txtQuestion;
    engine::Ref<engine::RichText> txtCharacterName;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // What Yes and No call; every typewriter run replaces both.
    Callback onYes;
    Callback onNo;
    std::vector<std::string> sentences;
    int currentSentense = 0;
    DialogShowButtonOption showButtonOption = DialogShowButtonOption::All;

    // Splits `content` at "#" into sentences, each ending in punctuation, and starts typing
    // them. Returns at once.
    void RunTextSentences(std::string_view content,
                          DialogShowButtonOption showButtonOption = DialogShowButtonOption::All);
    // The text on screen said again in other words (the language changed): the sentence being
    // typed starts again in the new text; one already typed is replaced where it stands.
    void Retell(std::string_view content);
    // The typewriter with the default speed and the question's answers.
    engine::Routine IERunText(engine::Ref<engine::RichText> txt, std::optional<std::string> content);
    // `speed` characters per 0.02 s step at the normal text speed (the comfort settings scale
    // it); an absent `content` ends at once and leaves the label.
    engine::Routine IERunText(engine::Ref<engine::RichText> txt, std::optional<std::string> content, int speed,
                              Callback onYes = nullptr, Callback onNo = nullptr);

    void OnYesButtonClick();
    void OnNoButtonClick();
    void Next();
    void FadeIn();
    void FadeOut();
    void SkipText();
    void ClearText();
    // Whether a typewriter is writing now.
    bool typing() const { return typing_; }
    // Shows the rest of the sentence being typed; false when nothing is being typed.
    bool FinishTyping();
    void OnPointerClick(const engine::PointerEvent&) override { FinishTyping(); }
    ENGINE_ACTIONS(DialogManager, OnYesButtonClick, OnNoButtonClick, Next, FadeIn, FadeOut, SkipText, ClearText)

    // The sentence splitting of RunTextSentences.
    static std::vector<std::string> SplitSentences(std::string_view content);

    void Awake() override;

private:
    engine::Routine IERunSentence();
    void StartSentence();

    engine::RoutineHandle sentenceRun_;
    bool typing_ = false;
};

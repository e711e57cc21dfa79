/*
 * Types a question sentence by sentence and then offers the answers. RunTextSentences splits the
 * text and starts IERunSentence, which types one sentence through IERunText. If more follow, it
 * shows Next and ends, and a click on Next starts it again for the following one. After the last
 * sentence the answer buttons appear, and once they have settled runAllTextDone lets clicks
 * through to onYes and onNo. That flag and skipText are static, so all boxes share them.
 */
#include "game/scene/DialogManager.h"

#include <algorithm>

#include "engine/core/EngineContext.h"
#include "engine/core/Utf8.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "game/foundation/ComfortSettings.h"
#include "game/flow/Gameplay.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/GameSystem.h"
#include "game/scene/AudioSystem.h"

ENGINE_REGISTER_COMPONENT(DialogManager)
// Per game: a fresh engine starts without them.
ENGINE_CONTEXT_STATE(DialogManager::skipText);
ENGINE_CONTEXT_STATE(DialogManager::runAllTextDone);

// Gameplay is looked up at the click, not here, so the callback can be set up before any game
// screen exists.
DialogManager::Callback DialogManager::chooseYes = [] {
    if (Gameplay::Instance) Gameplay::Instance->Choose(0);
};
DialogManager::Callback DialogManager::chooseNo = [] {
    if (Gameplay::Instance) Gameplay::Instance->Choose(1);
};

namespace {

// Texts are typed by character, never inside one: a UTF-8 sequence counts once.
using engine::Utf8;
std::size_t CharacterCount(std::string_view text) { return Utf8::CharacterCount(text); }

// Bytes taken by the first `count` characters of `text`.
std::size_t PrefixBytes(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    // Finds the byte where character number `count`, counted from 0, begins. In "Dân" the â takes
    // two bytes, so a count of 2 gives 3. A count at or past the end gives the whole text.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Utf8::StartsCharacter(text[i]) && seen++ == count) return i;
    return text.size();
}

void SetTypingSound(bool play) {
    if (AudioSystem* audio = AudioSystem::Instance.get()) audio->SetPlayingTypingSound(play);
}

void Show(const engine::Ref<engine::Button>& button, bool visible) {
    if (button) button->gameObject().SetActive(visible);
}

// With reduced motion the button is simply there.
void ShowPoppingIn(const engine::Ref<engine::Button>& button) {
    if (!button) return;
    button->gameObject().SetActive(true);
    if (!ComfortSettings::reducedMotion()) {
        GameSystem::DoEffectAppear(button->gameObject(), 0, 1);
        return;
    }
    // A tween left running on the button could overwrite the scale set next.
    engine::Tweens::Kill(button->transform());
    button->transform().SetLocalScale({1, 1, 1});
}

// A comma counts as an ending too. Only the last byte is compared, so a text that ends in a
// multi-byte character gets a full stop.
bool EndsSentence(std::string_view sentence) {
    return !sentence.empty() && std::string_view(".?!,").find(sentence.back()) != std::string_view::npos;
}

}  // namespace

void DialogManager::Awake() {
    Instance = this;
    engine::GameObject& box = gameObject();
    btnYes = Utils::GetChildComponent<engine::Button>(box, "btnYes");
    btnNo = Utils::GetChildComponent<engine::Button>(box, "btnNo");
    btnNext = Utils::GetChildComponent<engine::Button>(box, "btnNext");
    txtQuestion = Utils::GetChildComponent<engine::RichText>(box, "txtQuestion");
    txtCharacterName = Utils::GetChildComponent<engine::RichText>(box, "txtCharacterName");
    canvasGroup = GetComponent<engine::CanvasGroup>();
    // The listeners hold this reference and test it, so a click after the box is gone does
    // nothing.
    engine::Ref<DialogManager> self(this);
    if (btnYes)
        btnYes->onClick.AddListener([self] {
            if (self) self->OnYesButtonClick();
        });
    if (btnNo)
        btnNo->onClick.AddListener([self] {
            if (self) self->OnNoButtonClick();
        });
    if (btnNext)
        btnNext->onClick.AddListener([self] {
            if (self) self->Next();
        });
}

std::vector<std::string> DialogManager::SplitSentences(std::string_view content) {
    std::vector<std::string> result;
    std::size_t start = 0;
    // Without a further separator `end` is the size and `start` becomes one more, which ends the
    // loop. "A##B?" gives "A." and "B?", as the empty piece between is dropped.
    while (start <= content.size()) {
        std::size_t end = content.find(Constants::DIALOG_SEPARATOR, start);
        if (end == std::string_view::npos) end = content.size();
        const std::string_view piece = content.substr(start, end - start);
        // Emptiness is judged before trimming: a piece of blanks becomes ".".
        if (!piece.empty()) {
            std::string sentence(Utils::Trim(piece));
            if (!EndsSentence(sentence)) sentence += '.';
            result.push_back(std::move(sentence));
        }
        start = end + 1;
    }
    return result;
}

void DialogManager::RunTextSentences(std::string_view content, DialogShowButtonOption option) {
    currentSentense = 0;
    // Closes the answers at once, so a click while the new question is typed has no effect.
    runAllTextDone = false;
    showButtonOption = option;
    sentences = SplitSentences(content);
    StartSentence();
}

void DialogManager::StartSentence() { sentenceRun_ = StartCoroutine(IERunSentence()); }

void DialogManager::Retell(std::string_view content) {
    std::vector<std::string> retold = SplitSentences(content);
    if (retold.empty()) return;
    sentences = std::move(retold);
    // The new text may have fewer sentences: at index 3 with only two of them, the run goes on at
    // index 1.
    currentSentense = std::clamp(currentSentense, 0, static_cast<int>(sentences.size()) - 1);
    // The run lasts until its buttons have settled, so a change during that time types the
    // sentence again as well.
    if (sentenceRun_.IsRunning()) {
        StopCoroutine(sentenceRun_);
        StartSentence();
    } else if (txtQuestion) {
        txtQuestion->text = sentences[static_cast<std::size_t>(currentSentense)];
    }
}

engine::Routine DialogManager::IERunText(engine::Ref<engine::RichText> txt, std::optional<std::string> content) {
    return IERunText(std::move(txt), std::move(content), Constants::DEFAULT_DIALOG_SPEED, chooseYes, chooseNo);
}

engine::Routine DialogManager::IERunText(engine::Ref<engine::RichText> txt, std::optional<std::string> content,
                                         int speed, Callback yes, Callback no) {
    // Set before the early return, so a run without content or label replaces the answers too.
    onYes = std::move(yes);
    onNo = std::move(no);
    if (!content || !txt) co_return;
    const int perStep = ComfortSettings::TypingStep(speed);  // never 0 for a typed text: it would never end
    const std::size_t step = static_cast<std::size_t>(std::max(perStep, 1));
    const std::size_t length = CharacterCount(*content);
    SetTypingSound(true);
    txt->text.clear();
    std::string_view left = *content;
    // A step of 0 makes the first pass write the whole text. Any other step clears a skip left
    // over from an earlier run.
    skipText = perStep == 0;
    // Cleared however the run ends, a stopped routine included; the box may be gone by then.
    struct Typing {
        engine::Ref<DialogManager> box;
        ~Typing() {
            if (box) box->typing_ = false;
        }
    } typing{engine::Ref<DialogManager>(this)};
    typing_ = true;
    // A label rewritten meanwhile (the language changed) is left as it is.
    std::string typed;
    // Both texts are empty on the first pass. The label is tested again after each wait, as it may
    // have gone meanwhile.
    while (txt && txt->text == typed && CharacterCount(txt->text) < length) {
        if (skipText) {
            txt->text = *content;
            break;
        }
        // The rest goes in without a last wait: five characters at a step of 2 appear as 2, 2 and
        // 1.
        if (CharacterCount(left) < step) {
            txt->text += left;
            break;
        }
        const std::size_t bytes = PrefixBytes(left, step);
        txt->text += left.substr(0, bytes);
        typed = txt->text;
        left.remove_prefix(bytes);
        co_await Utils::WAIT_0_DOT_02_SECOND;
    }
    SetTypingSound(false);
}

bool DialogManager::FinishTyping() {
    if (!typing_) return false;
    // This only raises the flag. The typewriter sees it when it next wakes, so the text is not yet
    // complete on return.
    skipText = true;
    return true;
}

engine::Routine DialogManager::IERunSentence() {
    // A text of no sentences (empty, or separators only) goes straight to its buttons; waiting
    // for a sentence that never comes would hold the turn for ever.
    const bool noSentences = sentences.empty() && currentSentense == 0;
    // Next does not check the range itself. An index past the end stops here, before any button is
    // hidden.
    if (!noSentences && (currentSentense < 0 || currentSentense >= static_cast<int>(sentences.size()))) co_return;
    Show(btnNext, false);
    Show(btnYes, false);
    Show(btnNo, false);
    // A named local: GCC destroys a conditional's temporary twice inside a co_await.
    std::string sentence;
    if (!noSentences) sentence = sentences[static_cast<std::size_t>(currentSentense)];
    co_await IERunText(txtQuestion, std::move(sentence));
    // The cast to int matters for a text of no sentences: the right side is then -1, where an
    // unsigned size would wrap round and bring up Next.
    if (currentSentense < static_cast<int>(sentences.size()) - 1) {
        Show(btnYes, false);
        Show(btnNo, false);
        ShowPoppingIn(btnNext);
        co_return;  // Next goes on
    }
    switch (showButtonOption) {
        case DialogShowButtonOption::YesOnly:
            Show(btnNext, false);
            ShowPoppingIn(btnYes);
            break;
        case DialogShowButtonOption::All:
            Show(btnNext, false);
            ShowPoppingIn(btnYes);
            co_await engine::WaitForSeconds(ComfortSettings::Motion(BUTTON_APPEAR_GAP));
            ShowPoppingIn(btnNo);
            break;
        // Other options offer no answer button, yet the run still goes on to set the flag below.
        default: break;
    }
    // The buttons can already be seen but do not answer yet, so a tap meant to finish the text is
    // not taken as a choice.
    co_await engine::WaitForSeconds(ComfortSettings::Motion(BUTTONS_SETTLE_TIME));
    runAllTextDone = true;
}

void DialogManager::OnYesButtonClick() {
    if (runAllTextDone && onYes) onYes();
}

void DialogManager::OnNoButtonClick() {
    if (runAllTextDone && onNo) onNo();
}

void DialogManager::Next() {
    ++currentSentense;
    StartSentence();
}

void DialogManager::FadeIn() {
    if (!canvasGroup) return;
    // Each fade starts from its full opposite value, even if an earlier one was cut short.
    canvasGroup->alpha = 0;
    engine::Tweens::Fade(*canvasGroup, 1, ComfortSettings::Motion(FADE_TIME));
}

void DialogManager::FadeOut() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 1;
    engine::Tweens::Fade(*canvasGroup, 0, ComfortSettings::Motion(FADE_TIME));
}

void DialogManager::SkipText() { skipText = true; }

// Empties only the display; the sentences, their index and the callbacks stay. A typewriter at
// work finds its label changed and stops writing.
void DialogManager::ClearText() {
    if (txtQuestion) txtQuestion->text.clear();
    if (txtCharacterName) txtCharacterName->text.clear();
    Show(btnYes, false);
    Show(btnNo, false);
    Show(btnNext, false);
}

/*
 * Runs the ending as one coroutine: the popup fades in, the message is typed, the title fades in,
 * and only then does the replay button appear. Message and title are kept as LocalizedText
 * members, so both the coroutine and a language change can ask for the text in the language of
 * that moment. Apart from the typing, the button comes after 1 + 1 + 2 = 4 seconds.
 */
#include "game/popups/PopupGameOver.h"

#include "engine/routines/Waits.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "game/flow/Gameplay.h"
#include "game/foundation/Utils.h"
#include "game/scene/DialogManager.h"

ENGINE_REGISTER_COMPONENT(PopupGameOver)

void PopupGameOver::OnCustomAwake() {
    canvasGroup = Utils::GetOrCreateComponent<engine::CanvasGroup>(gameObject());
    btnReplay = Utils::GetChildComponent<engine::Button>(gameObject(), "btnReplay");
}

engine::Routine PopupGameOver::ShowGameOver(LocalizedText message, LocalizedText title) {
    // The popup can be destroyed during a wait, so this reference is tested after the waits,
    // before members are touched again.
    const engine::Ref<PopupGameOver> self(this);
    message_ = std::move(message);
    title_ = std::move(title);
    if (txtGameOverTitle) {
        txtGameOverTitle->text = title_();
        // Transparent but already active, so the later fade only has to raise the alpha.
        txtGameOverTitle->color = txtGameOverTitle->color.WithAlpha(0);
    }
    gameObject().SetActive(true);
    if (txtContent) txtContent->text.clear();
    if (btnReplay) btnReplay->gameObject().SetActive(false);
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        engine::Tweens::Fade(*canvasGroup, 1, FADE_IN_TIME);
    }
    co_await engine::WaitForSeconds(FADE_IN_TIME);
    if (!self) co_return;
    if (DialogManager* dialog = DialogManager::Instance.get()) {
        // No answers: a Yes pressed meanwhile does nothing.
        // Read now: the language may have changed while the popup faded in.
        co_await dialog->IERunText(txtContent, message_(), TYPING_SPEED, nullptr, nullptr);
    } else if (txtContent) {
        // Without a dialog manager the message appears whole, and the sequence goes on with the
        // same pauses.
        txtContent->text = message_();
    }
    co_await engine::WaitForSeconds(PAUSE_AFTER_MESSAGE);
    if (!self) co_return;
    if (txtGameOverTitle) engine::Tweens::Fade(*txtGameOverTitle, 1, TITLE_FADE_TIME);
    co_await engine::WaitForSeconds(TITLE_FADE_TIME);
    if (self && btnReplay) btnReplay->gameObject().SetActive(true);
}

void PopupGameOver::NotifyLanguageChange(const std::string&) {
    if (txtGameOverTitle) txtGameOverTitle->text = title_();
    // Empty until the typing begins, which reads the message then.
    if (txtContent && !txtContent->text.empty()) txtContent->text = message_();
}

void PopupGameOver::Replay() {
    if (Gameplay* gameplay = Gameplay::Instance.get()) gameplay->Replay();
}

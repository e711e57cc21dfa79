#pragma once
// The end of a game: a title, the message typed out letter by letter, and the replay button,
// shown only once the title has come in. Nothing else closes it.
#include <string>

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "game/foundation/ILanguageChangeListerner.h"
#include "game/localization/LocalizedText.h"
#include "game/popups/PopupWithCallbackFunction.h"

class PopupGameOver : public PopupWithCallbackFunction, public ILanguageChangeListerner {
public:
    static constexpr float FADE_IN_TIME = 1.0f;
    static constexpr float PAUSE_AFTER_MESSAGE = 1.0f;
    static constexpr float TITLE_FADE_TIME = 2.0f;
    static constexpr int TYPING_SPEED = 1;  // characters per step

    engine::Ref<engine::RichText> txtGameOverTitle;
    engine::Ref<engine::RichText> txtContent;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> btnReplay;
    ENGINE_DERIVED_FIELDS(PopupGameOver, PopupWithCallbackFunction, txtGameOverTitle, txtContent)

    // The caller runs it to its end.
    engine::Routine ShowGameOver(LocalizedText message, LocalizedText title);
    // Title and message in the new language; a message being typed shows whole.
    void NotifyLanguageChange(const std::string& language) override;
    // The replay button.
    void Replay();
    // A dead end: the back key does not lead out of it.
    void OnCustomForceClose() override {}
    ENGINE_DERIVED_ACTIONS(PopupGameOver, PopupWithCallbackFunction, Replay)

    void OnCustomAwake() override;

private:
    LocalizedText message_, title_;
};

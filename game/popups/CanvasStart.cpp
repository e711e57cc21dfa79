/*
 * Takes the title layer from its buttons to the start of play. Awake finds the buttons, makes the
 * game's canvas group transparent and binds the clicks. Continue and StartNew raise the same flag
 * and share one fade, and once that flag is up no button does anything more. When the layer's own
 * fade completes, Gameplay is asked to start.
 */
#include "game/popups/CanvasStart.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/Gameplay.h"
#include "game/foundation/Utils.h"
#include "game/popups/GamePopupIds.h"
#include "packages/mini-popup/UIManager.h"

ENGINE_REGISTER_COMPONENT(CanvasStart)

namespace {

engine::CanvasGroup* GroupOf(const engine::Ref<engine::GameObject>& object) {
    return object ? Utils::GetOrCreateComponent<engine::CanvasGroup>(*object) : nullptr;
}

}  // namespace

void CanvasStart::Awake() {
    btnContinue = Utils::GetChildComponent<engine::Button>(gameObject(), "btnContinue");
    btnStartNew = Utils::GetChildComponent<engine::Button>(gameObject(), "btnStartNew");
    btnBook = Utils::GetChildComponent<engine::Button>(gameObject(), "btnBook");
    // The starting point for FadeAway, which brings this group back to 1.
    if (engine::CanvasGroup* game = GroupOf(canvasGameplay)) game->alpha = 0;
    // The listeners hold a Ref and test it before use, rather than trusting a bare `this`.
    const engine::Ref<CanvasStart> self(this);
    if (btnContinue)
        btnContinue->onClick.AddListener([self] {
            if (self) self->Continue();
        });
    if (btnStartNew)
        btnStartNew->onClick.AddListener([self] {
            if (self) self->StartNew();
        });
    if (btnBook)
        btnBook->onClick.AddListener([self] {
            if (self) self->ShowBook();
        });
}

void CanvasStart::Continue() {
    if (buttonClick) return;
    buttonClick = true;
    FadeAway();
}

void CanvasStart::StartNew() {
    if (buttonClick) return;
    buttonClick = true;
    // The reset has to come before the fade, because the fade's completion starts play on whatever
    // data is there.
    if (Gameplay* gameplay = Gameplay::Instance.get()) gameplay->ResetData();
    FadeAway();
}

void CanvasStart::ShowBook() {
    if (buttonClick) return;  // the title is already on its way out
    Korvane::MiniPopup::UIManager::ShowPopup(GamePopupIds::popupBook);
}

void CanvasStart::FadeAway() {
    // All the fades last FADE_TIME, so the game appears while the title and its scenery vanish.
    if (engine::CanvasGroup* game = GroupOf(canvasGameplay)) engine::Tweens::Fade(*game, 1, FADE_TIME);
    for (const engine::Ref<engine::SpriteRenderer>& sprite : sprites)
        if (sprite) engine::Tweens::Fade(*sprite, 0, FADE_TIME);
    engine::CanvasGroup& own = *Utils::GetOrCreateComponent<engine::CanvasGroup>(gameObject());
    // A completion, not a routine: the layer's own deactivation must not cut the start of play.
    engine::Tweens::Fade(own, 0, FADE_TIME).OnComplete([title = engine::Ref<engine::GameObject>(gameObject())] {
        if (title) title->SetActive(false);
        if (Gameplay* gameplay = Gameplay::Instance.get()) gameplay->CheckStartGame();
    });
}

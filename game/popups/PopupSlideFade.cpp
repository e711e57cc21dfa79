/*
 * Moves a popup vertically while fading it, and deactivates it once a hide has finished. Show and
 * Hide both go through Fade first, which stops the tweens of an earlier call.
 */
#include "game/popups/PopupSlideFade.h"

#include "engine/scene/Ref.h"
#include "engine/tweens/Tweens.h"

namespace {

// A hide still running would otherwise deactivate a popup that was shown again meanwhile.
void Fade(engine::GameObject& popup, engine::CanvasGroup* group, float from, float to) {
    // Stopped even without a canvas group, since the movement runs on the transform regardless.
    engine::Tweens::Kill(popup.transform());
    if (!group) return;
    engine::Tweens::Kill(*group);
    group->alpha = from;
    engine::Tweens::Fade(*group, to, PopupSlideFade::MOVE_TIME);
}

}  // namespace

void PopupSlideFade::Show(engine::GameObject& popup, engine::CanvasGroup* group, float startHeight, float endHeight) {
    Fade(popup, group, 0, 1);
    // Set at once, so the slide starts from startHeight wherever an interrupted one had stopped.
    popup.transform().SetPosition({0, startHeight, 0});
    engine::Tweens::MoveY(popup.transform(), endHeight, MOVE_TIME);
}

void PopupSlideFade::Hide(engine::GameObject& popup, engine::CanvasGroup* group, float height) {
    Fade(popup, group, 1, 0);
    engine::Tweens::MoveY(popup.transform(), height, MOVE_TIME).OnComplete([object = engine::Ref<engine::GameObject>(popup)] {
        if (object) object->SetActive(false);
    });
}

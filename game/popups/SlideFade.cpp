/*
 * Runs a popup's slide and fade as two tweens and keeps both handles, so that the next show or
 * hide can kill whatever is still running. The fade starts from a fixed alpha each time, so a hide
 * that interrupts a show jumps to full alpha first, while its slide goes on from the height
 * reached.
 */
#include "game/popups/SlideFade.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/ComfortSettings.h"

void SlideFade::Stop() {
    move_.Kill();
    fade_.Kill();
}

void SlideFade::Fade(engine::CanvasGroup* canvasGroup, float from, float to) {
    // Without a group the popup only slides.
    if (!canvasGroup) return;
    canvasGroup->alpha = from;
    // Takes its time from the same expression as the slide, so the two legs stay equally long.
    fade_ = engine::Tweens::Fade(*canvasGroup, to, ComfortSettings::Motion(MOVE_TIME));
}

void SlideFade::Show(engine::GameObject& popup, engine::CanvasGroup* canvasGroup, float startHeight, float endHeight) {
    Stop();
    // Undoes what the last Hide set; without it a popup shown again would not answer.
    if (canvasGroup) canvasGroup->interactable = true;
    Fade(canvasGroup, 0, 1);
    engine::Transform& t = popup.transform();
    // Also puts x and z at 0, so a popup placed at x 3 is shown at x 0.
    t.SetPosition({0, startHeight, 0});
    move_ = engine::Tweens::MoveY(t, endHeight, ComfortSettings::Motion(MOVE_TIME));
}

engine::Tween SlideFade::Hide(engine::GameObject& popup, engine::CanvasGroup* canvasGroup, float hideHeight) {
    Stop();
    // Its controls answer once: a second tap while it leaves would settle twice.
    if (canvasGroup) canvasGroup->interactable = false;
    Fade(canvasGroup, 1, 0);
    move_ = engine::Tweens::MoveY(popup.transform(), hideHeight, ComfortSettings::Motion(MOVE_TIME))
                .OnComplete([object = engine::Ref<engine::GameObject>(popup)] {
                    if (object) object->SetActive(false);
                });
    return move_;
}

#pragma once
// How most game popups come and go: over one second their canvas group fades while their
// object moves to a height in the world. A new show or hide takes over from one still running.
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

struct PopupSlideFade {
    static constexpr float MOVE_TIME = 1.0f;

    // Fades in from nothing while moving up or down from `startHeight` to `endHeight`.
    static void Show(engine::GameObject& popup, engine::CanvasGroup* group, float startHeight, float endHeight);
    // Fades out while moving to `height`; the popup is deactivated when the move ends.
    static void Hide(engine::GameObject& popup, engine::CanvasGroup* group, float height);
};

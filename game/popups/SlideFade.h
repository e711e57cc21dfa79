#pragma once
// How most game popups come and go: fading in while sliding to their height, fading out while
// sliding away, then deactivated. Heights are world heights; every leg lasts MOVE_TIME. Each
// popup keeps one, so a show stops the popup's own hide (and the deactivation it would bring)
// without touching its other effects. While it leaves, its controls no longer answer.
#include "engine/tweens/Tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class SlideFade {
public:
    static constexpr float MOVE_TIME = 1.0f;

    // From nothing at `startHeight`.
    void Show(engine::GameObject& popup, engine::CanvasGroup* canvasGroup, float startHeight, float endHeight);
    // To nothing at `hideHeight`; the popup is deactivated when the slide ends.
    engine::Tween Hide(engine::GameObject& popup, engine::CanvasGroup* canvasGroup, float hideHeight);

private:
    void Stop();
    void Fade(engine::CanvasGroup* canvasGroup, float from, float to);

    engine::Tween move_;
    engine::Tween fade_;
};

#pragma once
// The tween service: every running tween, ticked once per frame after the routines. Tweens made
// in a frame advance in that frame's tween step (so a 1 s tween made now ends in the frame in
// which a 1 s wait made now ends, one step earlier); tweens made during the tween step (in a
// completion callback, say) start with the next frame. A zero duration jumps to the end at the
// first tick. Start values are taken when the tween starts, after its delay.
#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tweens/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class SpriteRenderer;
class Transform;

class Tweens {
public:
    // Moves in world space.
    static Tween Move(Transform& target, Vector3 to, float duration);
    static Tween MoveX(Transform& target, float to, float duration);
    static Tween MoveY(Transform& target, float to, float duration);
    static Tween MoveZ(Transform& target, float to, float duration);
    // Moves in the parent's space.
    static Tween LocalMove(Transform& target, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& target, float to, float duration);
    static Tween LocalMoveY(Transform& target, float to, float duration);
    // Rotates about the view axis to an angle in degrees (world, or relative to the parent).
    static Tween Rotate(Transform& target, float toDegrees, float duration);
    static Tween LocalRotate(Transform& target, float toDegrees, float duration);
    static Tween Scale(Transform& target, Vector3 to, float duration);
    static Tween Scale(Transform& target, float to, float duration);
    static Tween ScaleX(Transform& target, float to, float duration);
    static Tween ScaleY(Transform& target, float to, float duration);
    // Alpha of a canvas group, a sprite, or an interface graphic (image or label).
    static Tween Fade(CanvasGroup& target, float to, float duration);
    static Tween Fade(SpriteRenderer& target, float to, float duration);
    static Tween Fade(Graphic& target, float to, float duration);
    // Whole colour, alpha included.
    static Tween Tint(SpriteRenderer& target, Color to, float duration);
    static Tween Tint(Graphic& target, Color to, float duration);
    static Tween AnchorPos(RectTransform& target, Vector2 to, float duration);
    static Tween AnchorPosX(RectTransform& target, float to, float duration);
    static Tween AnchorPosY(RectTransform& target, float to, float duration);
    // A value carried to a callback on every update; the int form rounds to the nearest.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween ValueInt(int from, int to, float duration, std::function<void(int)> onValue);
    // Calls `callback` after `delay` seconds (a tween of that length; Kill(true) calls it now).
    static Tween DelayedCall(float delay, std::function<void()> callback);

    // By target (the object given to a factory or SetTarget). Return how many tweens it hit.
    static int Kill(const Object& target, bool complete = false);
    static int Complete(const Object& target) { return Kill(target, true); }
    static int Pause(const Object& target);
    static int Play(const Object& target);
    static bool IsTweening(const Object& target);
    static int KillAll(bool complete = false);
    static int CompleteAll() { return KillAll(true); }
    // Tweens not yet ended.
    static int ActiveCount();

    // Engine use: one frame's tween step.
    static void Tick(float deltaTime);

private:
    friend class Tween;
    static void KillRecord(TweenRecord* record, bool complete);
    static Tween Add(std::shared_ptr<TweenRecord> record);
};

}  // namespace engine

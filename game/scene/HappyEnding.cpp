/*
 * Runs the whole showing as one coroutine started at each enabling, which ends by deactivating the
 * object, so the next activation plays it afresh from the start position.
 */
#include "game/scene/HappyEnding.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "game/foundation/ComfortSettings.h"

ENGINE_REGISTER_COMPONENT(HappyEnding)

void HappyEnding::OnEnable() { StartCoroutine(IEPlay()); }

engine::Routine HappyEnding::IEPlay() {
    txt = GetComponentInChildren<engine::RichText>();
    engine::Transform& t = transform();
    t.SetPosition({0, START_Y, 0});
    // With reduced motion it fades in and out in its place; it is held as long.
    const bool still = ComfortSettings::reducedMotion();
    const float moveTime = ComfortSettings::Motion(MOVE_TIME);
    if (still)
        t.SetPosition({0, SHOWN_Y, 0});
    else
        engine::Tweens::MoveY(t, SHOWN_Y, moveTime);
    if (txt) engine::Tweens::Fade(*txt, 1, moveTime);
    // Counted from the start of the rise: with a two-second move the caption stands still for 5 -
    // 2 = 3 seconds.
    co_await engine::WaitForSeconds(SHOWN_TIME);
    if (txt) engine::Tweens::Fade(*txt, 0, moveTime);
    if (!still) engine::Tweens::MoveY(t, END_Y, moveTime);
    // The tweens do not hold up the routine, so it waits out their length before hiding the
    // object.
    co_await engine::WaitForSeconds(moveTime);
    gameObject().SetActive(false);
}

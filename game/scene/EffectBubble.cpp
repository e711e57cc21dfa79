/*
 * Makes one endless back-and-forth tween at the first enabling. Later enablings only resume it,
 * and disabling pauses it, so the breathing goes on from the scale where it stopped and no second
 * tween competes for the object.
 */
#include "game/scene/EffectBubble.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/tweens/Tweens.h"

ENGINE_REGISTER_COMPONENT(EffectBubble)

void EffectBubble::OnEnable() {
    if (descr) {
        descr.Play();
        return;
    }
    engine::Ref<engine::Transform> target(transform());
    descr = engine::Tweens::Value(SMALLEST, LARGEST, BREATH_TIME,
                                  [target](float v) {
                                      if (target) target->SetLocalScale({v, v, 0});
                                  })
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetTarget(transform());
}

void EffectBubble::OnDisable() { descr.Pause(); }

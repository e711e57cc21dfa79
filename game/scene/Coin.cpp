#include "game/scene/Coin.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "game/foundation/ComfortSettings.h"

ENGINE_REGISTER_COMPONENT(Coin)

namespace {

// Time for a drop or a rise of `height`, at the same pace whatever the height.
float TimeFor(float height) { return height * Coin::MAX_FALL_TIME / Coin::MAX_HEIGHT; }

}  // namespace

void Coin::Fall() {
    StopCoroutine(falling_);
    falling_ = StartCoroutine(IEFall());
}

engine::Routine Coin::IEFall() {
    engine::Transform& t = transform();
    engine::Tweens::Kill(t);  // what an earlier drop left running
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
    t.SetRotation(engine::Random::Range(-MAX_TILT, MAX_TILT));  // drawn with reduced motion too: a seed replays alike
    if (ComfortSettings::reducedMotion()) co_return;            // placed where it lands
    const float ground = t.position().y;
    t.SetPosition({t.position().x, ground + MAX_HEIGHT, t.position().z});
    float height = MAX_HEIGHT;
    for (int bounce = 0;; ++bounce) {
        co_await engine::Tweens::MoveY(t, ground, TimeFor(height)).SetEase(engine::Ease::InCubic).WaitForCompletion();
        if (bounce >= BOUNCES) break;
        height *= BOUNCE_RATIO;
        co_await engine::Tweens::MoveY(t, ground + height, TimeFor(height))
            .SetEase(engine::Ease::OutCubic)
            .WaitForCompletion();
    }
}

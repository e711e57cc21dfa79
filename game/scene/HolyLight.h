#pragma once
// The rays around the old angel: two sprites (the first two children) turning against each
// other, faded in as he walks in and out as he leaves.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class HolyLight : public engine::Component {
public:
    static constexpr float FADE_TIME = 5.0f;
    static constexpr float TARGET_COLOR = 0.5f;  // the alpha when shown
    static constexpr float TURN_SPEED = 20.0f;   // degrees per second

    engine::Ref<engine::SpriteRenderer> renderer1;
    engine::Ref<engine::SpriteRenderer> renderer2;

    void FadeIn();
    void FadeOutAndSetActiveFalse();
    void Hide();
    ENGINE_ACTIONS(HolyLight, FadeIn, FadeOutAndSetActiveFalse, Hide)

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void FindRenderers();
    void SetColors(engine::Color color);
    void FadeTo(float alpha);
};

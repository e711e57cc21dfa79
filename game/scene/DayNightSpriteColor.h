#pragma once
// Tints one sprite (a part of the castle) between white by day and night blue by night.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class DayNightSpriteColor : public engine::Component {
public:
    static constexpr float FADE_TIME = 2.0f;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void ChangeToDay();
    void ChangeToNight();

    void Start() override;

private:
    void TintTo(engine::Color color);
};

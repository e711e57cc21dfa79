#pragma once
// Tints one sprite (a part of the castle) between white by day and night blue by night. Figures
// and gold take a dimmer, less blue night (their `nightColor`), which keeps faces from turning
// green.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/kingdom/Constants.h"

class DayNightSpriteColor : public engine::Component {
public:
    static constexpr float FADE_TIME = 2.0f;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color nightColor = Constants::COLOR_NIGHT;
    ENGINE_FIELDS(DayNightSpriteColor, nightColor)

    void ChangeToDay();
    void ChangeToNight();

    void Start() override;

private:
    void TintTo(engine::Color color);
};

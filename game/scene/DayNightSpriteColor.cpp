#include "game/scene/DayNightSpriteColor.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "game/kingdom/Constants.h"

ENGINE_REGISTER_COMPONENT(DayNightSpriteColor)

void DayNightSpriteColor::Start() { spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

void DayNightSpriteColor::ChangeToDay() { TintTo(engine::Color::White()); }

void DayNightSpriteColor::ChangeToNight() { TintTo(Constants::COLOR_NIGHT); }

void DayNightSpriteColor::TintTo(engine::Color color) {
    // The game screen may switch the light in its own Start, before this one has started.
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) engine::Tweens::Tint(*spriteRenderer, color, FADE_TIME);
}

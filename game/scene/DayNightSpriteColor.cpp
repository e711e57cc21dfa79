#include "game/scene/DayNightSpriteColor.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "game/foundation/ComfortSettings.h"
#include "game/kingdom/Constants.h"

ENGINE_REGISTER_COMPONENT(DayNightSpriteColor)

void DayNightSpriteColor::Start() { spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

void DayNightSpriteColor::ChangeToDay() { TintTo(engine::Color::White()); }

void DayNightSpriteColor::ChangeToNight() { TintTo(nightColor); }

void DayNightSpriteColor::TintTo(engine::Color color) {
    // The game screen may switch the light in its own Start, before this one has started.
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) engine::Tweens::Tint(*spriteRenderer, color, ComfortSettings::Motion(FADE_TIME));
}

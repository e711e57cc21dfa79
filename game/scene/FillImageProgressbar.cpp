/*
 * Steps the fill by speed times frame length, so the pace is the same at any frame rate: by
 * default 0 to 1 takes five seconds, 1 to 0 one.
 */
#include "game/scene/FillImageProgressbar.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/scene/GlideToward.h"

ENGINE_REGISTER_COMPONENT(FillImageProgressbar)

void FillImageProgressbar::Start() {
    if (!img) img = GetComponent<engine::Image>();
}

void FillImageProgressbar::Update() {
    if (!img) return;
    const float rise = FILL_SPEED * engine::Time::deltaTime();
    img->fillAmount = GlideToward(img->fillAmount, fillTarget, rise, SHRINK_FACTOR * rise);
}

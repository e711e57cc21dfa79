/*
 * Finds the slider at start, then each frame steps its value toward fillTarget at a pace
 * independent of the frame rate.
 */
#include "game/scene/FillSliderProgressbar.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/scene/GlideToward.h"

ENGINE_REGISTER_COMPONENT(FillSliderProgressbar)

void FillSliderProgressbar::Start() {
    if (!slider) slider = GetComponent<engine::Slider>();
}

void FillSliderProgressbar::Update() {
    if (!slider) return;
    const float rise = FILL_SPEED * engine::Time::deltaTime();
    const float next = GlideToward(slider->value, fillTarget, rise, SHRINK_FACTOR * rise);
    // GlideToward returns a value at its target unchanged, so a resting bar makes no SetValue
    // calls.
    if (next != slider->value) slider->SetValue(next);
}

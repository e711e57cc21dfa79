/*
 * Pairs a day sprite with a night copy and cross-fades their alphas. CreateNightVersion finds both
 * renderers and comes before the changes of light, since a fade skips a renderer that is not set.
 * It can be called again: the copy is kept, while the drawing order and the night look are set
 * anew.
 */
#include "game/scene/DayNightObject.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/tweens/Tweens.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/GameSystem.h"

ENGINE_REGISTER_COMPONENT(DayNightObject)

void DayNightObject::UpdateSortingOrder() {
    auto* own = GetComponent<engine::SpriteRenderer>();
    if (!own) {
        engine::Log::Error("DayNightObject " + name() + " has no sprite renderer");
        return;
    }
    own->sortingOrder = baseSortingIndex + GameSystem::GetSortingOrder(transform()) + ORDER_OFFSET;
}

void DayNightObject::CreateNightVersion() {
    // This has to come first, because the night sprite takes its order from the one set here.
    UpdateSortingOrder();
    rendererMorning = GetComponent<engine::SpriteRenderer>();
    if (!rendererMorning) return;
    // Without this check each further call would hang another copy on the object.
    if (!clone) {
        engine::GameObject* copy = engine::Instantiate(gameObject(), transform().position(), 0.0f);
        if (!copy) return;
        copy->SetParent(&gameObject(), true);
        copy->transform().SetLocalScale({1, 1, CLONE_DEPTH_SCALE});
        clone = copy;
    }
    rendererNight = clone->GetComponent<engine::SpriteRenderer>();
    rendererNight->sortingOrder = rendererMorning->sortingOrder - 1;  // just behind the day sprite
    // A night picture starts fully transparent, while the tinted day picture keeps the alpha of
    // COLOR_NIGHT until the first fade.
    if (sprNight) {
        rendererNight->sprite = sprNight;
        rendererNight->color = engine::Color::White().WithAlpha(0);
    } else {
        rendererNight->color = Constants::COLOR_NIGHT;
    }
}

void DayNightObject::ChangeToDay() { FadeTo(1, 0); }

void DayNightObject::ChangeToNight() { FadeTo(0, 1); }

void DayNightObject::FadeTo(float morningAlpha, float nightAlpha) {
    if (clone) clone->SetActive(true);
    // Hidden buildings change with the town, so one that rises later shows the hour's look.
    if (rendererMorning) engine::Tweens::Fade(*rendererMorning, morningAlpha, FADE_TIME).SetBoundToActivity(false);
    if (rendererNight) engine::Tweens::Fade(*rendererNight, nightAlpha, FADE_TIME).SetBoundToActivity(false);
}

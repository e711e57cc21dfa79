#pragma once
// One sprite of the city (a house, a special building, a map object) with its night look: a
// copy lying just behind it, either the night picture (invisible by day) or the day picture
// tinted night blue, and the two cross-fade between day and night. Also orders the sprite by
// its height, so that lower things are drawn in front.
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class DayNightObject : public engine::Component {
public:
    static constexpr int ORDER_OFFSET = -100;
    static constexpr float FADE_TIME = 2.0f;
    static constexpr float CLONE_DEPTH_SCALE = 0.0f;  // the copy lies flat on its parent

    // For a special building: the event whose Yes raises it; empty for everything else.
    std::string requireYesEvent;
    int baseSortingIndex = 0;
    // The night picture; without one the day picture tinted night blue serves.
    engine::Sprite sprNight;
    // The night version, made once.
    engine::Ref<engine::GameObject> clone;
    engine::Ref<engine::SpriteRenderer> rendererMorning;
    engine::Ref<engine::SpriteRenderer> rendererNight;
    ENGINE_FIELDS(DayNightObject, requireYesEvent, baseSortingIndex, sprNight, clone, rendererMorning, rendererNight)

    void UpdateSortingOrder();
    void CreateNightVersion();
    void ChangeToDay();
    void ChangeToNight();

private:
    void FadeTo(float morningAlpha, float nightAlpha);
};

#pragma once
// The city behind the throne room, kept in step with the kingdom: ordinary houses stand as the
// people grow (in the kingdom's saved random order), special buildings once the king has said
// Yes to the event that raises them, and the whole city cross-fades between its day and night
// looks. It can also clear the interface away so that the player sees the city whole.
#include <cstdint>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/scene/DayNightObject.h"
#include "game/scene/DayNightSpriteColor.h"

class BackgroundManager : public engine::Component {
public:
    static constexpr int MAX_PEOPLE = 2000;  // every house stands from here on
    static constexpr float NIGHT_FADE_TIME = 2.0f;
    static constexpr float FOREGROUND_FADE_TIME = 1.0f;

    std::vector<engine::Ref<DayNightObject>> houses;
    std::vector<engine::Ref<DayNightObject>> specialBuildings;
    std::vector<engine::Ref<DayNightObject>> mapObjects;
    std::vector<engine::Ref<DayNightSpriteColor>> castleSprites;
    // In front of the city; they fade away while the city is shown whole.
    std::vector<engine::Ref<engine::SpriteRenderer>> foreground;
    // Shown by night only.
    std::vector<engine::Ref<engine::SpriteRenderer>> nightObjs;
    // The game screen's interface, hidden while the city is shown whole.
    engine::Ref<engine::CanvasGroup> canvas;
    engine::Ref<engine::GameObject> dayLight;
    // Indexes in the game screen's coin list of the coins hidden with the interface.
    std::vector<int> avaiableCoinIndex;
    bool showBackground = false;
    ENGINE_FIELDS(BackgroundManager, houses, specialBuildings, mapObjects, castleSprites, foreground, nightObjs, canvas,
                  dayLight, showBackground)

    const std::vector<engine::Ref<DayNightObject>>& Houses() const { return houses; }
    const std::vector<engine::Ref<DayNightObject>>& SpecialBuildings() const { return specialBuildings; }

    void UpdateDisplay();
    void ChangeToDay();
    void ChangeToNight();
    void ShowHideBackground();
    void ShowBackground();
    void HideBackground();
    ENGINE_ACTIONS(BackgroundManager, UpdateDisplay, ChangeToDay, ChangeToNight, ShowHideBackground)

    void Start() override;

private:
    // The night copies and drawing orders, made once: at Start, or at the first switch of the
    // light when the game screen switches it before this component has started.
    void Prepare();
    void UpdateHouses(int people, const std::vector<std::int32_t>& order);
    void SwitchLight(bool day);
    void UpdateSpecialBuildings();
    void SetInterfaceShown(bool shown);
    void FadeForeground(float from, float to);

    bool prepared_ = false;
};

#include "game/scene/StoryObject.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/flow/Gameplay.h"

ENGINE_REGISTER_COMPONENT(StoryObject)

void StoryObject::UpdateDisplay() {
    if (storyName.empty()) return;
    const Gameplay* gameplay = Gameplay::Instance.get();
    if (!gameplay || !gameplay->kingdomStat) return;
    const auto& story = gameplay->kingdomStat->currentStory;
    gameObject().SetActive(story && *story == storyName);
}

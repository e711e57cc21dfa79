/*
 * Activates the prop when the kingdom's current story equals storyName and hides it otherwise;
 * without a kingdom its state is left alone.
 */
#include "game/kingdom/KingdomInPlay.h"
#include "game/scene/StoryObject.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(StoryObject)

void StoryObject::UpdateDisplay() {
    if (storyName.empty()) return;
    const KingdomStat* kingdom = KingdomInPlay::Kingdom();
    if (!kingdom) return;
    const auto& story = kingdom->currentStory;
    gameObject().SetActive(story && *story == storyName);
}

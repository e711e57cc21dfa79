/*
 * Wires the story buttons once, at Start. Each listener stores its button's label text as the
 * kingdom's current story, hides the panel and starts the game.
 */
#include "game/popups/PopupSprint.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/TextLabel.h"
#include "game/flow/Gameplay.h"

ENGINE_REGISTER_COMPONENT(PopupSprint)

void PopupSprint::Start() {
    for (const engine::Ref<engine::Button>& button : storySelects) {
        if (!button) continue;
        auto* label = button->GetComponentInChildren<engine::TextLabel>(true);
        // The label as it reads now; a later change of it does not change the story.
        std::string story = label ? label->text : std::string();
        button->onClick.AddListener([panel = engine::Ref<engine::GameObject>(gameObject()), story] {
            Gameplay* gameplay = Gameplay::Instance.get();
            // Set before StartGame, so the game starts with the chosen story in place. Without a
            // kingdom the choice is dropped, but the game still starts.
            if (gameplay && gameplay->kingdomStat) gameplay->kingdomStat->currentStory = story;
            if (panel) panel->SetActive(false);
            if (gameplay) gameplay->StartGame();
        });
    }
}

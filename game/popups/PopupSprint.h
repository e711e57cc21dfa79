#pragma once
// The story choice: while it shows, play waits; picking a story makes it the current one and
// starts the game. Each button's label holds the story's code.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

class PopupSprint : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> storySelects;
    ENGINE_FIELDS(PopupSprint, storySelects)

    void Start() override;
};

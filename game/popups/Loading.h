#pragma once
// The loading scene's one component: opens the game scene as soon as it starts.
#include "engine/scene/Component.h"

class Loading : public engine::Component {
public:
    static constexpr int GAME_SCENE_INDEX = 1;

    void Start() override;
};

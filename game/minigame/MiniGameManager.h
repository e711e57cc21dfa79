#pragma once
// The game screen's entry to the speech: opens it once it is unlocked, otherwise says when
// it will be.
#include "engine/scene/Component.h"

class MiniGameManager : public engine::Component {
public:
    // Handler of the speech button.
    void ShowMiniGame();
    // The screen's refresh; the entry looks the same whatever the day.
    void UpdateDisplay() {}
    ENGINE_ACTIONS(MiniGameManager, ShowMiniGame)

    static bool IsUnlocked();
};

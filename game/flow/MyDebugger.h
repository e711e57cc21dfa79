#pragma once
// While developing: the events that lead to the bad and the happy endings, to look at as the
// game runs, and a test key for the message popup.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/kingdom/KingdomEvent.h"

class MyDebugger : public engine::Component {
public:
    static constexpr int TEST_MESSAGE_NUMBER = 5;

    // Rebuilt every frame, in the order of the game screen's event list.
    std::vector<std::shared_ptr<const KingdomEvent>> eventBads;
    std::vector<std::shared_ptr<const KingdomEvent>> eventHappys;

    void Update() override;
};

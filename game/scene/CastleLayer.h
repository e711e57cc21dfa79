#pragma once
// The castle behind the throne, raised in four layers as the people grow. Each layer shows below
// the top edge of its mask; the masks glide to their heights whenever the screen refreshes.
// Space (people + 10) and A (people = 2) are test keys for a keyboard.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class CastleLayer : public engine::Component {
public:
    static constexpr float BOTTOM = -0.44f;  // a mask fully lowered
    static constexpr float PEOPLE_1 = 100, PEOPLE_2 = 250, PEOPLE_3 = 300, PEOPLE_4 = 500;
    static constexpr int LAYER_COUNT = 4;
    static constexpr float OUT_OF_SIGHT = -999.0f;  // where the masks wait for the first refresh
    static constexpr float GLIDE_TIME = 1.0f;
    static constexpr int TEST_PEOPLE_STEP = 10;
    static constexpr int TEST_PEOPLE_LOW = 2;

    // Bottom layer first.
    std::vector<engine::Ref<engine::Transform>> masks;
    // Per mask: x = its height with the layer hidden, y = with the layer fully shown.
    std::vector<engine::Vector2> positionYs{{BOTTOM, 0.07f}, {BOTTOM, 0.8f}, {BOTTOM, 1.0f}, {BOTTOM, 1.7f}};
    // How far each layer is revealed, 0 to 1.
    std::vector<float> ratios;
    ENGINE_FIELDS(CastleLayer, masks, positionYs)

    void UpdateDisplay();
    static float CheckLayer1(float people);
    static float CheckLayer2(float people);
    static float CheckLayer3(float people);
    static float CheckLayer4(float people);
    void AddPeopleTest();
    ENGINE_ACTIONS(CastleLayer, UpdateDisplay, AddPeopleTest)

    void Start() override;
    void Update() override;
};

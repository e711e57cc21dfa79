/*
 * Turns the number of people into four ratios from 0 to 1 and glides each mask between its hidden
 * and its shown height by them. Start only lines the masks up and parks them out of sight, so the
 * castle appears with the first UpdateDisplay. The test keys change the people but do not refresh
 * the masks themselves.
 */
#include "game/kingdom/KingdomInPlay.h"
#include "game/scene/CastleLayer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "game/foundation/TestKeys.h"

ENGINE_REGISTER_COMPONENT(CastleLayer)

namespace {

KingdomStat* RunningKingdom() { return KingdomInPlay::Kingdom(); }

// 0 below `from`, 1 above `to`, linear between.
float Band(float people, float from, float to) {
    // The two early returns clamp the result. Between 100 and 250, for example, 175 people give
    // (175 - 100) / 150 = 0.5.
    if (people < from) return 0;
    if (people > to) return 1;
    return (people - from) / (to - from);
}

}  // namespace

// This layer has no partial state: 100 people still give 0, 101 give 1.
float CastleLayer::CheckLayer1(float people) { return people > PEOPLE_1 ? 1.0f : 0.0f; }
float CastleLayer::CheckLayer2(float people) { return Band(people, PEOPLE_1, PEOPLE_2); }
float CastleLayer::CheckLayer3(float people) { return Band(people, PEOPLE_2, PEOPLE_3); }
float CastleLayer::CheckLayer4(float people) { return Band(people, PEOPLE_3, PEOPLE_4); }

void CastleLayer::Start() {
    if (masks.size() != LAYER_COUNT)
        engine::Log::Error("The castle needs " + std::to_string(LAYER_COUNT) + " masks, it has " +
                           std::to_string(masks.size()));
    for (const auto& mask : masks)
        if (mask) mask->SetPosition({mask->position().x, BOTTOM, 0});
    const float x = transform().position().x;
    for (std::size_t i = 0; i < masks.size() && i < LAYER_COUNT; ++i)
        if (masks[i]) masks[i]->SetPosition({x, OUT_OF_SIGHT, 0});
}

void CastleLayer::UpdateDisplay() {
    const KingdomStat* kingdom = RunningKingdom();
    if (!kingdom) return;
    const auto people = static_cast<float>(kingdom->people);
    ratios = {CheckLayer1(people), CheckLayer2(people), CheckLayer3(people), CheckLayer4(people)};
    // The shortest list bounds the loop, so a scene with too few masks or heights moves fewer
    // layers instead of reading past an end.
    const std::size_t count = std::min({masks.size(), positionYs.size(), ratios.size()});
    for (std::size_t i = 0; i < count; ++i) {
        if (!masks[i]) continue;
        // At 275 people the third ratio is 0.5, which with the default heights means -0.44 + 0.5 *
        // 1.44 = 0.28.
        engine::Tweens::MoveY(*masks[i], engine::Mathf::Lerp(positionYs[i].x, positionYs[i].y, ratios[i]), GLIDE_TIME);
    }
}

void CastleLayer::AddPeopleTest() {
    if (KingdomStat* kingdom = RunningKingdom()) kingdom->people += TEST_PEOPLE_STEP;
}

void CastleLayer::Update() {
    if (!TestKeys::Enabled()) return;
    if (engine::Input::GetKeyDown(engine::Key::Space)) AddPeopleTest();
    if (engine::Input::GetKeyDown(engine::Key::A))
        if (KingdomStat* kingdom = RunningKingdom()) kingdom->people = TEST_PEOPLE_LOW;
}

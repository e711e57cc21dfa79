#pragma once
// The treasure pile of the throne room: of its coins, as many are shown as the gold fills of
// the most a treasury holds, lowest coin first. Coins that come drop in one after another with
// the coin sound; coins that go vanish at once, back at their resting place. The game screen
// owns one over its own `coins` and `currentGoldAppear`, and runs its routine.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "game/scene/Coin.h"

class CoinPile {
public:
    static constexpr float COIN_INTERVAL = 0.1f;  // between two coins' drops

    // `coins` is the pile as the scene sets it; `shownCount` counts the coins shown. Both
    // belong to the owner and outlive the pile.
    CoinPile(std::vector<engine::Ref<Coin>>& coins, std::int32_t& shownCount);

    // Orders the coins by height, lowest first, hangs them under `holder`, hides them and
    // keeps where each one rests. Done once, before the first Fill.
    void Arrange(engine::GameObject& holder);
    // Brings the pile in line with `targetGold`. A later Fill takes over: an earlier one still
    // dropping coins stops at its next coin.
    engine::Routine Fill(std::int32_t targetGold);

private:
    std::vector<engine::Ref<Coin>>& coins_;
    std::int32_t& shownCount_;
    std::vector<engine::Vector3> restPlaces_;
    int version_ = 0;  // a newer Fill makes an older one stop
};

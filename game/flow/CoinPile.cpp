/*
 * Sorts the coins once and then shows the lowest part of them, in proportion to the gold. Arrange
 * must run before the first Fill, because Fill finds a coin's resting place by the index the sort
 * gave it. Fill either sets the whole pile at once or drops coins over several frames, and
 * version_ lets a newer call end an older one.
 */
#include "game/flow/CoinPile.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/Tweens.h"
#include "game/foundation/ComfortSettings.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/Constants.h"
#include "game/scene/AudioSystem.h"

namespace {

void SetCoinSound(bool play) {
    if (AudioSystem* audio = AudioSystem::Instance.get()) audio->SetPlayingCoinSound(play);
}

}  // namespace

CoinPile::CoinPile(std::vector<engine::Ref<Coin>>& coins, std::int32_t& shownCount)
    : coins_(coins), shownCount_(shownCount) {}

void CoinPile::Arrange(engine::GameObject& holder) {
    // By height, lowest first, so the pile fills from the bottom.
    auto key = [](const engine::Ref<Coin>& coin) {
        // Heights are compared in thousandths of a unit: 1.2341 and 1.2344 both give 1234, and the
        // stable sort then keeps their scene order. A missing coin sorts as height 0.
        return coin ? static_cast<std::int64_t>(coin->transform().position().y * 1000) : 0;
    };
    std::stable_sort(coins_.begin(), coins_.end(), [&key](const auto& a, const auto& b) { return key(a) < key(b); });
    restPlaces_.clear();
    for (const engine::Ref<Coin>& coin : coins_) {
        // A missing coin gets an empty place, so restPlaces_ and coins_ keep the same indices.
        restPlaces_.push_back(coin ? coin->transform().position() : engine::Vector3{});
        if (!coin) continue;
        coin->gameObject().SetParent(&holder);
        coin->gameObject().SetActive(false);
    }
}

engine::Routine CoinPile::Fill(std::int32_t targetGold) {
    const int version = ++version_;
    const int count = static_cast<int>(coins_.size());
    const float share = static_cast<float>(targetGold) / static_cast<float>(Constants::MAX_GOLD);
    // With 40 coins, half of MAX_GOLD gives 20. The clamp covers gold below zero or above the
    // maximum.
    const int target = std::clamp(static_cast<int>(share * static_cast<float>(count)), 0, count);
    if (shownCount_ >= target) {
        for (int i = 0; i < count; ++i) {
            Coin* coin = coins_[static_cast<std::size_t>(i)].get();
            if (!coin) continue;
            const bool shown = i < target;
            if (!shown && coin->gameObject().activeSelf()) {
                // A coin taken away mid-drop would come back in the air.
                engine::Tweens::Kill(coin->transform());
                coin->transform().SetPosition(restPlaces_[static_cast<std::size_t>(i)]);
            }
            coin->gameObject().SetActive(shown);
        }
        // An older Fill that was still dropping coins leaves without stopping the sound, so it is
        // stopped here.
        SetCoinSound(false);
        shownCount_ = target;
        co_return;
    }
    SetCoinSound(true);
    for (int i = 0; i < target; ++i) {
        // A newer update of the pile has taken over.
        if (version != version_) co_return;
        Coin* coin = coins_[static_cast<std::size_t>(i)].get();
        // Coins already lying in the pile are passed over without a wait, so only the new ones
        // take time.
        if (!coin || coin->gameObject().activeSelf()) continue;
        coin->gameObject().SetActive(true);
        coin->SetEnabled(true);
        if (auto* sprite = coin->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
        coin->Fall();
        co_await engine::WaitForSeconds(ComfortSettings::Motion(COIN_INTERVAL));
    }
    // Checked again because a newer Fill may have started during the last wait; the sound and the
    // count are then its own to set.
    if (version != version_) co_return;
    SetCoinSound(false);
    shownCount_ = target;
}

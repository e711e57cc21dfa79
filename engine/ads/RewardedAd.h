#pragma once
// A full-screen advert the player chooses to watch for a reward.
#include "engine/ads/FullScreenAd.h"

namespace engine {

class RewardedAd : public FullScreenAd {
public:
    explicit RewardedAd(std::string unitId) : FullScreenAd(AdFormat::Rewarded, std::move(unitId)) {}

    // Reports OnAdFailedToShow at once unless loaded.
    void Show();

    Event<const AdError&> OnAdFailedToShow;
    Event<const AdReward&> OnUserEarnedReward;
};

}  // namespace engine

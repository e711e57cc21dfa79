/*
 * Adds failure and reward callbacks to the shared ones, then spends the advert. When it is not
 * loaded, OnAdFailedToShow runs inside Show() itself, without the provider being asked.
 */
#include "engine/ads/RewardedAd.h"

namespace engine {

void RewardedAd::Show() {
    auto self = Self<RewardedAd>(weak_from_this());
    AdShowCallbacks callbacks = CommonCallbacks();
    callbacks.failedToShow = [self](const AdError& error) {
        if (auto ad = self()) ad->OnAdFailedToShow.Invoke(error);
    };
    callbacks.rewardEarned = [self](const AdReward& reward) {
        if (auto ad = self()) ad->OnUserEarnedReward.Invoke(reward);
    };
    if (!ShowThrough(std::move(callbacks))) OnAdFailedToShow.Invoke(AdError{"The rewarded advert is not loaded"});
}

}  // namespace engine

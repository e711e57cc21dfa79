/*
 * Carries an advert from load to show: the provider's answer sets loaded_, and ShowThrough clears
 * it again and hands over the callbacks a subclass has built on CommonCallbacks. The callbacks
 * made here hold the advert weakly and do nothing once it is gone.
 */
#include "engine/ads/FullScreenAd.h"

#include "engine/core/Log.h"

namespace engine {

void FullScreenAd::Load() {
    std::weak_ptr<FullScreenAd> self = weak_from_this();
    if (self.expired()) {
        Log::Error("An advert must be made with std::make_shared to be loaded");
        return;
    }
    // A reload makes the advert unshowable until the new answer, and a failed one leaves it so.
    loaded_ = false;
    AdProvider::Current().Load(format_, unitId_, [self](const AdError* error) {
        auto ad = self.lock();
        if (!ad || ad->destroyed_) return;
        if (error) {
            ad->OnAdFailedToLoad.Invoke(*error);
        } else {
            ad->loaded_ = true;
            ad->OnAdLoaded.Invoke();
        }
    });
}

// Leaves failedToShow and rewardEarned empty for the subclass to fill.
AdShowCallbacks FullScreenAd::CommonCallbacks() {
    auto self = Self<FullScreenAd>(weak_from_this());
    AdShowCallbacks callbacks;
    callbacks.opening = [self] {
        if (auto ad = self()) ad->OnAdOpening.Invoke();
    };
    callbacks.closed = [self] {
        if (auto ad = self()) ad->OnAdClosed.Invoke();
    };
    return callbacks;
}

bool FullScreenAd::ShowThrough(AdShowCallbacks callbacks) {
    if (!IsLoaded()) return false;
    loaded_ = false;  // an advert shows once
    AdProvider::Current().Show(format_, unitId_, std::move(callbacks));
    return true;
}

}  // namespace engine

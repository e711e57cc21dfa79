/*
 * Adds a failure callback to the shared ones and passes them to ShowThrough; an advert that is not
 * loaded is only logged, without raising OnAdFailedToShow.
 */
#include "engine/ads/InterstitialAd.h"

#include "engine/core/Log.h"

namespace engine {

void InterstitialAd::Show() {
    auto self = Self<InterstitialAd>(weak_from_this());
    AdShowCallbacks callbacks = CommonCallbacks();
    callbacks.failedToShow = [self](const AdError& error) {
        Log::Warning("The interstitial advert failed: " + error.message);
        if (auto ad = self()) ad->OnAdFailedToShow.Invoke(error);
    };
    if (!ShowThrough(std::move(callbacks))) Log::Warning("The interstitial advert is not loaded; nothing is shown");
}

}  // namespace engine

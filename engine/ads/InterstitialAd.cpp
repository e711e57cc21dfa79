#include "engine/ads/InterstitialAd.h"

#include "engine/core/Log.h"

namespace engine {

void InterstitialAd::Show() {
    AdShowCallbacks callbacks = CommonCallbacks();
    callbacks.failedToShow = [](const AdError& error) {
        Log::Warning("The interstitial advert failed: " + error.message);
    };
    if (!ShowThrough(std::move(callbacks))) Log::Warning("The interstitial advert is not loaded; nothing is shown");
}

}  // namespace engine

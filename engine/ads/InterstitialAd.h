#pragma once
// A full-screen advert between two moments of play.
#include "engine/ads/FullScreenAd.h"

namespace engine {

class InterstitialAd : public FullScreenAd {
public:
    explicit InterstitialAd(std::string unitId) : FullScreenAd(AdFormat::Interstitial, std::move(unitId)) {}

    // Does nothing (with a warning line) unless loaded.
    void Show();

    Event<> OnAdLeavingApplication;
    // The network could not put a loaded advert on screen (it never opens nor closes).
    Event<const AdError&> OnAdFailedToShow;
};

}  // namespace engine

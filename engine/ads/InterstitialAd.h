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
};

}  // namespace engine

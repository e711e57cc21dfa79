#pragma once
// The seam to an advertising network. Requests come back later (from the frame loop, on the
// main thread) through the callbacks; a provider never calls back from inside the request.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdTypes.h"

namespace engine {

struct AdShowCallbacks {
    std::function<void()> opening;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const AdReward&)> rewardEarned;  // rewarded adverts only
    std::function<void()> closed;
};

class AdProvider {
public:
    virtual ~AdProvider() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    // `done` gets an empty error on success.
    virtual void Load(AdFormat format, const std::string& unitId, std::function<void(const AdError*)> done) = 0;
    // A full-screen advert (interstitial or rewarded).
    virtual void Show(AdFormat format, const std::string& unitId, AdShowCallbacks callbacks) = 0;
    // A loaded banner's strip on screen, and away again.
    virtual void ShowBanner(const std::string&, AdSize, AdPosition) {}
    virtual void HideBanner(const std::string&) {}
    // Once per frame, with the frame's length.
    virtual void Update(float deltaTime) = 0;

    static AdProvider& Current();
    // Null restores the simulated provider with the settings from resources.
    static void Install(std::unique_ptr<AdProvider> provider);
};

}  // namespace engine

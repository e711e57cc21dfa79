#pragma once
// The desktop stand-in for an advertising network, driven by game time. A load answers after
// `loadLatency` seconds; the share of loads that fill is `fillRate`, spread evenly (0.5 fills
// every second load, 1 every load, 0 none) so runs are reproducible without drawing random
// numbers. It shows what a network's own screens would, for a view to draw and tap:
// - a banner strip where one is shown (one strip per unit; hiding it takes it away);
// - a full-screen advert, one at a time (a second show fails while one is up). An interstitial
//   can be closed once `closeDelay` seconds have passed. A rewarded advert counts down
//   `rewardDuration` seconds and earns its reward when the count reaches zero; it can be closed
//   at any time, and closed before the end it earns nothing. Either one stays until closed.
//   The back key is the advert's while it shows: it closes it as the close control would.
// Settings come from resources/settings/SimulatedAds.json when present.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdProvider.h"
#include "engine/scene/FieldTable.h"

namespace engine {

struct SimulatedAdSettings {
    float fillRate = 1;
    float loadLatency = 0.5f;
    float closeDelay = 3;
    float rewardDuration = 5;
    ENGINE_FIELDS(SimulatedAdSettings, fillRate, loadLatency, closeDelay, rewardDuration)

    // From the settings asset "SimulatedAds" (defaults for what it lacks, or without it).
    static SimulatedAdSettings FromResources();
};

class SimulatedAdProvider : public AdProvider {
public:
    struct Banner {
        std::string unitId;
        AdSize size;
        AdPosition position = AdPosition::Top;
    };

    explicit SimulatedAdProvider(SimulatedAdSettings settings = {}) : settings_(settings) {}

    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& unitId, std::function<void(const AdError*)> done) override;
    void Show(AdFormat format, const std::string& unitId, AdShowCallbacks callbacks) override;
    void ShowBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    void HideBanner(const std::string& unitId) override;
    void Update(float deltaTime) override;

    const SimulatedAdSettings& settings() const { return settings_; }
    void SetSettings(SimulatedAdSettings settings) { settings_ = settings; }
    // Adverts shown so far, by format.
    int shownCount(AdFormat format) const;

    // The banners on screen, oldest first.
    const std::vector<Banner>& banners() const { return banners_; }
    // The full-screen advert on screen (interstitial or rewarded), if any.
    std::optional<AdFormat> showing() const;
    // Seconds until a rewarded advert earns its reward (0 once earned, or for an interstitial).
    float RewardRemaining() const;
    bool rewardEarned() const { return showing_ && showing_->earned; }
    // Seconds until an interstitial's close control answers (0 when it does, or for a rewarded one).
    float CloseRemaining() const;
    // Whether the close control answers now.
    bool CanClose() const;
    // The close control: ends the full-screen advert when it may close; its closed event
    // follows from the frame loop.
    void Close();

private:
    struct Pending {
        float due;
        std::function<void()> action;
    };
    struct Showing {
        AdFormat format;
        float elapsed = 0;
        bool earned = false;
        AdShowCallbacks callbacks;
    };
    void After(float delay, std::function<void()> action);

    SimulatedAdSettings settings_;
    std::vector<Pending> pending_;
    std::vector<Banner> banners_;
    std::optional<Showing> showing_;
    float now_ = 0;
    float fillCredit_ = 0;
    int shown_[3] = {0, 0, 0};
};

}  // namespace engine

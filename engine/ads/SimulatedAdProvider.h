#pragma once
// The desktop stand-in for an advertising network, driven by game time. A load answers after
// `loadLatency` seconds; the share of loads that fill is `fillRate`, spread evenly (0.5 fills
// every second load, 1 every load, 0 none) so runs are reproducible without drawing random
// numbers. A show opens at once and closes after `showDuration` seconds, the reward earned
// just before the close. Settings come from resources/settings/SimulatedAds.json when present.
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/AdProvider.h"
#include "engine/scene/FieldTable.h"

namespace engine {

struct SimulatedAdSettings {
    float fillRate = 1;
    float loadLatency = 0.5f;
    float showDuration = 2;
    ENGINE_FIELDS(SimulatedAdSettings, fillRate, loadLatency, showDuration)

    // From the settings asset "SimulatedAds" (defaults for what it lacks, or without it).
    static SimulatedAdSettings FromResources();
};

class SimulatedAdProvider : public AdProvider {
public:
    explicit SimulatedAdProvider(SimulatedAdSettings settings = {}) : settings_(settings) {}

    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& unitId, std::function<void(const AdError*)> done) override;
    void Show(AdFormat format, const std::string& unitId, AdShowCallbacks callbacks) override;
    void Update(float deltaTime) override;

    const SimulatedAdSettings& settings() const { return settings_; }
    void SetSettings(SimulatedAdSettings settings) { settings_ = settings; }
    // Adverts shown so far, by format.
    int shownCount(AdFormat format) const;

private:
    struct Pending {
        float due;
        std::function<void()> action;
    };
    void After(float delay, std::function<void()> action);

    SimulatedAdSettings settings_;
    std::vector<Pending> pending_;
    float now_ = 0;
    float fillCredit_ = 0;
    int shown_[3] = {0, 0, 0};
};

}  // namespace engine

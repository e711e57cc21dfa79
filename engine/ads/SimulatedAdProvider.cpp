#include "engine/ads/SimulatedAdProvider.h"

#include <algorithm>

#include "engine/resources/Resources.h"

namespace engine {

SimulatedAdSettings SimulatedAdSettings::FromResources() {
    if (!Resources::Exists(ResourceKind::Settings, "SimulatedAds")) return {};
    auto loaded = Resources::LoadSettings<SimulatedAdSettings>("SimulatedAds");
    return loaded ? *loaded : SimulatedAdSettings{};
}

void SimulatedAdProvider::After(float delay, std::function<void()> action) {
    pending_.push_back({now_ + std::max(0.0f, delay), std::move(action)});
}

void SimulatedAdProvider::Initialize(std::function<void()> done) {
    if (done) After(0, std::move(done));
}

void SimulatedAdProvider::Load(AdFormat, const std::string&, std::function<void(const AdError*)> done) {
    // Fills spread evenly: the credit grows by the fill rate and each whole unit is one fill.
    fillCredit_ += std::clamp(settings_.fillRate, 0.0f, 1.0f);
    const bool fills = fillCredit_ >= 1 - 1e-6f;
    if (fills) fillCredit_ -= 1;
    After(settings_.loadLatency, [done = std::move(done), fills] {
        if (!done) return;
        if (fills) {
            done(nullptr);
        } else {
            const AdError error{"No fill"};
            done(&error);
        }
    });
}

void SimulatedAdProvider::Show(AdFormat format, const std::string&, AdShowCallbacks callbacks) {
    ++shown_[static_cast<int>(format)];
    if (format == AdFormat::Banner) return;
    After(0, [opening = callbacks.opening] {
        if (opening) opening();
    });
    After(settings_.showDuration, [callbacks = std::move(callbacks), format] {
        if (format == AdFormat::Rewarded && callbacks.rewardEarned) callbacks.rewardEarned(AdReward{});
        if (callbacks.closed) callbacks.closed();
    });
}

void SimulatedAdProvider::Update(float deltaTime) {
    now_ += deltaTime;
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now_ + 1e-5f) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) p.action();
}

int SimulatedAdProvider::shownCount(AdFormat format) const { return shown_[static_cast<int>(format)]; }

}  // namespace engine

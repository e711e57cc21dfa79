/*
 * Plays the part of an advertising network without one: requests queue actions stamped with a due
 * time, and Update advances the clock and runs those that have come due. A single full-screen
 * advert at a time sits in showing_, while banners are kept apart in a list by unit id. A
 * full-screen advert gathers elapsed time in Update, which also gives the reward, until Close()
 * clears it. Without calls to Update no request is answered.
 */
#include "engine/ads/SimulatedAdProvider.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"

namespace engine {

SimulatedAdSettings SimulatedAdSettings::FromResources() {
    if (!Resources::Exists(ResourceKind::Settings, "SimulatedAds")) return {};
    auto loaded = Resources::LoadSettings<SimulatedAdSettings>("SimulatedAds");
    return loaded ? *loaded : SimulatedAdSettings{};
}

// A negative delay counts as zero, and even a zero delay waits for Update. With now_ at 2, a delay
// of 0.5 is due at 2.5.
void SimulatedAdProvider::After(float delay, std::function<void()> action) {
    pending_.push_back({now_ + std::max(0.0f, delay), std::move(action)});
}

void SimulatedAdProvider::Initialize(std::function<void()> done) {
    if (done) After(0, std::move(done));
}

void SimulatedAdProvider::Load(AdFormat, const std::string&, std::function<void(const AdError*)> done) {
    // Fills spread evenly: the credit grows by the fill rate and each whole unit is one fill.
    fillCredit_ += std::clamp(settings_.fillRate, 0.0f, 1.0f);
    // From a credit of 0, a rate of 0.4 gives 0.4, 0.8 and 1.2, so the third load fills and leaves
    // 0.2. The tolerance absorbs float rounding in the sums.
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

void SimulatedAdProvider::Show(AdFormat format, const std::string& unitId, AdShowCallbacks callbacks) {
    if (format == AdFormat::Banner) {
        ShowBanner(unitId, AdSize::Banner(), AdPosition::Top);
        return;
    }
    if (showing_) {  // the screen holds one advert; the second is refused, as a network would
        After(0, [failed = std::move(callbacks.failedToShow)] {
            if (failed) failed(AdError{"Another advert is showing"});
        });
        return;
    }
    ++shown_[static_cast<int>(format)];
    // Copied rather than moved, because the whole set of callbacks goes into showing_ below.
    After(0, [opening = callbacks.opening] {
        if (opening) opening();
    });
    showing_ = Showing{format, 0, false, std::move(callbacks)};
}

void SimulatedAdProvider::ShowBanner(const std::string& unitId, AdSize size, AdPosition position) {
    ++shown_[static_cast<int>(AdFormat::Banner)];
    HideBanner(unitId);  // a unit has one strip: the newest takes its place
    banners_.push_back({unitId, size, position});
}

void SimulatedAdProvider::HideBanner(const std::string& unitId) {
    std::erase_if(banners_, [&](const Banner& banner) { return banner.unitId == unitId; });
}

std::optional<AdFormat> SimulatedAdProvider::showing() const {
    if (!showing_) return std::nullopt;
    return showing_->format;
}

float SimulatedAdProvider::RewardRemaining() const {
    if (!showing_ || showing_->format != AdFormat::Rewarded) return 0;
    return std::max(0.0f, settings_.rewardDuration - showing_->elapsed);
}

float SimulatedAdProvider::CloseRemaining() const {
    if (!showing_ || showing_->format != AdFormat::Interstitial) return 0;
    return std::max(0.0f, settings_.closeDelay - showing_->elapsed);
}

// A rewarded advert may close at any time, forfeiting a reward not yet earned; an interstitial
// must first run for closeDelay.
bool SimulatedAdProvider::CanClose() const {
    if (!showing_) return false;
    return showing_->format == AdFormat::Rewarded || showing_->elapsed + 1e-5f >= settings_.closeDelay;
}

void SimulatedAdProvider::Close() {
    if (!CanClose()) return;
    // Taken out first, since reset() destroys the stored callbacks.
    std::function<void()> closed = std::move(showing_->callbacks.closed);
    showing_.reset();
    After(0, [closed = std::move(closed)] {
        if (closed) closed();
    });
}

void SimulatedAdProvider::Update(float deltaTime) {
    now_ += deltaTime;
    if (showing_ && Input::BackKeyDown()) {  // the advert's screen has the back key, not the game
        // The key is consumed even when Close() refuses because an interstitial is still within
        // its delay.
        Input::UseKeyDown(Key::Escape);
        Close();
    }
    if (showing_) {
        showing_->elapsed += deltaTime;
        if (showing_->format == AdFormat::Rewarded && !showing_->earned &&
            showing_->elapsed + 1e-5f >= settings_.rewardDuration) {
            // Set before the call so that later frames do not give the reward again.
            showing_->earned = true;
            // A copy: the reward's game code may close the advert, and with it these callbacks.
            const auto earned = showing_->callbacks.rewardEarned;
            if (earned) earned(AdReward{});
        }
    }
    // Due actions leave the queue before any of them runs: an action may queue more, which could
    // invalidate the iterator. What it adds waits for a later Update, even at zero delay.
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

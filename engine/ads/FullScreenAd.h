#pragma once
// What interstitial and rewarded adverts share: one advert for a unit, loaded once and shown
// once (a shown advert is spent; make and load a new one for the next show). Events arrive
// from the frame loop. Make adverts with std::make_shared: a request holds on to them weakly.
#include <memory>
#include <string>

#include "engine/ads/AdProvider.h"
#include "engine/ads/AdTypes.h"
#include "engine/scene/Event.h"

namespace engine {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}
    virtual ~FullScreenAd() = default;

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    void Load();
    bool IsLoaded() const { return loaded_ && !destroyed_; }
    // Drops the advert; later answers to its requests are ignored.
    void Destroy() { destroyed_ = true; }

    Event<> OnAdLoaded;
    Event<const AdError&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdClosed;

protected:
    // Callbacks that raise OnAdOpening and OnAdClosed (while this advert lives).
    AdShowCallbacks CommonCallbacks();
    // The advert as its own class inside a callback, or null once it is gone.
    template <class T>
    static std::function<std::shared_ptr<T>()> Self(const std::weak_ptr<FullScreenAd>& weak) {
        return [weak] { return std::static_pointer_cast<T>(weak.lock()); };
    }
    // Spends a loaded advert and has the provider show it; false when it is not loaded.
    bool ShowThrough(AdShowCallbacks callbacks);
    bool destroyed() const { return destroyed_; }

private:
    AdFormat format_;
    std::string unitId_;
    bool loaded_ = false;
    bool destroyed_ = false;
};

}  // namespace engine

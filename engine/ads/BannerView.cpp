/*
 * Puts a banner on screen once it is both loaded and wanted visible; the load answer and Show()
 * each check for the other, so they may come in either order.
 */
#include "engine/ads/BannerView.h"

#include "engine/ads/AdProvider.h"
#include "engine/core/Log.h"

namespace engine {

void BannerView::Load() {
    std::weak_ptr<BannerView> self = weak_from_this();
    if (self.expired()) {
        Log::Error("A banner must be made with std::make_shared to be loaded");
        return;
    }
    AdProvider::Current().Load(AdFormat::Banner, unitId_, [self](const AdError* error) {
        auto banner = self.lock();
        if (!banner || banner->destroyed_) return;
        if (error) {
            banner->OnAdFailedToLoad.Invoke(*error);
            return;
        }
        banner->loaded_ = true;
        // A banner hidden while loading stays off screen but still raises OnAdLoaded.
        if (banner->visible_) AdProvider::Current().ShowBanner(banner->unitId_, banner->size_, banner->position_);
        banner->OnAdLoaded.Invoke();
    });
}

void BannerView::Show() {
    visible_ = true;
    if (IsShowing()) AdProvider::Current().ShowBanner(unitId_, size_, position_);
}

void BannerView::Hide() {
    // IsShowing() reads visible_, so the strip must go before the flag is cleared.
    if (IsShowing()) AdProvider::Current().HideBanner(unitId_);
    visible_ = false;
}

void BannerView::Destroy() {
    if (IsShowing()) AdProvider::Current().HideBanner(unitId_);
    destroyed_ = true;
}

}  // namespace engine

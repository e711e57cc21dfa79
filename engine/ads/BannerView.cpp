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
        AdProvider::Current().Show(AdFormat::Banner, banner->unitId_, {});
        banner->OnAdLoaded.Invoke();
    });
}

}  // namespace engine

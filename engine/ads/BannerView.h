#pragma once
// A banner of a size at the top or bottom of the screen; it shows once loaded. Make it with
// std::make_shared, as the adverts.
#include <memory>
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/scene/Event.h"

namespace engine {

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position)
        : unitId_(std::move(unitId)), size_(size), position_(position) {}

    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    void Load();
    bool IsLoaded() const { return loaded_; }
    bool IsShowing() const { return loaded_ && visible_ && !destroyed_; }
    // Show and Hide put the strip on screen and take it away (once it has loaded).
    void Show();
    void Hide();
    void Destroy();

    Event<> OnAdLoaded;
    Event<const AdError&> OnAdFailedToLoad;

private:
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool visible_ = true;
    bool destroyed_ = false;
};

}  // namespace engine

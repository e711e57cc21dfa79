/*
 * Mirrors the simulated network's state onto scene objects by polling: Update looks the network up
 * each frame and redraws the banner and the full-screen advert from it. No advert state is kept
 * here, so a null network simply hides both. Close passes the tap to the network and then redraws
 * the advert.
 */
#include "game/ads/SimulatedAdView.h"

#include <cmath>
#include <string>

#include "engine/ads/SimulatedAdProvider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "game/kingdom/LocalizedFormat.h"
#include "packages/mini-localization/LocalizationManager.h"

ENGINE_REGISTER_COMPONENT(SimulatedAdView)

namespace {

// The callers run each frame, so SetActive is called only on a change.
void SetActive(engine::Ref<engine::GameObject>& object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

// Whole seconds left, counted up so that "1" shows until the very end.
std::string Seconds(float remaining) { return std::to_string(static_cast<int>(std::ceil(remaining - 1e-4f))); }

}  // namespace

engine::SimulatedAdProvider* SimulatedAdView::Network() {
    return dynamic_cast<engine::SimulatedAdProvider*>(&engine::AdProvider::Current());
}

void SimulatedAdView::Close() {
    if (engine::SimulatedAdProvider* network = Network()) network->Close();
    ShowFullScreen(Network());  // gone at once, not a frame later
}

void SimulatedAdView::Update() {
    const engine::SimulatedAdProvider* network = Network();
    ShowBanner(network);
    ShowFullScreen(network);
}

void SimulatedAdView::ShowBanner(const engine::SimulatedAdProvider* network) {
    const bool shown = network && !network->banners().empty();
    SetActive(banner, shown);
    if (!shown || !banner) return;
    const auto& strip = network->banners().back();
    if (engine::RectTransform* rect = banner->rectTransform()) {
        // Anchors and pivot share one edge, 1 for the top and 0 otherwise, so a zero offset sets
        // the strip flush against it, centred. A 320 by 50 point banner becomes 960 by 150 canvas
        // units.
        const float edge = strip.position == engine::AdPosition::Top ? 1.0f : 0.0f;
        rect->SetAnchorMin({0.5f, edge});
        rect->SetAnchorMax({0.5f, edge});
        rect->SetPivot({0.5f, edge});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({strip.size.width * CANVAS_UNITS_PER_POINT, strip.size.height * CANVAS_UNITS_PER_POINT});
    }
}

void SimulatedAdView::ShowFullScreen(const engine::SimulatedAdProvider* network) {
    // No network also means no format, so network is not null past the check below.
    const auto format = network ? network->showing() : std::nullopt;
    SetActive(fullScreen, format.has_value());
    if (!format) return;
    SetActive(btnClose, network->CanClose());
    if (!txtCountdown) return;
    using Korvane::MiniLocalization::LocalizationManager;
    // Read each frame, so the texts follow a language switch at once.
    if (*format == engine::AdFormat::Rewarded) {
        // Seconds rounds up: 2.3 s left reads as 3, while the small amount it takes off first
        // keeps 2.00005 at 2.
        txtCountdown->text = network->rewardEarned()
                                 ? LocalizationManager::GetText("ads_reward_earned")
                                 : LocalizedFormat::Fill(LocalizationManager::GetText("ads_reward_in"),
                                                         Seconds(network->RewardRemaining()));
    } else {
        txtCountdown->text = network->CanClose() ? std::string()
                                                 : LocalizedFormat::Fill(LocalizationManager::GetText("ads_close_in"),
                                                                         Seconds(network->CloseRemaining()));
    }
}

#pragma once
// Draws what the simulated advertising network shows, as a real network draws its own screens
// over the game: the banner strip, and a full-screen advert that covers everything and takes
// every tap, with the close control and the countdown of a rewarded advert. It sits on the
// advert canvas, the topmost of the game, and does nothing under another provider. Headless runs
// and the bot close adverts by tapping the same control a player taps.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class SimulatedAdProvider;
}

class SimulatedAdView : public engine::Component {
public:
    // A banner's size is in device-independent points; a 360-point-wide phone fills the
    // 1080-unit canvas, so a point is 3 canvas units.
    static constexpr float CANVAS_UNITS_PER_POINT = 3;

    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::GameObject> fullScreen;
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::Text> txtCountdown;
    ENGINE_FIELDS(SimulatedAdView, banner, fullScreen, btnClose, txtCountdown)

    // The close control of the full-screen advert.
    void Close();
    ENGINE_ACTIONS(SimulatedAdView, Close)

    void Update() override;

    // The simulated network, or null under another one.
    static engine::SimulatedAdProvider* Network();

private:
    void ShowBanner(const engine::SimulatedAdProvider* network);
    void ShowFullScreen(const engine::SimulatedAdProvider* network);
};

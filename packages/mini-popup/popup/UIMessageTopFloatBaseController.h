#pragma once
// The scrolling top banner: messages queue up and cross the top of the screen one at a time,
// from beyond the right edge to beyond the left edge at `moveSpeed` canvas units a second on
// average, over two background boards that show while messages run.
#include <deque>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"

namespace Korvane::MiniPopup::Popup {

class UIMessageTopFloatBaseController : public engine::Component {
public:
    // Any canvas the banner lives under; its root canvas gives the width. Unset: the nearest
    // canvas above the banner.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> boardTransf;
    engine::Ref<engine::GameObject> boardTransf2;
    float moveSpeed = 110;
    ENGINE_FIELDS(UIMessageTopFloatBaseController, canvas, boardTransf, boardTransf2, moveSpeed)

    std::deque<std::string> messageQueue;
    // Where a message starts: half the root canvas's width plus 100, set before the first frame.
    float x = 0;

    void Show(const std::string& msg);
    virtual void CheckMsgShow() {}

    void Start() override;

protected:
    // Starts the next queued message in `label` unless one is running; messages the label
    // cannot show are dropped.
    void ScrollNextMessage(engine::TextLabel* label);
    // The width of `msg` written into `label`, or none when it shows nothing: here the label's
    // preferred width, when positive.
    virtual std::optional<float> MessageWidth(engine::TextLabel& label, const std::string& msg) const;

    bool isRunningMessage = false;

private:
    void ShowBoards(bool shown);
    void MessageDone();
};

}  // namespace Korvane::MiniPopup::Popup

/*
 * Runs queued messages across the screen one after another. Show queues a message and calls
 * CheckMsgShow, an empty hook here; ScrollNextMessage takes messages from the queue and starts the
 * tween, whose end calls MessageDone to ask for the next one or hide the boards. isRunningMessage
 * keeps a second scroll from starting in the same label.
 */
#include "packages/mini-popup/popup/UIMessageTopFloatBaseController.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/tweens/Tweens.h"

namespace Korvane::MiniPopup::Popup {
namespace {

// How far beyond the canvas's half width a message starts and ends.
constexpr float OUTSIDE_MARGIN = 100;

}  // namespace

void UIMessageTopFloatBaseController::Show(const std::string& msg) {
    messageQueue.push_back(msg);
    CheckMsgShow();
}

void UIMessageTopFloatBaseController::Start() {
    engine::Canvas* any = canvas ? canvas.get() : engine::Canvas::Of(gameObject());
    if (!any) return;
    // A root canvas 1920 wide gives 960 + 100 = 1060. Without a canvas or a rect, x stays as it
    // was.
    if (engine::RectTransform* rect = any->rootCanvas()->gameObject().rectTransform())
        x = rect->rect().width / 2 + OUTSIDE_MARGIN;
}

void UIMessageTopFloatBaseController::ScrollNextMessage(engine::TextLabel* label) {
    if (!label) return;
    // Goes on past messages without a width; the first that has one sets isRunningMessage, which
    // ends the loop.
    while (!isRunningMessage && !messageQueue.empty()) {
        const std::string msg = std::move(messageQueue.front());
        messageQueue.pop_front();
        // Only the completion step of the last scroll can still be moving the label here; it
        // is placed anew below.
        engine::Tweens::Kill(label->transform());
        const std::optional<float> width = MessageWidth(*label, msg);
        if (!width) continue;
        ShowBoards(true);
        isRunningMessage = true;
        engine::Vector3 start = label->transform().localPosition();
        start.x = x;
        label->transform().SetLocalPosition(start);
        label->text = msg;
        // The tween may outlast the banner, so its callback holds a Ref, which reads null once the
        // component is gone.
        engine::Ref<UIMessageTopFloatBaseController> self(this);
        // The way from x to -x - width is width + 2x long: with x 1060 and width 200 that is 2320
        // units, about 21 s at speed 110.
        engine::Tweens::LocalMoveX(label->transform(), -x - *width, (*width + 2 * x) / moveSpeed)
            .SetEase(engine::Ease::Flash)
            .OnComplete([self] {
                if (self) self->MessageDone();
            });
    }
}

std::optional<float> UIMessageTopFloatBaseController::MessageWidth(engine::TextLabel& label,
                                                                   const std::string& msg) const {
    label.text = msg;
    const float width = label.preferredWidth();
    return width > 0 ? std::optional<float>(width) : std::nullopt;
}

void UIMessageTopFloatBaseController::ShowBoards(bool shown) {
    if (boardTransf) boardTransf->SetActive(shown);
    if (boardTransf2) boardTransf2->SetActive(shown);
}

void UIMessageTopFloatBaseController::MessageDone() {
    // Cleared before CheckMsgShow, since ScrollNextMessage starts nothing while it is set.
    isRunningMessage = false;
    if (messageQueue.empty())
        ShowBoards(false);
    else
        CheckMsgShow();
}

ENGINE_REGISTER_COMPONENT(UIMessageTopFloatBaseController)

}  // namespace Korvane::MiniPopup::Popup

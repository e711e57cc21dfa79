#pragma once
// The loading overlay: a board over the screen, a turning icon and an optional message. While
// it is shown the UI manager ignores the back key.
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

namespace Korvane::MiniPopup {

class UILoadingBaseController : public engine::Component {
public:
    static constexpr std::string_view EMPTY_STRING = "";

    engine::Ref<engine::RectTransform> board;
    engine::Ref<engine::Image> loadingIconImg;
    ENGINE_FIELDS(UILoadingBaseController, board, loadingIconImg)

    // An empty message hides the message label.
    void Show(const std::string& msg = std::string(EMPTY_STRING));
    void Hide();
    // A layout tool: stretches the board over its parent (nothing calls it while playing).
    void SetFullBoard();
    ENGINE_ACTIONS(UILoadingBaseController, Show, Hide, SetFullBoard)

    // Turns the icon one degree clockwise each frame, whatever the frame's length.
    void Update() override;

protected:
    virtual void ShowMsg(const std::string& /*msg*/) {}
};

}  // namespace Korvane::MiniPopup

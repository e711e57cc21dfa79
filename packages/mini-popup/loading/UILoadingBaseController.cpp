#include "packages/mini-popup/loading/UILoadingBaseController.h"

#include "engine/scene/ComponentRegistry.h"
#include "packages/mini-popup/extensions/UIExtensions.h"

namespace Korvane::MiniPopup {
namespace {

// Clockwise on screen is a negative turn about the view axis.
constexpr float ICON_DEGREES_PER_FRAME = -1;

}  // namespace

void UILoadingBaseController::Show(const std::string& msg) {
    ShowMsg(msg);
    gameObject().SetActive(true);
}

void UILoadingBaseController::Hide() { gameObject().SetActive(false); }

void UILoadingBaseController::SetFullBoard() {
    if (!board) return;
    // The horizontal anchors are crossed as the layout has always had them; the zero offsets
    // below are what make the board cover its parent.
    board->SetAnchorMin({1, 0});
    board->SetAnchorMax({0, 1});
    board->SetPivot({0.5f, 0.5f});
    Extensions::UIExtensions::SetTop(board, 0);
    Extensions::UIExtensions::SetBottom(board, 0);
    Extensions::UIExtensions::SetLeft(board, 0);
    Extensions::UIExtensions::SetRight(board, 0);
}

void UILoadingBaseController::Update() {
    if (loadingIconImg) loadingIconImg->transform().Rotate(ICON_DEGREES_PER_FRAME);
}

ENGINE_REGISTER_COMPONENT(UILoadingBaseController)

}  // namespace Korvane::MiniPopup

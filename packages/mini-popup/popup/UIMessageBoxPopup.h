#pragma once
// The message box with plain text labels; a button's label is the plain label on its first child.
#include "engine/ui/Text.h"
#include "packages/mini-popup/popup/MessageBoxWithLabels.h"

namespace Korvane::MiniPopup::Popup {

class UIMessageBoxPopup : public MessageBoxWithLabels<engine::Text> {};

}  // namespace Korvane::MiniPopup::Popup

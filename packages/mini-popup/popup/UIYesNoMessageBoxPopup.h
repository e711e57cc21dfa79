#pragma once
// The yes/no box with plain text labels.
#include "engine/ui/Text.h"
#include "packages/mini-popup/popup/YesNoBoxWithLabels.h"

namespace Korvane::MiniPopup::Popup {

class UIYesNoMessageBoxPopup : public YesNoBoxWithLabels<engine::Text> {};

}  // namespace Korvane::MiniPopup::Popup

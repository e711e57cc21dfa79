#pragma once
// The yes/no box with rich text labels.
#include "engine/ui/RichText.h"
#include "packages/mini-popup/popup/YesNoBoxWithLabels.h"

namespace Korvane::MiniPopup::Popup {

class TMP_UIYesNoMessageBoxPopup : public YesNoBoxWithLabels<engine::RichText> {};

}  // namespace Korvane::MiniPopup::Popup

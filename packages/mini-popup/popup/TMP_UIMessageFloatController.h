#pragma once
// The banner with a rich text label.
#include "engine/ui/RichText.h"
#include "packages/mini-popup/popup/MessageFloatWithLabel.h"

namespace Korvane::MiniPopup::Popup {

class TMP_UIMessageFloatController : public MessageFloatWithLabel<engine::RichText> {};

}  // namespace Korvane::MiniPopup::Popup

#pragma once
// The banner with a plain text label.
#include "engine/ui/Text.h"
#include "packages/mini-popup/popup/MessageFloatWithLabel.h"

namespace Korvane::MiniPopup::Popup {

class UIMessageFloatController : public MessageFloatWithLabel<engine::Text> {};

}  // namespace Korvane::MiniPopup::Popup

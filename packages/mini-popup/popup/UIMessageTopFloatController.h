#pragma once
// The top banner with a plain text label: an empty message has no width and is dropped.
#include "engine/ui/Text.h"
#include "packages/mini-popup/popup/TopFloatWithLabel.h"

namespace Korvane::MiniPopup::Popup {

class UIMessageTopFloatController : public TopFloatWithLabel<engine::Text> {};

}  // namespace Korvane::MiniPopup::Popup

#pragma once
// The loading overlay with a plain text label.
#include "engine/ui/Text.h"
#include "packages/mini-popup/loading/LoadingWithLabel.h"

namespace Korvane::MiniPopup {

class UILoadingController : public LoadingWithLabel<engine::Text> {};

}  // namespace Korvane::MiniPopup

#pragma once
// The loading overlay with a rich text label.
#include "engine/ui/RichText.h"
#include "packages/mini-popup/loading/LoadingWithLabel.h"

namespace Korvane::MiniPopup {

class TMP_UILoadingController : public LoadingWithLabel<engine::RichText> {};

}  // namespace Korvane::MiniPopup

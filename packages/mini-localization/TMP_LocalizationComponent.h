#pragma once
// The localized rich text label.
#include "engine/ui/RichText.h"
#include "packages/mini-localization/LocalizedLabel.h"

namespace Korvane::MiniLocalization {

class TMP_LocalizationComponent : public LocalizedLabel<engine::RichText> {};

}  // namespace Korvane::MiniLocalization

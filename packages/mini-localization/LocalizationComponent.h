#pragma once
// The localized plain text label.
#include "engine/ui/Text.h"
#include "packages/mini-localization/LocalizedLabel.h"

namespace Korvane::MiniLocalization {

class LocalizationComponent : public LocalizedLabel<engine::Text> {
public:
    using LocalizedLabel::mainTxt;
};

}  // namespace Korvane::MiniLocalization

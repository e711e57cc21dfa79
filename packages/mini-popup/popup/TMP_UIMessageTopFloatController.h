#pragma once
// The top banner with a rich text label: a message is as wide as its first line, and one
// that lays out no line at all (nothing visible) is dropped.
#include "engine/ui/RichText.h"
#include "packages/mini-popup/popup/TopFloatWithLabel.h"

namespace Korvane::MiniPopup::Popup {

class TMP_UIMessageTopFloatController : public TopFloatWithLabel<engine::RichText> {
protected:
    std::optional<float> MessageWidth(engine::TextLabel& label, const std::string& msg) const override;
};

}  // namespace Korvane::MiniPopup::Popup

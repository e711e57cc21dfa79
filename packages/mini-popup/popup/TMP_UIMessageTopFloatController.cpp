/*
 * Measures rich text messages for the top banner and registers that banner as a component.
 */
#include "packages/mini-popup/popup/TMP_UIMessageTopFloatController.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/TextMeasurer.h"

namespace Korvane::MiniPopup::Popup {

std::optional<float> TMP_UIMessageTopFloatController::MessageWidth(engine::TextLabel& label,
                                                                   const std::string& msg) const {
    // The text must be set first, because the visible text is read back from the label.
    label.text = msg;
    const std::string visible = label.visibleText();
    if (visible.empty()) return std::nullopt;
    // Without a line break, find gives npos and substr keeps everything; "Hi\nall" is measured as
    // "Hi".
    const std::string firstLine = visible.substr(0, visible.find('\n'));
    return engine::TextMeasurer::Current().Measure(label.font, label.fontSize, label.bold, firstLine).x;
}

ENGINE_REGISTER_COMPONENT(TMP_UIMessageTopFloatController)

}  // namespace Korvane::MiniPopup::Popup

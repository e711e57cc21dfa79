/*
 * Registers the rich text message box; its overrides are in the header.
 */
#include "packages/mini-popup/popup/TMP_UIMessageBoxPopup.h"

#include "engine/scene/ComponentRegistry.h"

namespace Korvane::MiniPopup::Popup {

ENGINE_REGISTER_COMPONENT(TMP_UIMessageBoxPopup)

}  // namespace Korvane::MiniPopup::Popup

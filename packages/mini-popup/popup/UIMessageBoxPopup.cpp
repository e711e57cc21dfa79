/*
 * Registers the plain text message box; its behaviour is all inherited.
 */
#include "packages/mini-popup/popup/UIMessageBoxPopup.h"

#include "engine/scene/ComponentRegistry.h"

namespace Korvane::MiniPopup::Popup {

ENGINE_REGISTER_COMPONENT(UIMessageBoxPopup)

}  // namespace Korvane::MiniPopup::Popup

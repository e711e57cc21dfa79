/*
 * Registers the plain-text top banner as a component; its scrolling is inherited.
 */
#include "packages/mini-popup/popup/UIMessageTopFloatController.h"

#include "engine/scene/ComponentRegistry.h"

namespace Korvane::MiniPopup::Popup {

ENGINE_REGISTER_COMPONENT(UIMessageTopFloatController)

}  // namespace Korvane::MiniPopup::Popup

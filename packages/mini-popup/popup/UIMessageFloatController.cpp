/*
 * Registers the plain-text banner as a component; all its behaviour is inherited.
 */
#include "packages/mini-popup/popup/UIMessageFloatController.h"

#include "engine/scene/ComponentRegistry.h"

namespace Korvane::MiniPopup::Popup {

ENGINE_REGISTER_COMPONENT(UIMessageFloatController)

}  // namespace Korvane::MiniPopup::Popup

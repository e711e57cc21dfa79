/*
 * Registers the rich text banner as a component; its behaviour is inherited.
 */
#include "packages/mini-popup/popup/TMP_UIMessageFloatController.h"

#include "engine/scene/ComponentRegistry.h"

namespace Korvane::MiniPopup::Popup {

ENGINE_REGISTER_COMPONENT(TMP_UIMessageFloatController)

}  // namespace Korvane::MiniPopup::Popup

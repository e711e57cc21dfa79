/*
 * Registers the plain-text yes/no box as a component; its behaviour is inherited.
 */
#include "packages/mini-popup/popup/UIYesNoMessageBoxPopup.h"

#include "engine/scene/ComponentRegistry.h"

namespace Korvane::MiniPopup::Popup {

ENGINE_REGISTER_COMPONENT(UIYesNoMessageBoxPopup)

}  // namespace Korvane::MiniPopup::Popup

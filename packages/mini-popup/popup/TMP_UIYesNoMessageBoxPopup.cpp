/*
 * Registers the rich text yes/no box as a component; its behaviour is inherited.
 */
#include "packages/mini-popup/popup/TMP_UIYesNoMessageBoxPopup.h"

#include "engine/scene/ComponentRegistry.h"

namespace Korvane::MiniPopup::Popup {

ENGINE_REGISTER_COMPONENT(TMP_UIYesNoMessageBoxPopup)

}  // namespace Korvane::MiniPopup::Popup

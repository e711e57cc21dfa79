/*
 * Registers the popup base with the engine's component registry, nothing more.
 */
#include "packages/mini-popup/core/UIPopupBase.h"

#include "engine/scene/ComponentRegistry.h"

namespace Korvane::MiniPopup::Core {

ENGINE_REGISTER_COMPONENT(UIPopupBase)

}  // namespace Korvane::MiniPopup::Core

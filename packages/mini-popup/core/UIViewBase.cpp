/*
 * Registers the view base as a component; its hooks are inline.
 */
#include "packages/mini-popup/core/UIViewBase.h"

#include "engine/scene/ComponentRegistry.h"

namespace Korvane::MiniPopup::Core {

ENGINE_REGISTER_COMPONENT(UIViewBase)

}  // namespace Korvane::MiniPopup::Core

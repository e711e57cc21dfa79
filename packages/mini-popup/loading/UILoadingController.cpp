/*
 * Registers the plain text loading overlay; its behaviour is all inherited.
 */
#include "packages/mini-popup/loading/UILoadingController.h"

#include "engine/scene/ComponentRegistry.h"

namespace Korvane::MiniPopup {

ENGINE_REGISTER_COMPONENT(UILoadingController)

}  // namespace Korvane::MiniPopup

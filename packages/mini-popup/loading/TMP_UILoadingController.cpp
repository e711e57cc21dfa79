/*
 * Registers the rich text loading overlay; its behaviour is all inherited.
 */
#include "packages/mini-popup/loading/TMP_UILoadingController.h"

#include "engine/scene/ComponentRegistry.h"

namespace Korvane::MiniPopup {

ENGINE_REGISTER_COMPONENT(TMP_UILoadingController)

}  // namespace Korvane::MiniPopup

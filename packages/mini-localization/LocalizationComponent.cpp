/*
 * Registers the plain text label, whose behaviour comes from LocalizedLabel.
 */
#include "packages/mini-localization/LocalizationComponent.h"

#include "engine/scene/ComponentRegistry.h"

namespace Korvane::MiniLocalization {

ENGINE_REGISTER_COMPONENT(LocalizationComponent)

}  // namespace Korvane::MiniLocalization

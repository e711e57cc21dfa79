/*
 * Registers the label component, whose behaviour comes entirely from
 * LocalizedLabel<engine::RichText>.
 */
#include "packages/mini-localization/TMP_LocalizationComponent.h"

#include "engine/scene/ComponentRegistry.h"

namespace Korvane::MiniLocalization {

ENGINE_REGISTER_COMPONENT(TMP_LocalizationComponent)

}  // namespace Korvane::MiniLocalization

/*
 * Registers the Everything component from a single source file.
 */
#include "common/engine/Everything.h"

#include "engine/scene/ComponentRegistry.h"

namespace testing_support {

ENGINE_REGISTER_COMPONENT(Everything)

}  // namespace testing_support

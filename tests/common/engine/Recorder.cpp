/*
 * Holds the one journal that Recorders append to, and registers the component.
 */
#include "common/engine/Recorder.h"

#include "engine/scene/ComponentRegistry.h"

namespace testing_support {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

ENGINE_REGISTER_COMPONENT(Recorder)

}  // namespace testing_support

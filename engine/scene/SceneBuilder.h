#pragma once
// Engine internals: builds object trees from their descriptions (scene files, templates and
// copies of live objects) without attaching them to a scene or running any hook. Either the
// whole description is built, or nothing is and one error line names the file and the object.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Json.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneBuilder {
public:
    // Objects outside a copied tree that references in its description point at
    // ({"$external": index}).
    using Externals = std::vector<Ref<Object>>;

    static std::vector<std::unique_ptr<GameObject>> Build(const std::vector<const Json*>& roots, std::string_view file,
                                                          const Externals* externals = nullptr);

private:
    class Builder;
};

}  // namespace engine

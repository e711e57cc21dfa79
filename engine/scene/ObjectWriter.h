#pragma once
// Engine internals: the description of a live object tree, as a file would give it, for
// copying it. References inside the tree are stored by position (so equal names do no harm),
// references outside it as entries of a side list.
#include "engine/scene/GameObject.h"
#include "engine/scene/Json.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

class ObjectWriter {
public:
    static Json Describe(const GameObject& root, SceneBuilder::Externals& externals);
};

}  // namespace engine

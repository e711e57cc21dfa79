/*
 * Collects sibling indices from the object up to its root, adds the scene flag and reverses the
 * lot: child 0 of kept root 2 gives {1, 2, 0}. A parent's key is a prefix of its child's, so it
 * sorts first.
 */
#include "engine/scene/TreeOrder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

std::vector<int> TreeOrderKey(const GameObject& object) {
    std::vector<int> key;
    for (const GameObject* o = &object; o; o = o->parent()) key.push_back(o->GetSiblingIndex());
    key.push_back(object.scene() == &World::Get().keptScene() ? 1 : 0);
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace engine

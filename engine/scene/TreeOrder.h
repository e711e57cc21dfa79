#pragma once
// Where an object stands in the scene tree, as a key that sorts in drawing order: the active
// scene before the kept objects, roots in order, parents before their children, earlier
// siblings before later ones.
#include <vector>

namespace engine {

class GameObject;

std::vector<int> TreeOrderKey(const GameObject& object);

}  // namespace engine

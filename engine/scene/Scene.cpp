/*
 * Frees a scene's root objects when the scene goes, and looks roots up by exact name.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

Scene::~Scene() {
    for (GameObject* root : roots_) delete root;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (GameObject* root : roots_)
        if (root->name() == name) return root;
    return nullptr;
}

}  // namespace engine

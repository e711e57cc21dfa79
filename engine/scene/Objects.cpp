/*
 * Free functions over the whole world: destroying objects, keeping them across scene loads and
 * searching for them. Destruction is passed on to World, and null is ignored. The searches share
 * VisitRoots, which takes the active scene's roots before the kept scene's and stops once a
 * visitor returns false.
 */
#include "engine/scene/Objects.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

void Destroy(GameObject* object) {
    if (object) World::Get().QueueDestroy(*object);
}

void Destroy(Component* component) {
    if (component) World::Get().QueueDestroy(*component);
}

void DestroyImmediate(GameObject* object) {
    if (object) World::Get().DestroyNow(*object);
}

void DestroyImmediate(Component* component) {
    if (component) World::Get().DestroyNow(*component);
}

void DontDestroyOnLoad(GameObject& object) {
    // Scenes hold roots only, so a child passed in takes its whole tree along. A tree already
    // kept, or not yet in a scene, is left alone.
    GameObject& root = object.root();
    Scene& kept = World::Get().keptScene();
    if (root.scene() == &kept || !root.scene()) return;
    World::Get().RemoveRoot(&root);
    World::Get().AddRoot(kept, &root);
}

namespace {

// False means stop the whole walk; an inactive object returns true, so only its subtree is
// skipped. The loops run over the live lists, so a visitor must not add or remove components or
// children of the objects being walked.
bool VisitActive(GameObject& object, const std::function<bool(Component&)>& visitor) {
    if (!object.activeInHierarchy()) return true;
    for (Component* c : object.components())
        if (!visitor(*c)) return false;
    for (GameObject* child : object.children())
        if (!VisitActive(*child, visitor)) return false;
    return true;
}

template <class Visit>
bool VisitRoots(Visit visit) {
    for (Scene* scene : {&World::Get().activeScene(), &World::Get().keptScene()}) {
        // A local copy, so changes to the scene's root list during a visit do not disturb the
        // loop.
        std::vector<GameObject*> roots = scene->GetRootGameObjects();
        for (GameObject* root : roots)
            if (!visit(*root)) return false;
    }
    return true;
}

GameObject* FindActiveByName(GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (GameObject* child : object.children())
        if (GameObject* found = FindActiveByName(*child, name)) return found;
    return nullptr;
}

}  // namespace

void VisitActiveComponents(const std::function<bool(Component&)>& visitor) {
    VisitRoots([&](GameObject& root) { return VisitActive(root, visitor); });
}

GameObject* FindByPath(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/Canvas/popup/btn" splits into first "Canvas" and rest "popup/btn". Roots that share a name
    // are tried in turn until one holds the rest, and inactive objects count.
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    GameObject* found = nullptr;
    VisitRoots([&](GameObject& root) {
        if (root.name() != first) return true;
        found = rest.empty() ? &root : root.Find(rest);
        return found == nullptr;
    });
    return found;
}

GameObject* FindGameObject(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) {
        GameObject* found = FindByPath(nameOrPath);
        // Only the first match is looked at: if it is inactive the result is null. A bare name
        // skips inactive objects during the search instead.
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    GameObject* found = nullptr;
    VisitRoots([&](GameObject& root) {
        found = FindActiveByName(root, nameOrPath);
        return found == nullptr;
    });
    return found;
}

}  // namespace engine

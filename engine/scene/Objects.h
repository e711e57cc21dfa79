#pragma once
// Making, finding and destroying scene objects.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace engine {

// Copies of a template or of a live object. The copy bears the source's name and keeps its
// active state; references inside the copied tree point into the copy, references to objects
// outside it stay as they are. Without a position the copy keeps the source's local placement
// under `parent` (a template at the root keeps its own placement in the world; a live object
// copied to the root stands where the source stands); with one, it is put at that world
// position. The copy's hooks run once it is placed. Null (with an error line) when the
// template cannot be built.
GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
GameObject* Instantiate(const Template& source, Vector3 position, GameObject* parent = nullptr);
GameObject* Instantiate(const Template& source, Vector3 position, float rotation, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject& source, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject& source, Vector3 position, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject& source, Vector3 position, float rotation, GameObject* parent = nullptr);
// The copy of a component's object, returning the copied component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& source, GameObject* parent = nullptr) {
    GameObject* copy = Instantiate(source.gameObject(), parent);
    if (!copy) return nullptr;
    auto all = source.gameObject().template GetComponents<T>();
    auto copies = copy->template GetComponents<T>();
    for (std::size_t i = 0; i < all.size() && i < copies.size(); ++i)
        if (all[i] == &source) return copies[i];
    return nullptr;
}

// Destroys at the end of the frame: first OnDisable down the tree (parents before children),
// then OnDestroy (parents before children), then the objects go and every Ref to them reads
// null. Destroying a Transform is refused; null is ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
// The same at once, for tools and tests (never from a component's own hook).
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

// Keeps a root object (or the root of the given object) and its children across scene loads.
void DontDestroyOnLoad(GameObject& object);

// Visits the components of every object active in the hierarchy, in the loaded scenes (the
// active scene first, then the kept objects), depth first; stop by returning false.
void VisitActiveComponents(const std::function<bool(Component&)>& visitor);

template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    VisitActiveComponents([&found](Component& c) {
        found = dynamic_cast<T*>(&c);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    VisitActiveComponents([&found](Component& c) {
        if (auto* t = dynamic_cast<T*>(&c)) found.push_back(t);
        return true;
    });
    return found;
}

// The first object active in the hierarchy with this name (depth first, as above), or the
// object at a "/"-path from the roots when the name contains "/"; null when none.
GameObject* FindGameObject(std::string_view nameOrPath);
// The object at a "/"-path from the roots of the loaded scenes, active or not ("/Canvas/btn"
// or "Canvas/btn").
GameObject* FindByPath(std::string_view path);

}  // namespace engine

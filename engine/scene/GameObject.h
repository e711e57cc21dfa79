#pragma once
// A named node of the scene tree: its own active flag, a parent, ordered children and its
// components, the first of which is always its Transform (a RectTransform on interface
// objects). Objects belong to a scene; the scene and the parents own them.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class RectTransform;
class Scene;
class Transform;

class GameObject final : public Object {
public:
    enum class TransformKind { Plain, Rect };

    // A new active object under `parent`, or at the root of the active scene.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr,
                              TransformKind kind = TransformKind::Plain);
    // The same with a RectTransform, for interface objects.
    static GameObject* CreateUI(std::string name, GameObject* parent = nullptr) {
        return Create(std::move(name), parent, TransformKind::Rect);
    }

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake/OnEnable below; deactivating runs OnDisable and stops the routines
    // of every component below.
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    // Null for objects with a plain Transform.
    RectTransform* rectTransform() const;

    // The scene this object belongs to (null while it is being built).
    Scene* scene() const;
    GameObject* parent() const { return parent_; }
    GameObject& root();
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    // Keeps the world position by default (false keeps the local one). Null moves the object
    // to the root of its scene. Refuses (with an error line) to make an object its own ancestor.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject& ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The descendant reached by a "/"-separated path of child names (first match at each
    // step, inactive ones included), or null. An empty path gives this object.
    GameObject* Find(std::string_view path) const;
    // "/" + the names from the root, e.g. "/Canvas/popupStatus/btnClose".
    std::string Path() const;

    const std::vector<Component*>& components() const { return components_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Adds a new T. Adding a RectTransform to a plain object replaces its Transform.
    template <class T>
    T* AddComponent();
    // Adds a component of a registered class by name; null (and an error line) when unknown.
    Component* AddComponent(std::string_view className);

    // Engine use: attaches a component built elsewhere and runs its hooks as AddComponent does.
    Component* Attach(std::unique_ptr<Component> component, const ComponentType* type);

private:
    friend class World;
    friend class Scene;
    friend class SceneBuilder;
    friend class RectTransform;

    GameObject(std::string name, TransformKind kind);
    RectTransform* AddRectTransform();
    static std::unique_ptr<GameObject> MakeDetached(std::string name, TransformKind kind);
    void UpdateActiveInHierarchy();
    // The list this object stands in (its parent's children or its scene's roots), or null.
    std::vector<GameObject*>* siblings() const;

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    Transform* transform_ = nullptr;
    std::vector<GameObject*> children_;   // owned
    std::vector<Component*> components_;  // owned; [0] is the transform
};

// ---- component lookups (templates) ----

template <class T>
T* GameObject::GetComponent() const {
    for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (GameObject* child : children_)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
T* Component::AddComponent() const {
    return gameObject_->AddComponent<T>();
}

}  // namespace engine

namespace engine {

// The registered class of a C++ type, or null (defined with the registry).
const ComponentType* FindComponentType(const std::type_info& type);

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if constexpr (std::is_same_v<T, RectTransform>) {
        return AddRectTransform();
    } else {
        static_assert(!std::is_base_of_v<Transform, T>, "every object already has its Transform");
        return static_cast<T*>(Attach(std::make_unique<T>(), FindComponentType(typeid(T))));
    }
}

template <class T>
std::string AssignRef(Ref<T>& slot, Object* target) {
    if (!target) {
        slot.reset();
        return {};
    }
    if (auto* exact = dynamic_cast<T*>(target)) {
        slot = exact;
        return {};
    }
    GameObject* object = dynamic_cast<GameObject*>(target);
    if (!object) object = &static_cast<Component*>(target)->gameObject();
    if constexpr (std::is_same_v<T, GameObject>) {
        slot = object;
        return {};
    } else if constexpr (std::is_base_of_v<Transform, T>) {
        if (auto* t = dynamic_cast<T*>(&object->transform())) {
            slot = t;
            return {};
        }
    } else if constexpr (std::is_base_of_v<Component, T>) {
        if (T* c = object->GetComponent<T>()) {
            slot = c;
            return {};
        }
    } else {
        static_assert(std::is_same_v<T, Object>, "a Ref field points at a game object or a component");
        slot = target;
        return {};
    }
    return "\"" + object->name() + "\" has no " + std::string(ShortTypeName(typeid(T)));
}

}  // namespace engine

// Every object has a transform; reaching it should need no further include.
#include "engine/scene/Transform.h"

/*
 * Builds and edits the scene tree: construction, parenting, sibling order, path lookup and
 * component attachment. An object without a parent_ finds its scene in its own scene_; descendants
 * climb to their root to learn theirs. Create, SetActive and SetParent change flags and links
 * first and end in UpdateActiveInHierarchy, which compares the wanted state with the cached
 * activeInHierarchy_ and calls World only when they differ.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(std::string name, TransformKind kind) : name_(std::move(name)) {
    std::unique_ptr<Transform> transform;
    if (kind == TransformKind::Rect)
        transform = std::make_unique<RectTransform>();
    else
        transform = std::make_unique<Transform>();
    // Wired by hand instead of through Attach, so no hook runs and type_ is not set here.
    transform->gameObject_ = this;
    transform_ = transform.get();
    // components_ owns the transform from here on; transform_ is a plain alias of slot 0, and the
    // two must change together.
    components_.push_back(transform.release());
}

// The constructor is private, so make_unique could not call it. The result has no parent and no
// scene, and so stays inactive until it is linked into a tree.
std::unique_ptr<GameObject> GameObject::MakeDetached(std::string name, TransformKind kind) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), kind));
}

GameObject* GameObject::Create(std::string name, GameObject* parent, TransformKind kind) {
    GameObject* object = MakeDetached(std::move(name), kind).release();
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
    } else {
        World::Get().AddRoot(World::Get().activeScene(), object);
    }
    // Must follow the linking: an object with neither parent nor scene counts as unattached and
    // would be left inactive.
    object->UpdateActiveInHierarchy();
    return object;
}

// Deletes the subtree, children before own components. It does not take this object out of its
// parent's children_ or its scene's roots, so whoever deletes it must unlink it; that also lets
// the loop run over children_ undisturbed.
GameObject::~GameObject() {
    for (GameObject* child : children_) delete child;
    children_.clear();
    // The transform goes last: other components may still look at it while they are deleted.
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) delete *it;
    components_.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    // The parent's cached flag already covers all ancestors, so one step up is enough. Under an
    // inactive parent, an object with activeSelf_ true gets false here and nothing runs.
    const bool attached = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    const bool should = activeSelf_ && attached;
    if (should == activeInHierarchy_) return;
    if (should)
        World::Get().Activate(*this);
    else
        World::Get().Deactivate(*this);
}

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

// An object counts as its own child here. SetParent relies on that to refuse an object as its own
// parent, and ObjectWriter to treat the copied root as inside the tree.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // A detached object also has a null parent_, so scene_ is tested too: without a scene,
    // SetParent(nullptr) goes on and adds it to the active scene.
    if (parent == parent_ && (parent || scene_)) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot make \"" + name_ + "\" a child of its own descendant \"" + parent->name_ + "\"");
        return;
    }
    // World values and scene are read while the old links still stand, since they depend on the
    // chain of parents.
    const Vector3 position = transform_->position();
    const float rotation = transform_->rotation();
    const Vector3 scale = transform_->lossyScale();
    Scene* scene = this->scene();

    if (parent_)
        std::erase(parent_->children_, this);
    else
        World::Get().RemoveRoot(this);
    World::Get().TreeChanged();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    } else {
        World::Get().AddRoot(scene ? *scene : World::Get().activeScene(), this);
    }
    Transform::Moved();  // the descendants' world maps too

    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->transform_->lossyScale() : Vector3::One();
        // World scale 6 under a parent scaled 2 gives local 3. Where the parent's scale is 0, the
        // world value is kept, as a division would give infinity or NaN.
        auto divide = [](float v, float by) { return by == 0 ? v : v / by; };
        transform_->SetLocalScale(
            {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
        transform_->SetRotation(rotation);
        transform_->SetPosition(position);
    }
    // Comes last, so that hooks run by a change of state find the new parent and placement.
    UpdateActiveInHierarchy();
}

std::vector<GameObject*>* GameObject::siblings() const {
    if (parent_) return &parent_->children_;
    Scene* scene = this->scene();
    return scene ? &scene->roots_ : nullptr;
}

int GameObject::GetSiblingIndex() const {
    std::vector<GameObject*>* list = siblings();
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<GameObject*>* list = siblings();
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), this);
    if (it == list->end()) return;
    // Erased before the clamp, so index counts among the remaining siblings. In A B C, moving A to
    // 1 gives B A C; moving it to 5 clamps to 2 and gives B C A.
    list->erase(it);
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, this);
    World::Get().TreeChanged();
}

void GameObject::SetAsLastSibling() {
    // The size still counts this object and is one too high; the clamp in SetSiblingIndex brings
    // it down.
    if (std::vector<GameObject*>* list = siblings()) SetSiblingIndex(static_cast<int>(list->size()));
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    if (path.empty()) return const_cast<GameObject*>(current);
    std::size_t start = 0;
    // For "a/b" the pieces are "a" (start 0, slash 1) and "b" (start 2, no slash, so the loop
    // ends). There is no backtracking: if the first child "a" has no "b", the result is null even
    // when a later "a" has one.
    while (current) {
        std::size_t slash = path.find('/', start);
        std::string_view piece =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const GameObject* next = nullptr;
        for (GameObject* child : current->children_)
            if (child->name_ == piece) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    std::string path;
    for (const GameObject* o = this; o; o = o->parent_) path.insert(0, "/" + o->name_);
    return path;
}

Component* GameObject::AddComponent(std::string_view className) {
    const ComponentType* type = ComponentRegistry::Find(className);
    if (!type) {
        Log::Error("Cannot add component \"" + std::string(className) + "\" to \"" + name_ + "\": no such class");
        return nullptr;
    }
    return Attach(std::unique_ptr<Component>(type->create()), type);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const ComponentType* type) {
    Component* c = component.release();
    c->gameObject_ = this;
    c->type_ = type;
    components_.push_back(c);
    // Owner and type are set before waking, so the hooks can use them. On an inactive object
    // nothing is woken here.
    if (activeInHierarchy_) World::Get().WakeComponent(*c);
    return c;
}

RectTransform* GameObject::AddRectTransform() {
    if (RectTransform* rect = rectTransform()) return rect;
    auto* rect = new RectTransform();
    rect->gameObject_ = this;
    rect->SetLocalScale(transform_->localScale());
    rect->SetLocalRotation(transform_->localRotation());
    rect->SetLocalPosition(transform_->localPosition());
    delete transform_;  // handles to the old transform read null from now on
    transform_ = rect;
    // Overwrites the pointer just deleted. Slot 0 must stay the transform, because the destructor
    // walks backwards to delete it last.
    components_[0] = rect;
    return rect;
}

}  // namespace engine

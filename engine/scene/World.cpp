/*
 * Runs the life of objects and components: adopting a tree links it into a scene, activation
 * delivers Awake and OnEnable, enabled components then queue for Start and join the Update list,
 * and destruction delivers OnDisable and OnDestroy before the delete. Hooks may change the tree or
 * destroy things, so the sweeps work on copies and look at the state again after a hook. Flags on
 * the component, set or cleared before the hook they guard, keep hooks paired and stop repeats.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TreeOrder.h"

namespace engine {
namespace {

void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (GameObject* child : object.children()) CollectSubtree(*child, out);
}

// Holds Refs in a separate list because a hook may add or remove components while the caller
// loops; a destroyed one then tests as null.
std::vector<Ref<Component>> SnapshotComponents(const GameObject& object) {
    std::vector<Ref<Component>> components;
    components.reserve(object.components().size());
    for (Component* c : object.components()) components.emplace_back(c);
    return components;
}

}  // namespace

World& World::Get() { return EngineContext::Current().Slot<World>(); }

// Both scenes exist from the start, so the accessors can dereference them without a check.
World::World()
    : active_(std::make_unique<Scene>("Untitled", -1)), kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

Scene& World::activeScene() { return *active_; }
Scene& World::keptScene() { return *kept_; }

void World::SetActiveScene(std::unique_ptr<Scene> scene) { active_ = std::move(scene); }

// A negative index, or one at or past the end, appends. The links to the old parent and scene are
// simply overwritten, so the object must already be out of their lists.
void World::AddRoot(Scene& scene, GameObject* object, int index) {
    orderDirty_ = true;
    Transform::Moved();  // it and its descendants leave their parent's space
    object->parent_ = nullptr;
    object->scene_ = &scene;
    auto& roots = scene.roots_;
    if (index < 0 || index >= static_cast<int>(roots.size()))
        roots.push_back(object);
    else
        roots.insert(roots.begin() + index, object);
}

GameObject* World::Adopt(std::unique_ptr<GameObject> detached, Scene& scene, GameObject* parent,
                         const std::optional<Vector3>& position, const std::optional<float>& rotation) {
    // From here the tree owns the object through raw pointers, and DestroyNow is what deletes it.
    GameObject* object = detached.release();
    Transform::Moved();  // maps kept while it was detached are relative to nothing
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
    } else {
        AddRoot(scene, object);
    }
    // Placed after linking, since the world setters convert through the parent, and before
    // activation, so that Awake sees the final place.
    if (position) object->transform().SetPosition(*position);
    if (rotation) object->transform().SetRotation(*rotation);
    object->UpdateActiveInHierarchy();
    return object;
}

void World::AdoptRoots(std::vector<std::unique_ptr<GameObject>> roots, Scene& scene) {
    std::vector<Ref<GameObject>> added;
    for (auto& root : roots) {
        added.emplace_back(root.get());
        AddRoot(scene, root.release());
    }
    // Refs are needed because a hook of one root may destroy a later one.
    for (const Ref<GameObject>& root : added)
        if (root) root->UpdateActiveInHierarchy();
}

// Only unlinks; the caller must delete the object or attach it elsewhere.
void World::RemoveRoot(GameObject* object) {
    if (Scene* scene = object->scene_) std::erase(scene->roots_, object);
    object->scene_ = nullptr;
}

void World::Activate(GameObject& object) {
    // Mark the whole newly active part first, so hooks see their children active already.
    std::vector<GameObject*> woken;
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.activeInHierarchy_ = true;
        woken.push_back(&o);
        // A child that is itself switched off keeps its whole subtree asleep.
        for (GameObject* child : o.children_)
            if (child->activeSelf_ && !child->activeInHierarchy_) mark(*child);
    };
    mark(object);
    for (GameObject* o : woken) {
        if (!o->activeInHierarchy_) continue;  // a hook above switched it off again
        for (const Ref<Component>& c : SnapshotComponents(*o))
            if (c) Deliver(*c);
    }
}

void World::Deactivate(GameObject& object) {
    std::vector<GameObject*> stopped;
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        // An inactive object ends the descent, since nothing below it can be active. Flags are
        // cleared for the whole subtree before the first OnDisable runs.
        if (!o.activeInHierarchy_) return;
        o.activeInHierarchy_ = false;
        stopped.push_back(&o);
        for (GameObject* child : o.children_) mark(*child);
    };
    mark(object);
    for (GameObject* o : stopped) {
        for (const Ref<Component>& ref : SnapshotComponents(*o)) {
            Component* c = ref.get();
            if (!c) continue;
            // Routines are stopped even on a disabled component, which gets no OnDisable here.
            if (c->routineCount_ > 0) RoutineScheduler::StopAll(*c);
            if (c->enableDelivered_) {
                // Cleared before the hook, so an OnDisable that disables or deactivates again does
                // not get a second call.
                c->enableDelivered_ = false;
                Untrack(*c);
                c->OnDisable();
            }
        }
    }
}

void World::Deliver(Component& c) {
    if (c.isTransform_ || !c.gameObject_->activeInHierarchy_) return;
    // Awake does not depend on enabled_: a disabled component on an active object is awoken too,
    // but gets no OnEnable.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Checked again because Awake may have disabled the component or switched its object off.
    if (c.enabled_ && !c.enableDelivered_ && c.gameObject_->activeInHierarchy_) {
        c.enableDelivered_ = true;
        Track(c);
        c.OnEnable();
        // startQueued_ prevents a second entry when a component is switched off and on again
        // before RunStarts.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.emplace_back(&c);
        }
    }
}

void World::WakeComponent(Component& component) { Deliver(component); }

void World::EnableChanged(Component& c) {
    // On an inactive object only the flag matters: Deactivate has already delivered OnDisable, and
    // Activate will read enabled_ later.
    if (!c.gameObject_ || !c.gameObject_->activeInHierarchy_) return;
    if (c.enabled_) {
        Deliver(c);
    } else if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        Untrack(c);
        c.OnDisable();
    }
}

// Only components that are enabled on active objects, and that may have an Update, are in the
// list: a scene keeps many hidden objects, and a sweep over them would cost every frame.
void World::Track(Component& c) {
    if (c.isTransform_ || c.updateIndex_ >= 0 || !c.wantsUpdate_) return;
    c.updateIndex_ = static_cast<int>(updateList_.size());
    updateList_.push_back(&c);
    orderDirty_ = true;
}

void World::Untrack(Component& c) {
    if (c.updateIndex_ < 0) return;
    // Leaves a hole instead of erasing, so the indices of other components and a running
    // RunUpdates loop stay valid until Compact.
    updateList_[c.updateIndex_] = nullptr;
    c.updateIndex_ = -1;
    ++holes_;
}

// Destroyed but not yet gone: such components start no more.
bool World::Doomed(const Component& c) {
    if (c.destroying_) return true;
    // QueueDestroy marks only the object it is given, so the ancestors must be searched as well.
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        if (o->destroying_) return true;
    return false;
}

void World::RunStarts() {
    // Components enabled by a Start start in this same sweep.
    while (!startQueue_.empty()) {
        std::vector<Ref<Component>> batch;
        // Swapped out because Start may add to the queue; the outer loop picks up what was added.
        batch.swap(startQueue_);
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->isActiveAndEnabled() || Doomed(*c)) continue;  // queued again at its next OnEnable
            c->started_ = true;
            c->Start();
        }
    }
}

void World::RunUpdates() {
    if (orderDirty_) SortByTreeOrder();
    // Components added during the sweep wait for their Start in the next frame.
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        c->Update();
        // The slot is compared first because Update may have untracked or destroyed c; the slot is
        // then null and c is not touched.
        if (updateList_[i] == c && !c->wantsUpdate_) Untrack(*c);  // it does not override Update
    }
    Compact();
}

// Shifts the survivors down in order and renumbers them: [A, null, B] becomes [A, B], with B at
// index 1. It must not run inside the RunUpdates loop, which relies on fixed slots.
void World::Compact() {
    if (holes_ == 0) return;
    holes_ = 0;
    std::size_t kept = 0;
    for (Component* c : updateList_) {
        if (!c) continue;
        c->updateIndex_ = static_cast<int>(kept);
        updateList_[kept++] = c;
    }
    updateList_.resize(kept);
}

// Only when something was enabled or moved: a quiet frame pays nothing for the order.
void World::SortByTreeOrder() {
    orderDirty_ = false;
    // Removes the nulls first, since the loop below dereferences each entry.
    Compact();
    if (updateList_.size() < 2) return;
    struct Entry {
        std::vector<int> key;
        Component* component;
    };
    std::vector<Entry> entries;
    entries.reserve(updateList_.size());
    for (Component* c : updateList_) {
        std::vector<int> key = TreeOrderKey(*c->gameObject_);
        key[0] = 1 - key[0];  // kept objects first: made at the start, they always went first
        // Below any child's place, so an object's components go before its children's.
        const auto& own = c->gameObject_->components_;
        // The first component gets -1073741824, so {1, 2, -1073741824} sorts before a child's {1,
        // 2, 0, ...}; later components count up from there and keep their order on the object.
        key.push_back(static_cast<int>(std::find(own.begin(), own.end(), c) - own.begin()) - (1 << 30));
        entries.push_back({std::move(key), c});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        updateList_[i] = entries[i].component;
        updateList_[i]->updateIndex_ = static_cast<int>(i);
    }
}

// Only marks and queues; the object stays in the tree until ProcessDestroyQueue. Repeated requests
// are ignored.
void World::QueueDestroy(GameObject& object) {
    if (object.destroying_) return;
    object.destroying_ = true;
    destroyQueue_.emplace_back(&object);
}

void World::QueueDestroy(Component& component) {
    if (component.isTransform_) {
        Log::Error("Cannot destroy the Transform of \"" + component.name() + "\"; destroy the object instead");
        return;
    }
    if (component.destroying_) return;
    component.destroying_ = true;
    destroyQueue_.emplace_back(&component);
}

void World::ProcessDestroyQueue() {
    // Hooks run by the batch may queue more, so this repeats until nothing is left.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        for (const Ref<Object>& ref : batch) {
            Object* target = ref.get();
            // Already gone, for instance a component whose object was destroyed earlier in the
            // batch.
            if (!target) continue;
            if (auto* object = dynamic_cast<GameObject*>(target))
                DestroyNow(*object);
            else
                DestroyNow(*static_cast<Component*>(target));
        }
    }
}

void World::DestroyNow(GameObject& object) {
    Ref<GameObject> self(&object);
    object.destroying_ = true;
    if (object.activeInHierarchy_) Deactivate(object);  // OnDisable, parents first; routines stop
    // Collected after Deactivate, so that changes its hooks made to the tree are included.
    std::vector<GameObject*> all;
    CollectSubtree(object, all);
    for (GameObject* o : all) {
        for (const Ref<Component>& ref : SnapshotComponents(*o)) {
            Component* c = ref.get();
            // A component that was never awoken gets no OnDestroy.
            if (!c || !c->awoken_) continue;
            c->awoken_ = false;  // OnDestroy once
            c->OnDestroy();
        }
    }
    // A hook may have destroyed this same object already; touching or deleting it again would be
    // an error.
    if (!self) return;
    // Unlinked before the delete, so the parent or scene list keeps no dangling pointer.
    if (GameObject* parent = object.parent_)
        std::erase(parent->children_, &object);
    else
        RemoveRoot(&object);
    delete &object;
}

void World::DestroyNow(Component& c) {
    if (c.isTransform_) {
        QueueDestroy(c);  // logs the refusal
        return;
    }
    Ref<Component> self(&c);
    if (c.routineCount_ > 0) RoutineScheduler::StopAll(c);
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        Untrack(c);
        c.OnDisable();
    }
    // OnDisable may have destroyed the component, so self is tested before c is read, and again
    // after OnDestroy.
    if (self && c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
    }
    if (!self) return;
    std::erase(c.gameObject_->components_, &c);
    delete &c;
}

void World::Reset() {
    // Hooks may make or destroy objects while the world winds down; a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        // Copied from both scenes, because DestroyNow erases from the lists themselves.
        std::vector<GameObject*> roots = active_->roots_;
        roots.insert(roots.end(), kept_->roots_.begin(), kept_->roots_.end());
        if (roots.empty() && destroyQueue_.empty()) break;
        for (GameObject* root : roots) {
            Ref<GameObject> alive(root);
            if (alive) DestroyNow(*root);
        }
        ProcessDestroyQueue();
    }
    // Whatever is still queued after the last round is dropped without being processed.
    destroyQueue_.clear();
    startQueue_.clear();
    active_ = std::make_unique<Scene>("Untitled", -1);
    kept_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    Compact();
}

}  // namespace engine

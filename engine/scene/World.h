#pragma once
// Engine internals: the loaded scenes and the lifecycle bookkeeping (Start queue, Update list,
// destruction queue). Game code uses GameObject, Component, Objects.h and SceneManager instead.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

class Component;
class GameObject;

// One per engine context (EngineContext.h): its teardown destroys every object, hooks running.
class World {
public:
    static World& Get();
    World();
    // The context's teardown, before anything else of the context goes.
    static constexpr bool WINDS_DOWN_FIRST = true;
    void WindDown() { Reset(); }

    Scene& activeScene();
    Scene& keptScene();
    // Makes `scene` the active one; the previous active scene must have been emptied.
    void SetActiveScene(std::unique_ptr<Scene> scene);

    // Puts a detached tree under `parent` (or at the root of `scene`), places it, then runs the
    // hooks of whatever became active.
    GameObject* Adopt(std::unique_ptr<GameObject> detached, Scene& scene, GameObject* parent,
                      const std::optional<Vector3>& position = {}, const std::optional<float>& rotation = {});

    // Adds every root first and only then runs the hooks, so Awake finds the whole scene there.
    void AdoptRoots(std::vector<std::unique_ptr<GameObject>> roots, Scene& scene);

    // Roots of a scene (ownership moves with the object).
    void AddRoot(Scene& scene, GameObject* object, int index = -1);
    void RemoveRoot(GameObject* object);

    // The object (and everything below) has just become active / inactive in the hierarchy.
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    // Awake/OnEnable of one component newly attached to an active object, or newly enabled.
    void WakeComponent(Component& component);
    void EnableChanged(Component& component);

    void Track(Component& component);
    void Untrack(Component& component);
    // An object moved in the tree (new parent, sibling place or scene): Update order follows.
    void TreeChanged() { orderDirty_ = true; }

    void RunStarts();
    void RunUpdates();

    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void ProcessDestroyQueue();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

    // Destroys every object of every scene (with their hooks) and forgets all bookkeeping.
    void Reset();

private:
    void Deliver(Component& component);
    void Compact();
    void SortByTreeOrder();
    static bool Doomed(const Component& component);

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    std::vector<Component*> updateList_;  // may hold nulls between compactions
    std::size_t holes_ = 0;               // the nulls in it
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    bool updating_ = false;
    bool orderDirty_ = false;  // the Update list may stray from tree order
};

}  // namespace engine

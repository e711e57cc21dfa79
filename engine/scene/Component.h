#pragma once
// A behaviour attached to a game object. The engine calls the hooks in this order:
//   Awake       once, when the object is first active in the hierarchy (at creation when it is
//               created active, otherwise at its first activation)
//   OnEnable    after Awake, and whenever the component becomes enabled in an active hierarchy
//   Start       once, at the start of the Update step of the first frame in which the component
//               is enabled and active, before its first Update
//   Update      every frame while enabled and active; only components that override it are
//               visited (do not call Component::Update from an override). They are visited in
//               tree order: the objects kept across loads before the active scene's, parents
//               before their children, earlier siblings first, and on one object in the order
//               of its components. One enabled during the sweep waits for the next frame; a
//               move during it changes the order from the next frame on.
//   OnDisable   when the object or a parent is deactivated, on SetEnabled(false), and before
//               destruction (only after a matching OnEnable)
//   OnDestroy   at destruction, for components that were awoken
// Components on an inactive object (or under an inactive parent) receive nothing.
// Constructors must not touch the scene: components are built before they are attached.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
struct ComponentType;
template <class Self>
class FieldTableBuilder;
template <class Self>
class ActionTableBuilder;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    // The object's name.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The name the class is registered under (or its C++ name when it is not registered).
    std::string_view ClassName() const;
    // "name (ClassName)", for log lines.
    std::string ToString() const;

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
    template <class T>
    T* AddComponent() const;

    // Runs the routine at once up to its first wait, then from the frame loop. Logs an error
    // and does nothing when the object is inactive. The routine belongs to this component: it
    // stops when the object is deactivated or destroyed (disabling the component does not
    // stop it), on StopCoroutine and on StopAllCoroutines.
    RoutineHandle StartCoroutine(Routine routine);
    // The same for a callable returning a Routine (a lambda with captures): the callable is
    // kept alive inside the routine, so its captures stay valid.
    template <class F>
    requires std::is_invocable_r_v<Routine, F&> RoutineHandle StartCoroutine(F callable) {
        return StartCoroutine(RoutineFromCallable(std::move(callable)));
    }
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // No fields and no actions of its own (see FieldTable.h and ActionTable.h).
    template <class Self>
    static void DescribeFields(FieldTableBuilder<Self>&) {}
    template <class Self>
    static void DescribeActions(ActionTableBuilder<Self>&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    friend class Transform;

    GameObject* gameObject_ = nullptr;
    mutable const ComponentType* type_ = nullptr;  // looked up on first use when null
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool wantsUpdate_ = true;
    bool destroying_ = false;
    bool isTransform_ = false;
    int routineCount_ = 0;
    int updateIndex_ = -1;  // place in the Update list, -1 when not in it
};

}  // namespace engine

#include "engine/scene/ActionTable.h"
#include "engine/scene/FieldTable.h"
#include "engine/scene/GameObject.h"

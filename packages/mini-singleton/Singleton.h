#pragma once
// Base of a scene component of which one instance is meant to live (the popup and language
// managers). The first instance to wake is published; a later one destroys its whole object at
// once. Instance() finds an active instance that has not woken yet, so callers may reach the
// manager from their own Awake. Nothing here keeps the object across scene loads.
//
//     class UIManager : public Korvane::MiniSingleton::Singleton<UIManager> {
//     protected:
//         void OnInit() override;  // one-time set-up
//     };
#include "engine/scene/Component.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Ref.h"

namespace Korvane::MiniSingleton {

template <class T>
class Singleton : public engine::Component {
public:
    // The published instance. When none is, the first active T of the loaded scenes becomes it
    // (and is prepared); null when there is none. Never creates an object.
    static T* Instance() {
        if (!IsExists()) {
            instance = engine::FindObjectOfType<T>();
            if (instance) static_cast<Singleton*>(instance.get())->Init();
        }
        return instance.get();
    }

    // Whether an instance is published and its object not yet destroyed.
    static bool IsExists() { return static_cast<bool>(instance); }

    // Derived classes that need Awake call this first.
    void Awake() override {
        if (IsExists() && instance.get() != this) {
            engine::Destroy(&gameObject());  // the newcomer is never prepared
            return;
        }
        if (!IsExists()) instance = static_cast<T*>(this);
        Init();
    }

protected:
    // Runs once per instance, when it is published or found.
    virtual void OnInit() {}

private:
    void Init() {
        if (isInit) return;
        isInit = true;
        OnInit();
    }

    bool isInit = false;
    // A Ref reads null once the object is gone (a reloaded scene, a reset world).
    static inline engine::Ref<T> instance;
};

}  // namespace Korvane::MiniSingleton

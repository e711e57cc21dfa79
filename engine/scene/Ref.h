#pragma once
// A checked handle to a game object or component: it reads as null once the target has been
// destroyed, so a field that outlives its target never dangles. Fields of components that point
// at other scene parts are Refs; a raw pointer is fine only for the moment of a call.
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Object.h"

namespace engine {

[[noreturn]] void DieOnDeadRef(const char* typeName);

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a pointer
    Ref(T* target) : target_(target), life_(target ? target->lifeline() : LifelineHandle()) {}  // NOLINT
    Ref(T& target) : Ref(&target) {}                                                            // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT

    // The target, or null once it has been destroyed.
    T* get() const { return life_.alive() ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT: lets a Ref go where a pointer is expected
    // Using a destroyed target is a programming error: say which type and stop, rather than
    // corrupting memory.
    T* operator->() const {
        T* p = get();
        if (!p) DieOnDeadRef(typeid(T).name());
        return p;
    }
    T& operator*() const { return *operator->(); }

    void reset() { *this = Ref(); }

    // Against a pointer or nullptr, the conversion above compares.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }

private:
    T* target_ = nullptr;
    LifelineHandle life_;
};

}  // namespace engine

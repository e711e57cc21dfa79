#pragma once
// Component classes by name, for scene files. A class registers once, in its .cpp file:
//
//     ENGINE_REGISTER_COMPONENT(Pet)
//
// (inside the namespace the class lives in; the registered name is the unqualified class
// name, or the name given to ENGINE_REGISTER_COMPONENT_AS). Executables must link the libraries
// that register components as whole archives, or the linker drops unreferenced classes.
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/scene/ActionTable.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldTable.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::type_index type;
    Component* (*create)();
    bool (*isInstance)(const Component*);
    void* (*toSelf)(Object*);  // the component as its registered class, for the tables
    FieldTable fields;
    ActionTable actions;
};

class ComponentRegistry {
public:
    template <class T>
    static bool Register(std::string_view name) {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        static_assert(std::is_default_constructible_v<T>, "a registered component needs a default constructor");
        return Add(ComponentType{std::string(name), std::type_index(typeid(T)), []() -> Component* { return new T(); },
                                 [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; },
                                 [](Object* o) -> void* { return static_cast<T*>(static_cast<Component*>(o)); },
                                 BuildFieldTable<T>(), BuildActionTable<T>()});
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    template <class T>
    static const ComponentType* Of() {
        return Find(typeid(T));
    }
    // The registered class of a component's dynamic type, or null.
    static const ComponentType* TypeOf(const Component& component) { return Find(typeid(component)); }
    static std::vector<std::string_view> Names();

private:
    static bool Add(ComponentType type);
};

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
#define ENGINE_REGISTER_COMPONENT_AS(Type, name)                                                             \
    namespace {                                                                                              \
    [[maybe_unused]] const bool ENGINE_CONCAT(engineRegistered_,                                             \
                                              __LINE__) = ::engine::ComponentRegistry::Register<Type>(name); \
    }
#define ENGINE_REGISTER_COMPONENT(Type) ENGINE_REGISTER_COMPONENT_AS(Type, #Type)

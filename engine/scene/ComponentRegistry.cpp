/*
 * Keeps one table of component classes for the whole process and finds entries by name or by C++
 * type. Registrations enter through Add; the lookups and the name listing first make sure the
 * engine's own classes have been added, which happens once, on the first such call.
 */
#include "engine/scene/ComponentRegistry.h"

#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/StringHash.h"

namespace engine {

void RegisterEngineComponents();  // EngineComponents.cpp

namespace {

struct Registry {
    std::vector<std::unique_ptr<ComponentType>> types;
    std::unordered_map<std::string, ComponentType*, TransparentStringHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
};

// A function-local static is built on first use, so a registration run by another source file's
// static initialiser finds it ready whatever the initialisation order.
Registry& Storage() {
    static Registry registry;
    return registry;
}

// The engine's own classes are listed explicitly rather than registered by static objects, so
// that no linker setting can drop them.
void EnsureEngineComponents() {
    static const bool registered = (RegisterEngineComponents(), true);
    (void)registered;
}

}  // namespace

// Must not call EnsureEngineComponents: the engine's classes pass through here while that
// function's static is still being initialised.
bool ComponentRegistry::Add(ComponentType type) {
    Registry& r = Storage();
    if (r.byName.contains(type.name)) {
        Log::Error("Component class \"" + type.name + "\" is registered twice; the first one stays");
        return false;
    }
    // Held on the heap so that its address stays fixed as the vector grows; both maps and the
    // callers of Find keep plain pointers to it.
    auto owned = std::make_unique<ComponentType>(std::move(type));
    r.byName.emplace(owned->name, owned.get());
    r.byType.emplace(owned->type, owned.get());
    r.types.push_back(std::move(owned));
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    EnsureEngineComponents();
    const Registry& r = Storage();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
    EnsureEngineComponents();
    const Registry& r = Storage();
    auto it = r.byType.find(std::type_index(type));
    return it == r.byType.end() ? nullptr : it->second;
}

std::vector<std::string_view> ComponentRegistry::Names() {
    EnsureEngineComponents();
    std::vector<std::string_view> names;
    for (const auto& t : Storage().types) names.push_back(t->name);
    return names;
}

const ComponentType* FindComponentType(const std::type_info& type) { return ComponentRegistry::Find(type); }

}  // namespace engine

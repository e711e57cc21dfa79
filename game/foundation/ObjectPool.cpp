/*
 * Hands out scene objects by template name, reusing an inactive copy before making a new one. New
 * copies are recorded in the pool, so deactivating one is all it takes to return it.
 */
#include "game/foundation/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Objects.h"

ENGINE_REGISTER_COMPONENT(ObjectPool)

void ObjectPool::Awake() { Instance = this; }

engine::GameObject* ObjectPool::PoolGet(std::string_view objectName, engine::Vector3 position) {
    auto& pool = allPools[std::string(objectName)];
    for (const engine::Ref<engine::GameObject>& entry : pool) {
        engine::GameObject* object = entry.get();  // null once destroyed: skipped
        if (!object || object->activeSelf()) continue;
        // Moved while still inactive, so the object is already in place when it wakes.
        object->transform().SetPosition(position);
        object->SetActive(true);
        return object;
    }
    // Reached only when no recorded copy is free.
    engine::Template source = engine::Resources::LoadTemplate(objectName);
    if (!source) {
        engine::Log::Error("The pool has no template named " + std::string(objectName));
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(source, position, 0.0f);
    if (!made) return nullptr;
    pool.emplace_back(made);
    made->SetParent(&gameObject());
    return made;
}

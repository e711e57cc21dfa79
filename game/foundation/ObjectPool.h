#pragma once
// Reusable copies of object templates by name. An object goes back to the pool by being
// deactivated; the next request for its name wakes it again. The pool belongs to the scene
// and goes with it.
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ObjectPool : public engine::Component {
public:
    static inline engine::Ref<ObjectPool> Instance;

    // Every object ever made per template name, oldest first. Entries are never removed.
    std::unordered_map<std::string, std::deque<engine::Ref<engine::GameObject>>> allPools;

    // The oldest free object of that template, moved to `position` and activated; otherwise a
    // new copy under the pool's object, in the template's active state. Null (with an error
    // line) when there is no such template.
    engine::GameObject* PoolGet(std::string_view objectName, engine::Vector3 position);

    void Awake() override;
};

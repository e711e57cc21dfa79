/*
 * Answers questions about a template's root straight from its JSON description, without building
 * the object.
 */
#include "engine/scene/Template.h"

#include <memory>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

bool TemplateAsset::RootHas(std::string_view className) const {
    const ComponentType* wanted = ComponentRegistry::Find(className);
    if (!wanted || !description_.contains("components")) return false;
    for (const auto& [key, fields] : description_["components"].items()) {
        // Text from '#' on is cut before the lookup, so "Name#2" is looked up as "Name".
        const ComponentType* type = ComponentRegistry::Find(std::string_view(key).substr(0, key.find('#')));
        if (!type) continue;
        if (type == wanted) return true;
        // isInstance needs a live object, so a throwaway one is created and freed at once.
        std::unique_ptr<Component> probe(type->create());  // is it derived from the wanted class?
        if (wanted->isInstance(probe.get())) return true;
    }
    return false;
}

bool TemplateAsset::activeSelf() const {
    // A missing or non-boolean flag counts as active.
    auto it = description_.find("active");
    return it == description_.end() || !it->is_boolean() || it->get<bool>();
}

}  // namespace engine

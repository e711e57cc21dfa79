/*
 * Turns a live object tree into a Json description, recursing from the root through its children.
 * Field writers receive a CopyContext, which turns object pointers into index paths inside the
 * tree or into numbers in the externals list. One context serves the whole walk, so those numbers
 * run on from object to object.
 */
#include "engine/scene/ObjectWriter.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldContext.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

class CopyContext : public WriteContext {
public:
    CopyContext(const GameObject& root, SceneBuilder::Externals& externals) : root_(root), externals_(externals) {}

    Json WriteReference(const Object* target) override {
        if (!target) return nullptr;
        const auto* object = dynamic_cast<const GameObject*>(target);
        // A target that is no game object is taken to be a component; the static_cast does not
        // check it.
        const auto* component = object ? nullptr : static_cast<const Component*>(target);
        if (component) object = &component->gameObject();
        if (!object->IsChildOf(root_)) {
            // Each reference appends its own entry, so a target referred to twice takes two
            // numbers. The first entry gets 0.
            externals_.emplace_back(const_cast<Object*>(target));
            return {{"$external", externals_.size() - 1}};
        }
        // Built from the target upwards, each step put in front. The third child of the root's
        // first child gives [0, 0, 2], and the root itself [0]; the leading 0 stands for the root,
        // whose real sibling index plays no part.
        Json steps = Json::array();
        for (const GameObject* o = object; o != &root_; o = o->parent())
            steps.insert(steps.begin(), o->GetSiblingIndex());
        steps.insert(steps.begin(), 0);
        Json reference = {{"$internal", steps}};
        if (component) {
            const auto& all = object->components();
            // Counts from the transform at 0, so the first component added after it gives 1.
            reference["component"] = std::find(all.begin(), all.end(), component) - all.begin();
        }
        return reference;
    }

private:
    const GameObject& root_;
    SceneBuilder::Externals& externals_;
};

Json Floats(std::initializer_list<float> values) { return Json(std::vector<float>(values)); }

Json Describe(const GameObject& object, CopyContext& context) {
    Json desc = {{"name", object.name()}, {"active", object.activeSelf()}};
    const Transform& t = object.transform();
    if (const RectTransform* r = object.rectTransform()) {
        desc["rect"] = {{"anchorMin", Floats({r->anchorMin().x, r->anchorMin().y})},
                        {"anchorMax", Floats({r->anchorMax().x, r->anchorMax().y})},
                        {"pivot", Floats({r->pivot().x, r->pivot().y})},
                        {"position", Floats({r->anchoredPosition().x, r->anchoredPosition().y})},
                        {"size", Floats({r->sizeDelta().x, r->sizeDelta().y})},
                        {"z", r->localPosition().z}};
    } else {
        const Vector3 p = t.localPosition();
        desc["position"] = Floats({p.x, p.y, p.z});
    }
    desc["rotation"] = t.localRotation();
    desc["scale"] = Floats({t.localScale().x, t.localScale().y, t.localScale().z});

    Json components = Json::object();
    std::map<std::string, int> seen;
    for (const Component* c : object.components()) {
        // The transform is already described by the rect or position, rotation and scale keys.
        if (c == &t) continue;
        const ComponentType* type = ComponentRegistry::TypeOf(*c);
        if (!type) {
            Log::Warning("The copy of \"" + object.name() + "\" lacks its " + std::string(c->ClassName()) +
                         ": the class is not registered");
            continue;
        }
        std::string key = type->name;
        // Keys in a Json object must differ, so repeats are numbered: three components of class X
        // become "X", "X#1" and "X#2".
        if (int n = seen[type->name]++; n > 0) key += "#" + std::to_string(n);
        Json fields = {{"enabled", c->enabled()}};
        for (const FieldInfo& field : type->fields.fields())
            fields[std::string(field.name)] = field.write(type->toSelf(const_cast<Component*>(c)), context);
        components[key] = std::move(fields);
    }
    if (!components.empty()) desc["components"] = std::move(components);

    Json children = Json::array();
    for (const GameObject* child : object.children()) children.push_back(Describe(*child, context));
    if (!children.empty()) desc["children"] = std::move(children);
    return desc;
}

}  // namespace

Json ObjectWriter::Describe(const GameObject& root, SceneBuilder::Externals& externals) {
    CopyContext context(root, externals);
    // Qualified because a plain Describe would find this member first and never reach the free
    // function.
    return engine::Describe(root, context);
}

}  // namespace engine

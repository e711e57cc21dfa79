/*
 * Turns the calls wired to an event in a scene file into callable records, and back into JSON.
 * Reading checks each entry's shape, resolves "Class.Method" to an action and checks the argument
 * at once, but leaves the target to a callback that the read context runs with the object reached.
 * What the callback stores is the object the action will run on, which may be a sibling component
 * of the one the file names. Writing needs only the target, the call text and the argument, as the
 * rest is looked up again on reading.
 */
#include "engine/scene/Event.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// GameObject.SetActive(bool), callable from any event without a component.
const ActionInfo SET_ACTIVE{"SetActive", ActionArgument::Bool, [](void* owner, const Json& argument) {
                                // The argument was matched against ActionArgument::Bool when the
                                // call was read, so get<bool> meets a boolean here.
                                static_cast<GameObject*>(owner)->SetActive(argument.get<bool>());
                            }};

// The action casts its void* straight back to GameObject*, so the pointer must be converted from
// Object* to GameObject* before its type is erased.
void* GameObjectSelf(Object* o) { return static_cast<GameObject*>(o); }

// Int takes 3 but not 3.0, while Float takes both. None demands null, which is also what an entry
// without "arg" is given.
bool ArgumentFits(ActionArgument kind, const Json& arg) {
    switch (kind) {
        case ActionArgument::None: return arg.is_null();
        case ActionArgument::Int: return arg.is_number_integer();
        case ActionArgument::Float: return arg.is_number();
        case ActionArgument::Bool: return arg.is_boolean();
        case ActionArgument::String: return arg.is_string();
    }
    return false;
}

}  // namespace

bool PersistentCallCodec::Read(const Json& value, std::vector<PersistentCall>& out, ReadContext& context) {
    if (!value.is_array()) return context.Fail("expected a list of calls, got " + value.dump());
    out.clear();
    out.resize(value.size());  // fixed from here on: the references below keep element addresses
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& entry = value[i];
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("call") || !entry["call"].is_string())
            return context.Fail("expected {\"target\": path, \"call\": \"Class.Method\"}, got " + entry.dump());
        // Unknown keys are refused, so a misspelt "args" is reported instead of leaving the call
        // without its argument.
        for (const auto& [key, item] : entry.items())
            if (key != "target" && key != "call" && key != "arg")
                return context.Fail("\"" + key + "\" is not a key of a call");
        const std::string& call = entry["call"].get_ref<const std::string&>();
        // Split at the first dot: "GameObject.SetActive" has it at index 10, giving "GameObject"
        // and "SetActive". Both parts are views into the JSON string, which outlives this pass of
        // the loop.
        const std::size_t dot = call.find('.');
        if (dot == std::string::npos) return context.Fail("call \"" + call + "\" is not Class.Method");
        const std::string_view className = std::string_view(call).substr(0, dot);
        const std::string_view method = std::string_view(call).substr(dot + 1);

        PersistentCall& slot = out[i];
        slot.call = call;
        slot.argument = entry.contains("arg") ? entry["arg"] : Json(nullptr);
        // Stays null for GameObject.SetActive, which is how the callback below knows that it wants
        // the object itself and not a component.
        const ComponentType* type = nullptr;
        if (className == "GameObject" && method == "SetActive") {
            slot.action = &SET_ACTIVE;
            slot.toSelf = GameObjectSelf;
        } else {
            type = ComponentRegistry::Find(className);
            if (!type)
                return context.Fail("call \"" + call + "\": component \"" + std::string(className) + "\" is not known");
            slot.action = type->actions.Find(method);
            if (!slot.action)
                return context.Fail("call \"" + call + "\": " + std::string(className) + " has no action \"" +
                                    std::string(method) + "\"");
            slot.toSelf = type->toSelf;
        }
        if (!ArgumentFits(slot.action->argument, slot.argument))
            return context.Fail("call \"" + call + "\": argument " + slot.argument.dump() + " does not fit");
        // The callback may run after this function has returned, so it holds the slot by reference
        // and the type by value; the list must not be resized or moved before then.
        bool ok = context.AddReference(entry["target"], [&slot, type](Object* target) -> std::string {
            if (!target) return "a call needs a target";
            GameObject* object = dynamic_cast<GameObject*>(target);
            // A target that is not a GameObject is taken to be a component, and its owner is the
            // object to search.
            if (!object) object = &static_cast<Component*>(target)->gameObject();
            if (!type) {
                slot.target = object;
                return {};
            }
            // A component named directly wins over its siblings, which matters when an object has
            // two of the same class. Otherwise the first match in component order is taken.
            if (auto* c = dynamic_cast<Component*>(target); c && type->isInstance(c)) {
                slot.target = c;
                return {};
            }
            for (Component* c : object->components())
                if (type->isInstance(c)) {
                    slot.target = c;
                    return {};
                }
            return "\"" + object->name() + "\" has no " + type->name;
        });
        if (!ok) return false;
    }
    return true;
}

Json PersistentCallCodec::Write(const std::vector<PersistentCall>& calls, WriteContext& context) {
    Json list = Json::array();
    for (const PersistentCall& call : calls) {
        Json entry = {{"target", context.WriteReference(call.target.get())}, {"call", call.call}};
        // A null argument is left out, and Read puts null back when the key is absent.
        if (!call.argument.is_null()) entry["arg"] = call.argument;
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace engine

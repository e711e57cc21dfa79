/*
 * Turns JSON descriptions into detached object trees in two passes. Builder walks each description
 * depth first, making objects, placement, components and fields, while references met on the way
 * are queued in BuildContext. Once every root exists, ResolveAll turns the queued values into
 * pointers and hands them to their fields. The context also tracks the current object, path and
 * field, so these must be set before a value is read. The first failure ends the build: Build
 * reports it once and returns an empty list.
 */
#include "engine/scene/SceneBuilder.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldContext.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

// Plain and Rect refuse a key that is missing from these lists, so a newly supported key must be
// added here as well as where it is read.
constexpr std::string_view OBJECT_KEYS[] = {"name", "active",     "position", "rotation", "scale",
                                            "rect", "components", "children", "template"};
constexpr std::string_view RECT_KEYS[] = {"anchorMin", "anchorMax", "anchor",    "pivot",    "position",
                                          "size",      "z",         "offsetMin", "offsetMax"};

template <std::size_t N>
bool Allowed(const std::string& key, const std::string_view (&keys)[N]) {
    for (std::string_view k : keys)
        if (k == key) return true;
    return false;
}

// State shared by one Build call: the place errors are reported from, the embedded templates being
// built, and the references waiting for the trees to be complete.
class BuildContext : public ReadContext {
public:
    BuildContext(std::string_view file, const SceneBuilder::Externals* externals)
        : file_(file), externals_(externals) {}

    // Null is assigned at once; a path must wait, as its target may not be built yet. Object
    // values are accepted only when externals were given, which lets ResolveCopied use externals_
    // without a check. The assign callback returns an empty string on success and otherwise the
    // reason for refusal.
    bool AddReference(const Json& value, std::function<std::string(Object*)> assign) override {
        if (value.is_null()) {
            std::string reason = assign(nullptr);
            return reason.empty() || Fail(reason);
        }
        const bool internal = externals_ && value.is_object();
        if (!value.is_string() && !internal) return Fail("expected a path or null, got " + value.dump());
        // Owner, field, path and scopes are stored by value because the context moves on before
        // the reference is resolved. The innermost scope already has its root here, since Plain
        // calls Made before it reads components.
        pending_.push_back({value, std::move(assign), current_, field_, objectPath_, scopes_});
        return true;
    }

    // An embedded template's "/"-paths start at its own root, whatever the embedding calls it.
    struct Scope {
        std::string rootName;  // the first name of the template's own "/"-paths
        GameObject* root = nullptr;
    };
    void PushScope(std::string rootName) { scopes_.push_back({std::move(rootName), nullptr}); }
    void PopScope() { scopes_.pop_back(); }
    // Called with each new object: the first one made after PushScope is the scope's root.
    void Made(GameObject* object) {
        if (!scopes_.empty() && !scopes_.back().root) scopes_.back().root = object;
    }
    bool Embedding(std::string_view name) const {
        for (const Scope& scope : scopes_)
            if (scope.rootName == name) return true;
        return false;
    }

    // Where errors are reported from.
    void At(GameObject* object, std::string path) {
        // Clearing the field keeps an error about this object from being reported under a field of
        // the one before.
        current_ = object;
        objectPath_ = std::move(path);
        field_.clear();
    }
    void Field(std::string field) { field_ = std::move(field); }

    bool Refuse(std::string reason) {
        Fail(std::move(reason));
        return false;
    }

    // Resolves every deferred reference once the trees exist.
    bool ResolveAll(const std::vector<GameObject*>& roots) {
        // Runs in the order the references were queued. Path and field are restored from the entry
        // first, so that a failure names the place where the reference was written, not the last
        // object built.
        for (Pending& p : pending_) {
            objectPath_ = p.objectPath;
            field_ = p.field;
            Object* target = nullptr;
            if (!Resolve(p.value, p.owner, p.scopes, roots, target)) return false;
            std::string reason = p.assign(target);
            if (!reason.empty()) return Fail(reason);
        }
        return true;
    }

    void Report() const {
        // With file "a.json", path "/Canvas/btn" and field "position" the line starts "Refused
        // a.json at /Canvas/btn: position: ", followed by the failure text. A failure before any
        // object has a path shows "/".
        std::string line = "Refused " + std::string(file_) + " at " + (objectPath_.empty() ? "/" : objectPath_) + ": ";
        if (!field_.empty()) line += field_ + ": ";
        Log::Error(line + failure());
    }

private:
    struct Pending {
        Json value;
        std::function<std::string(Object*)> assign;
        GameObject* owner;
        std::string field;
        std::string objectPath;
        std::vector<Scope> scopes;  // the embedded templates around the reference, innermost last
    };

    bool Resolve(const Json& value, GameObject* owner, const std::vector<Scope>& scopes,
                 const std::vector<GameObject*>& roots, Object*& target) {
        if (value.is_object()) {
            // Inside an embedded template the index steps start from that template's root alone,
            // so a first step of 0 means that root; outside one they start from the whole list of
            // roots.
            const std::vector<GameObject*> scoped{scopes.empty() ? nullptr : scopes.back().root};
            return ResolveCopied(value, scoped.front() ? scoped : roots, target);
        }
        const std::string& path = value.get_ref<const std::string&>();
        GameObject* found = nullptr;
        if (const Scope* scope = ScopeNamed(path, scopes))
            found = FollowPath(path, owner, {scope->root}, scope->rootName);
        else
            found = FollowPath(path, owner, roots, {});
        if (!found) return Fail("path \"" + path + "\" leads nowhere");
        target = found;
        return true;
    }

    // A "/"-path starts at the innermost embedded template whose root it names, and otherwise
    // at the top of the file: so an entry can point the template's fields at the file's own
    // objects. A relative path needs no scope.
    static const Scope* ScopeNamed(std::string_view path, const std::vector<Scope>& scopes) {
        if (path.empty() || path.front() != '/') return nullptr;
        const std::size_t slash = path.find('/', 1);
        // The length leaves out the leading slash: in "/Panel/ok" the second slash is at 6, so 5
        // characters from 1 give "Panel". The scopes are searched from the back, so the innermost
        // match wins when nested templates share a root name.
        const std::string_view first = path.substr(1, slash == std::string_view::npos ? slash : slash - 1);
        for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope)
            if (scope->root && (first == scope->rootName || first == scope->root->name())) return &*scope;
        return nullptr;
    }

    // An absolute path first picks the root by name or alias, then walks the remaining pieces; a
    // relative one starts at the owner. From /Canvas/btn, "../ok" climbs to Canvas and takes its
    // first child named "ok". Null means that the path is empty or a step failed, such as ".."
    // above a root. As parents are linked across embeddings, ".." can also climb out of a template
    // into the object that holds it.
    static GameObject* FollowPath(std::string_view path, GameObject* owner, const std::vector<GameObject*>& roots,
                                  std::string_view rootAlias) {
        if (path.empty()) return nullptr;
        GameObject* at = owner;
        std::size_t start = 0;
        if (path.front() == '/') {
            const std::size_t slash = path.find('/', 1);
            const std::string_view first =
                path.substr(1, slash == std::string_view::npos ? std::string_view::npos : slash - 1);
            at = nullptr;
            for (GameObject* root : roots)
                if (root->name() == first || (!rootAlias.empty() && first == rootAlias)) {
                    at = root;
                    break;
                }
            // A path that names just a root ends here; otherwise the walk goes on after the second
            // slash.
            if (!at || slash == std::string_view::npos) return at;
            start = slash + 1;
        }
        while (at) {
            const std::size_t slash = path.find('/', start);
            const std::string_view piece =
                path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
            if (piece == "..")
                at = at->parent();
            else if (piece != ".")
                at = at->Find(piece);  // a single name: the first child with it
            if (slash == std::string_view::npos) break;
            start = slash + 1;
        }
        return at;
    }

    // {"$internal": [root, child, ...], "component": k} or {"$external": n}: the forms a copy of
    // a live object uses, so that equal names cannot make a reference ambiguous.
    bool ResolveCopied(const Json& value, const std::vector<GameObject*>& roots, Object*& target) {
        // {"$internal": [0, 2], "component": 1} means the first root, its child at index 2, then
        // the component at index 1 of that child. Without "component" the target is the object
        // itself, and an empty step list gives null without failing. An external index out of
        // range, or one whose object has been destroyed, also yields null and still succeeds.
        if (auto ext = value.find("$external"); ext != value.end()) {
            const auto index = ext->get<std::size_t>();
            target = index < externals_->size() ? (*externals_)[index].get() : nullptr;  // gone: stays none
            return true;
        }
        const Json& steps = value.at("$internal");
        GameObject* at = nullptr;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const auto index = steps[i].get<std::size_t>();
            // The first step indexes the roots and each later one the children of the object
            // reached so far, so this depends on roots and children keeping the order of the
            // description.
            at = i == 0 ? (index < roots.size() ? roots[index] : nullptr) : at->GetChild(static_cast<int>(index));
            if (!at) return Fail("a copied reference leads nowhere");
        }
        target = at;
        if (auto component = value.find("component"); component != value.end() && at) {
            const auto index = component->get<std::size_t>();
            if (index >= at->components().size()) return Fail("a copied reference leads nowhere");
            target = at->components()[index];
        }
        return true;
    }

    std::string_view file_;
    const SceneBuilder::Externals* externals_;
    std::vector<Pending> pending_;
    std::vector<Scope> scopes_;
    GameObject* current_ = nullptr;
    std::string objectPath_;
    std::string field_;
};

}  // namespace

class SceneBuilder::Builder {
public:
    explicit Builder(BuildContext& context) : context_(context) {}

    std::unique_ptr<GameObject> Object(const Json& desc, GameObject* parent, const std::string& parentPath) {
        // A description that is not an object goes to Plain too, which refuses it with the value
        // in the message.
        if (desc.is_object() && desc.contains("template")) return Embedded(desc, parent, parentPath);
        return Plain(desc, parent, parentPath);
    }

private:
    // {"template": "Name", ...}: the template's root object built in place, with the other keys
    // of the entry laid over it (components merged field by field, children appended).
    std::unique_ptr<GameObject> Embedded(const Json& desc, GameObject* parent, const std::string& parentPath) {
        const Json& name = desc["template"];
        context_.At(nullptr, parentPath + "/" + desc.value("name", std::string("?")));
        if (!name.is_string()) {
            context_.Refuse("\"template\" must be a template's name");
            return nullptr;
        }
        const std::string templateName = name.get<std::string>();
        if (Resources::IsTemplateLoading(templateName) || context_.Embedding(templateName)) {
            context_.Refuse("template \"" + templateName + "\" contains itself");
            return nullptr;
        }
        Template made = Resources::LoadTemplate(templateName);
        if (!made) {
            context_.Refuse("template \"" + templateName + "\" is missing or was refused");
            return nullptr;
        }
        // The overlay is laid on a separate copy, so the loaded template's description stays
        // unchanged for its next use.
        Json merged = made->description();
        for (const auto& [key, value] : desc.items()) {
            if (key == "template") continue;
            // A key the template lacks is inserted here as null. It then fails the type tests
            // below and takes the entry's value whole.
            Json& into = merged[key];
            if (key == "components" && value.is_object() && into.is_object()) {
                for (const auto& [component, fields] : value.items()) {
                    Json& target = into[component];
                    // Fields merge one level deep: {"x": 1, "y": 2} overlaid with {"y": 5} gives
                    // {"x": 1, "y": 5}, while a field that is itself an object is replaced whole.
                    // A component new to the template is null here and takes the entry's fields.
                    if (target.is_object() && fields.is_object())
                        target.update(fields);
                    else
                        target = fields;
                }
            } else if (key == "rect" && value.is_object() && into.is_object()) {
                into.update(value);
            } else if (key == "children" && value.is_array() && into.is_array()) {
                for (const Json& child : value) into.push_back(child);
            } else {
                into = value;
            }
        }
        // The scope takes the root name from the template's description, not from merged, where
        // the entry may have renamed it. Children and fields added by the entry are built inside
        // this scope too; their "/"-paths reach the file's own roots when the first name matches
        // no scope. The scope can be popped before resolution because queued references carry
        // their own copies.
        context_.PushScope(made->description()["name"].get<std::string>());
        std::unique_ptr<GameObject> object = Plain(merged, parent, parentPath);
        context_.PopScope();
        return object;
    }

    // Builds one object and everything below it, or returns null with the failure already recorded
    // in the context. Until it returns, the object knows its parent but is not in the parent's
    // list, so dropping it on failure leaves no stale entry there.
    std::unique_ptr<GameObject> Plain(const Json& desc, GameObject* parent, const std::string& parentPath) {
        if (!desc.is_object()) {
            context_.At(nullptr, parentPath);
            context_.Refuse("expected an object, got " + desc.dump());
            return nullptr;
        }
        std::string name = "GameObject";
        if (auto it = desc.find("name"); it != desc.end()) {
            if (!it->is_string()) {
                context_.At(nullptr, parentPath + "/?");
                context_.Refuse("\"name\" must be a string");
                return nullptr;
            }
            name = it->get<std::string>();
        }
        const std::string path = parentPath + "/" + name;
        const bool isRect = desc.contains("rect");
        auto object =
            GameObject::MakeDetached(name, isRect ? GameObject::TransformKind::Rect : GameObject::TransformKind::Plain);
        object->parent_ = parent;  // linked before its layout, so anchors see the parent
        // Must come before any field is read, as this is what gives a freshly pushed scope its
        // root.
        context_.Made(object.get());
        context_.At(object.get(), path);
        for (const auto& [key, value] : desc.items())
            if (!Allowed(key, OBJECT_KEYS)) {
                context_.Refuse("\"" + key + "\" is not a key of an object");
                return nullptr;
            }
        if (!Placement(desc, *object, isRect)) return nullptr;
        // Components are read before children because building a child moves the context to that
        // child. In the other order this object's relative references would start from the last
        // descendant built.
        if (auto it = desc.find("components"); it != desc.end() && !Components(*it, *object)) return nullptr;
        if (auto it = desc.find("children"); it != desc.end()) {
            if (!it->is_array()) {
                context_.Refuse("\"children\" must be a list");
                return nullptr;
            }
            for (const Json& child : *it) {
                std::unique_ptr<GameObject> built = Object(child, object.get(), path);
                if (!built) return nullptr;
                // Children are appended in the order of the description, which the index steps of
                // copied references count on.
                object->children_.push_back(built.release());
            }
        }
        return object;  // the caller adds it to the parent's children
    }

    // Each key is optional, and one that is absent leaves the object's default in place. Rotation
    // and scale apply to interface objects as well; only "position" is refused for them, since
    // their local position follows from the rectangle.
    bool Placement(const Json& desc, GameObject& object, bool isRect) {
        Transform& t = object.transform();
        if (auto it = desc.find("active"); it != desc.end()) {
            if (!it->is_boolean()) return context_.Refuse("\"active\" must be true or false");
            object.SetActive(it->get<bool>());  // detached: no hooks run
        }
        Vector3 v;
        if (auto it = desc.find("position"); it != desc.end()) {
            if (isRect) return context_.Refuse("an interface object is placed by \"rect\", not \"position\"");
            if (!Read(*it, v, "position")) return false;
            t.SetLocalPosition(v);
        }
        if (auto it = desc.find("rotation"); it != desc.end()) {
            if (!it->is_number()) return context_.Refuse("\"rotation\" must be a number of degrees");
            t.SetLocalRotation(it->get<float>());
        }
        if (auto it = desc.find("scale"); it != desc.end()) {
            Vector3 scale{1, 1, 1};
            if (it->is_number()) {
                const float s = it->get<float>();
                scale = {s, s, s};
            } else {
                // A single number scales all three axes, so 2 gives (2, 2, 2). A list without a
                // third element has z forced to 1 after reading, so [2, 3] gives (2, 3, 1)
                // whatever the codec left in z.
                const bool hasZ = it->is_array() && it->size() == 3;
                if (!Read(*it, scale, "scale")) return false;
                if (!hasZ) scale.z = 1;
            }
            t.SetLocalScale(scale);
        }
        if (isRect) return Rect(desc["rect"], *object.rectTransform());
        return true;
    }

    template <class T>
    bool Read(const Json& value, T& out, std::string_view key) {
        // The field name stays set when reading fails, so that Report can show it, and is cleared
        // on success so that later errors are not blamed on this key.
        context_.Field(std::string(key));
        if (!FieldCodec<T>::Read(value, out, context_)) return false;
        context_.Field("");
        return true;
    }

    bool Rect(const Json& rect, RectTransform& r) {
        if (!rect.is_object()) return context_.Refuse("\"rect\" must be an object");
        for (const auto& [key, value] : rect.items())
            if (!Allowed(key, RECT_KEYS)) return context_.Refuse("\"" + key + "\" is not a key of \"rect\"");
        Vector2 v;
        // Returns true when the key is absent, so the chain below stops only at a value that
        // cannot be read.
        auto vector = [&](const char* key, auto apply) {
            auto it = rect.find(key);
            if (it == rect.end()) return true;
            if (!FieldCodec<Vector2>::Read(*it, v, context_)) return false;
            apply(v);
            return true;
        };
        // The order matters, not the order of keys in the file. "anchor" sets both anchors first,
        // so that "anchorMin" or "anchorMax" can override one. The offsets come last because their
        // setters work from the current pivot, size and position. From the defaults (size 100,
        // pivot 0.5, position 0), an offsetMin of 10 gives size 40 and position 30; an offsetMax
        // of -10 then gives size -20 and position 0, a margin of 10 on each side when the anchors
        // span the parent.
        if (!vector("anchor",
                    [&](Vector2 a) {
                        r.SetAnchorMin(a);
                        r.SetAnchorMax(a);
                    }) ||
            !vector("anchorMin", [&](Vector2 a) { r.SetAnchorMin(a); }) ||
            !vector("anchorMax", [&](Vector2 a) { r.SetAnchorMax(a); }) ||
            !vector("pivot", [&](Vector2 a) { r.SetPivot(a); }) ||
            !vector("size", [&](Vector2 a) { r.SetSizeDelta(a); }) ||
            !vector("position", [&](Vector2 a) { r.SetAnchoredPosition(a); }) ||
            !vector("offsetMin", [&](Vector2 a) { r.SetOffsetMin(a); }) ||
            !vector("offsetMax", [&](Vector2 a) { r.SetOffsetMax(a); }))
            return false;
        if (auto it = rect.find("z"); it != rect.end()) {
            if (!it->is_number()) return context_.Refuse("\"z\" must be a number");
            // x and y are read back and written unchanged, so SetLocalPosition arrives at the same
            // anchored position, apart from rounding, and only z changes.
            Vector3 p = r.localPosition();
            p.z = it->get<float>();
            r.SetLocalPosition(p);
        }
        return true;
    }

    bool Components(const Json& components, GameObject& object) {
        if (!components.is_object()) return context_.Refuse("\"components\" must be an object of class names");
        for (const auto& [key, fields] : components.items()) {
            // Text from "#" on is dropped, so keys such as "Name" and "Name#2" attach two
            // components of one class, which the unique keys of a JSON object would otherwise rule
            // out. Without a "#" the whole key is the class name.
            const std::string className = key.substr(0, key.find('#'));
            const ComponentType* type = ComponentRegistry::Find(className);
            if (!type) return context_.Refuse("component \"" + className + "\" is not known");
            if (!fields.is_object()) return context_.Refuse("the fields of \"" + key + "\" must be an object");
            // The component is attached before its fields are read, so the object owns it by then
            // and a failure further down needs no cleanup here.
            Component* c = object.Attach(std::unique_ptr<Component>(type->create()), type);
            for (const auto& [name, value] : fields.items()) {
                if (name == "enabled") {
                    if (!value.is_boolean())
                        return context_.Refuse("\"enabled\" of " + className + " must be true or false");
                    c->SetEnabled(value.get<bool>());  // detached: no hooks run
                    continue;
                }
                const FieldInfo* field = type->fields.Find(name);
                if (!field) return context_.Refuse("\"" + name + "\" is not a field of " + className);
                // Set before the read so that both an immediate failure and a queued reference
                // carry the class and field name.
                context_.Field(className + "." + name);
                if (!field->read(type->toSelf(c), value, context_)) return false;
                context_.Field("");
            }
        }
        return true;
    }

    BuildContext& context_;
};

// The caller owns the returned trees, which are in the order of the descriptions. An empty input
// list also gives an empty result, so emptiness alone does not mean failure.
std::vector<std::unique_ptr<GameObject>> SceneBuilder::Build(const std::vector<const Json*>& roots,
                                                             std::string_view file, const Externals* externals) {
    BuildContext context(file, externals);
    Builder builder(context);
    std::vector<std::unique_ptr<GameObject>> built;
    std::vector<GameObject*> raw;
    for (const Json* root : roots) {
        std::unique_ptr<GameObject> object = builder.Object(*root, nullptr, "");
        if (!object) {
            context.Report();
            return {};
        }
        // The plain pointers only serve path lookup; built keeps ownership, and frees the finished
        // roots if a later one fails.
        raw.push_back(object.get());
        built.push_back(std::move(object));
    }
    // Waits until all roots are built, because a reference in the first tree may name an object in
    // the last.
    if (!context.ResolveAll(raw)) {
        context.Report();
        return {};
    }
    return built;
}

}  // namespace engine

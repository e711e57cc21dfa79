#pragma once
// The fields a scene file may set on a class. Declare them inside the class, after the fields:
//
//     class Pet : public engine::Component {
//     public:
//         float LEFT = -1.5f, RIGHT = 0.64f, DISTANCE = 1.0f;
//         engine::Ref<engine::SpriteRenderer> spriteRenderer;
//         ENGINE_FIELDS(Pet, LEFT, RIGHT, DISTANCE, spriteRenderer)
//     };
//
// A class derived from another component lists only its own fields and names its base:
//
//     ENGINE_DERIVED_FIELDS(MoveShowEffect, BaseEffect, _moveType, offset)
//
// A class without a declaration inherits the table of its base. The file uses the C++ names.
// Supported types: int, float, bool, std::string, enums with ENGINE_ENUM_NAMES, Vector2,
// Vector3, Color, Sprite, AudioClip, Font, TextAsset, Template, Ref<GameObject>, Ref<Transform>,
// Ref<any component>, Event, plain structs with their own ENGINE_FIELDS, and std::vector of
// any of these.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/ForEachMacro.h"

namespace engine {

struct FieldInfo {
    std::string_view name;
    std::string_view typeName;
    bool (*read)(void* owner, const Json& value, ReadContext& context);
    Json (*write)(const void* owner, WriteContext& context);
};

class FieldTable {
public:
    const FieldInfo* Find(std::string_view name) const {
        for (const FieldInfo& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }
    const std::vector<FieldInfo>& fields() const { return fields_; }
    void Add(FieldInfo info) {
        for (FieldInfo& f : fields_)
            if (f.name == info.name) {  // a derived class re-declaring a base field wins
                f = info;
                return;
            }
        fields_.push_back(info);
    }

private:
    std::vector<FieldInfo> fields_;
};

template <class T>
struct MemberPointerTraits;
template <class C, class V>
struct MemberPointerTraits<V C::*> {
    using Value = V;
};

// Builds the table of class Self; `owner` pointers handed to the accessors point at a Self.
template <class Self>
class FieldTableBuilder {
public:
    explicit FieldTableBuilder(FieldTable& table) : table_(table) {}

    template <auto Member>
    void Add(std::string_view name) {
        using Value = typename MemberPointerTraits<decltype(Member)>::Value;
        table_.Add({name, FieldCodec<Value>::TypeName(),
                    [](void* owner, const Json& value, ReadContext& context) {
                        return FieldCodec<Value>::Read(value, static_cast<Self*>(owner)->*Member, context);
                    },
                    [](const void* owner, WriteContext& context) {
                        return FieldCodec<Value>::Write(static_cast<const Self*>(owner)->*Member, context);
                    }});
    }

private:
    FieldTable& table_;
};

template <class Self>
FieldTable BuildFieldTable() {
    FieldTable table;
    FieldTableBuilder<Self> builder(table);
    Self::template DescribeFields<Self>(builder);
    return table;
}

// Plain structs with their own ENGINE_FIELDS are written as JSON objects.
template <class S>
concept DescribedStruct = std::is_class_v<S> && requires(FieldTableBuilder<S>& builder) {
    S::template DescribeFields<S>(builder);
};

template <DescribedStruct S>
struct FieldCodec<S> {
    static std::string_view TypeName() { return "object"; }
    static const FieldTable& Table() {
        static const FieldTable table = BuildFieldTable<S>();
        return table;
    }
    static bool Read(const Json& value, S& out, ReadContext& context) {
        if (!value.is_object()) return context.Fail("expected an object, got " + value.dump());
        for (const auto& [key, item] : value.items()) {
            const FieldInfo* field = Table().Find(key);
            if (!field)
                return context.Fail("\"" + key + "\" is not a field of " + std::string(ShortTypeName(typeid(S))));
            if (!field->read(&out, item, context)) return false;
        }
        return true;
    }
    static Json Write(const S& value, WriteContext& context) {
        Json object = Json::object();
        for (const FieldInfo& field : Table().fields()) object[std::string(field.name)] = field.write(&value, context);
        return object;
    }
};

}  // namespace engine

#define ENGINE_FIELD_ENTRY(Class, member) table.template Add<&Class::member>(#member);

#define ENGINE_FIELDS(Class, ...)                                                                 \
    template <class EngineSelf>                                                                   \
    static void DescribeFields([[maybe_unused]] ::engine::FieldTableBuilder<EngineSelf>& table) { \
        ENGINE_FOR_EACH(ENGINE_FIELD_ENTRY, Class, __VA_ARGS__)                                   \
    }

#define ENGINE_DERIVED_FIELDS(Class, Base, ...)                                                   \
    template <class EngineSelf>                                                                   \
    static void DescribeFields([[maybe_unused]] ::engine::FieldTableBuilder<EngineSelf>& table) { \
        Base::template DescribeFields<EngineSelf>(table);                                         \
        ENGINE_FOR_EACH(ENGINE_FIELD_ENTRY, Class, __VA_ARGS__)                                   \
    }

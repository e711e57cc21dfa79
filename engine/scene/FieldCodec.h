/*
 * Chooses at compile time, from a field's C++ type, the code that reads and writes it as JSON.
 * Basic types and resources are declared here and defined in the source file; enums, lists and
 * references are templates, and a list hands its elements to the codec of their own type, so lists
 * may nest. A Read returns false once the context holds a reason. References go through the
 * context and may be filled in later, so a value being read must keep its address until then.
 */
#pragma once
// How each field type is read from and written to a scene file. One specialisation per type;
// a field of an unsupported type fails to compile with a message saying so.
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Font.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldContext.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

namespace engine {

template <class T>
struct FieldCodec {
    // The condition depends on T, so it fails only when a field of an unsupported type is actually
    // used, not when this header is parsed.
    static_assert(sizeof(T) == 0, "this field type cannot be set from a scene file (see engine/scene/FieldTable.h)");
};

// Each line below needs matching definitions of all three functions in FieldCodec.cpp, or the link
// fails.
#define ENGINE_DECLARE_FIELD_CODEC(Type)                                      \
    template <>                                                               \
    struct FieldCodec<Type> {                                                 \
        static std::string_view TypeName();                                   \
        static bool Read(const Json& value, Type& out, ReadContext& context); \
        static Json Write(const Type& value, WriteContext& context);          \
    };

ENGINE_DECLARE_FIELD_CODEC(int)
ENGINE_DECLARE_FIELD_CODEC(float)
ENGINE_DECLARE_FIELD_CODEC(bool)
ENGINE_DECLARE_FIELD_CODEC(std::string)
ENGINE_DECLARE_FIELD_CODEC(Vector2)
ENGINE_DECLARE_FIELD_CODEC(Vector3)
ENGINE_DECLARE_FIELD_CODEC(Color)
ENGINE_DECLARE_FIELD_CODEC(Sprite)
ENGINE_DECLARE_FIELD_CODEC(AudioClip)
ENGINE_DECLARE_FIELD_CODEC(Font)
ENGINE_DECLARE_FIELD_CODEC(TextAsset)
ENGINE_DECLARE_FIELD_CODEC(Template)

#undef ENGINE_DECLARE_FIELD_CODEC

// "one of A, B, C" for enum errors.
std::string DescribeChoices(const std::vector<std::string_view>& names);

// Chosen only for enums that have an ENGINE_ENUM_NAMES list; one without it falls back to the
// primary template and its compile error.
template <NamedEnum E>
struct FieldCodec<E> {
    static std::string_view TypeName() { return "enum"; }
    static bool Read(const Json& value, E& out, ReadContext& context) {
        if (value.is_string()) {
            if (auto v = EnumFromName<E>(value.template get_ref<const std::string&>())) {
                out = *v;
                return true;
            }
        } else if (value.is_number_integer()) {
            // A number is accepted only if it equals a listed value. With DoNothing,
            // SetActiveFalse and Destroy numbered from 0, 2 reads as Destroy and 3 is refused.
            auto number = value.template get<long long>();
            for (const auto& [n, v] : EnumNames<E>::values)
                if (static_cast<long long>(v) == number) {
                    out = v;
                    return true;
                }
        }
        // Reached by an unknown name, an unlisted number or any other kind of JSON, so the error
        // can list every accepted name.
        std::vector<std::string_view> names;
        for (const auto& [n, v] : EnumNames<E>::values) names.push_back(n);
        return context.Fail("expected " + DescribeChoices(names) + ", got " + value.dump());
    }
    static Json Write(const E& value, WriteContext&) { return std::string(EnumToName(value)); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string_view TypeName() { return "list"; }
    static bool Read(const Json& value, std::vector<T>& out, ReadContext& context) {
        if (!value.is_array()) return context.Fail("expected a list, got " + value.dump());
        out.clear();
        out.resize(value.size());  // no resize after this point: references keep element addresses
        // The first bad element ends the read. Elements before it are already stored and those
        // after it keep their default values.
        for (std::size_t i = 0; i < value.size(); ++i)
            if (!FieldCodec<T>::Read(value[i], out[i], context)) return false;
        return true;
    }
    static Json Write(const std::vector<T>& value, WriteContext& context) {
        Json array = Json::array();
        for (const T& item : value) array.push_back(FieldCodec<T>::Write(item, context));
        return array;
    }
};

// Points `slot` at `target` (an object or a component) when it fits the field; returns the
// reason otherwise. Defined in GameObject.h, where the scene types are complete.
template <class T>
std::string AssignRef(Ref<T>& slot, Object* target);
std::string_view ShortTypeName(const std::type_info& type);

template <class T>
struct FieldCodec<Ref<T>> {
    static std::string_view TypeName() { return "reference"; }
    static bool Read(const Json& value, Ref<T>& out, ReadContext& context) {
        // Cleared first, so that the field is empty, not pointing at an old target, until the
        // callback runs or if the target is refused.
        out.reset();
        // The callback holds `out` by reference, which is why the list codec sizes its vector once
        // before reading any element.
        return context.AddReference(value, [&out](Object* target) { return AssignRef(out, target); });
    }
    static Json Write(const Ref<T>& value, WriteContext& context) { return context.WriteReference(value.get()); }
};

}  // namespace engine

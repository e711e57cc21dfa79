/*
 * Turns member functions into a table of named entries that can be called with a JSON argument. A
 * class's macro generates DescribeActions, which BuildActionTable runs with a builder; each Add
 * deduces the argument kind from the method's signature and stores a small function that makes the
 * call. A caller finds an entry by name and passes invoke the object and the argument.
 */
#pragma once
// Methods a scene file may wire to an event (a button's onClick), declared inside the class:
//
//     ENGINE_ACTIONS(PopupStatus, HidePopup)
//
// An action returns void and takes nothing, or one int, float, bool or string. Overloaded
// names cannot be actions. ENGINE_DERIVED_ACTIONS(Class, Base, ...) keeps the base's actions.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/ForEachMacro.h"
#include "engine/scene/Json.h"

namespace engine {

enum class ActionArgument { None, Int, Float, Bool, String };

struct ActionInfo {
    // A view, not a copy: the macros pass string literals, which live as long as the program.
    std::string_view name;
    ActionArgument argument;
    // owner must come from a pointer to the class the table was built for, because the stored
    // function casts straight back to that type.
    void (*invoke)(void* owner, const Json& argument);
};

class ActionTable {
public:
    // The first entry of a name wins. The result points into the vector, so a later Add can
    // invalidate it.
    const ActionInfo* Find(std::string_view name) const {
        for (const ActionInfo& a : actions_)
            if (a.name == name) return &a;
        return nullptr;
    }
    void Add(ActionInfo info) { actions_.push_back(info); }
    const std::vector<ActionInfo>& actions() const { return actions_; }

private:
    std::vector<ActionInfo> actions_;
};

// Left undefined so that a method of another shape, such as a const one, fails to compile.
template <class T>
struct ActionTraits;
template <class C>
struct ActionTraits<void (C::*)()> {
    static constexpr ActionArgument kind = ActionArgument::None;
};
template <class C, class A>
struct ActionTraits<void (C::*)(A)> {
    using Arg = std::remove_cvref_t<A>;
    // bool is tested first because it is also an integral type and would come out as Int. Whatever
    // matches no test counts as String.
    static constexpr ActionArgument kind = std::is_same_v<Arg, bool>       ? ActionArgument::Bool
                                           : std::is_integral_v<Arg>       ? ActionArgument::Int
                                           : std::is_floating_point_v<Arg> ? ActionArgument::Float
                                                                           : ActionArgument::String;
};

template <class Self>
class ActionTableBuilder {
public:
    explicit ActionTableBuilder(ActionTable& table) : table_(table) {}

    template <auto Method>
    void Add(std::string_view name) {
        using Traits = ActionTraits<decltype(Method)>;
        // Method is a template argument, so the lambda captures nothing and converts to a plain
        // function pointer.
        table_.Add({name, Traits::kind, [](void* owner, const Json& argument) {
                        Self* self = static_cast<Self*>(owner);
                        if constexpr (Traits::kind == ActionArgument::None) {
                            (void)argument;
                            (self->*Method)();
                        } else {
                            using Arg = typename Traits::Arg;
                            // The view points at the string inside the JSON value, so it is valid
                            // only as long as that value.
                            if constexpr (std::is_same_v<Arg, std::string_view>)
                                (self->*Method)(argument.template get_ref<const std::string&>());
                            else
                                (self->*Method)(argument.template get<Arg>());
                        }
                    }});
    }

private:
    ActionTable& table_;
};

template <class Self>
ActionTable BuildActionTable() {
    ActionTable table;
    ActionTableBuilder<Self> builder(table);
    Self::template DescribeActions<Self>(builder);
    return table;
}

}  // namespace engine

#define ENGINE_ACTION_ENTRY(Class, method) table.template Add<&Class::method>(#method);

#define ENGINE_ACTIONS(Class, ...)                                                                  \
    template <class EngineSelf>                                                                     \
    static void DescribeActions([[maybe_unused]] ::engine::ActionTableBuilder<EngineSelf>& table) { \
        ENGINE_FOR_EACH(ENGINE_ACTION_ENTRY, Class, __VA_ARGS__)                                    \
    }

// EngineSelf stays the most derived class while the base adds its entries, so inherited actions
// cast owner to the right type too.
#define ENGINE_DERIVED_ACTIONS(Class, Base, ...)                                                    \
    template <class EngineSelf>                                                                     \
    static void DescribeActions([[maybe_unused]] ::engine::ActionTableBuilder<EngineSelf>& table) { \
        Base::template DescribeActions<EngineSelf>(table);                                          \
        ENGINE_FOR_EACH(ENGINE_ACTION_ENTRY, Class, __VA_ARGS__)                                    \
    }

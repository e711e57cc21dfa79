/*
 * Chooses, at compile time, the member type under which a record field of a given C++ type is
 * declared. RecordClass in UserDataToGraph.cpp asks for it field by field, in the order
 * VisitFields gives, so a declaration lines up with the value the Builder stores.
 */
#pragma once
// How each kind of saved field is declared in the save file's class records.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/nrbf/Graph.h"
#include "game/kingdom/KingdomStat.h"
#include "game/kingdom/SpecialEvent.h"
#include "game/kingdom/save/RecordFields.h"
#include "game/kingdom/save/SaveTypeNames.h"

template <class Field>
engine::nrbf::MemberType SaveMemberType() {
    using engine::nrbf::MemberType;
    using engine::nrbf::PrimitiveType;
    // The types must match exactly: a const or reference Field would miss its branch, so the
    // caller strips both first. The last branch takes a pointer to a record and needs its
    // element_type; a std::int64_t field, for one, stops compiling here until it gets a branch.
    if constexpr (std::is_same_v<Field, std::int32_t>)
        return MemberType::Primitive(PrimitiveType::Int32);
    else if constexpr (std::is_same_v<Field, float>)
        return MemberType::Primitive(PrimitiveType::Single);
    else if constexpr (std::is_same_v<Field, bool>)
        return MemberType::Primitive(PrimitiveType::Boolean);
    else if constexpr (std::is_same_v<Field, std::optional<std::string>>)
        return MemberType::String();
    else if constexpr (std::is_same_v<Field, std::optional<std::vector<std::string>>>)
        return MemberType::SystemClass(SaveTypeNames::LIST_OF_STRING);
    else if constexpr (std::is_same_v<Field, std::optional<std::vector<std::int32_t>>>)
        return MemberType::SystemClass(SaveTypeNames::LIST_OF_INT32);
    else if constexpr (std::is_same_v<Field, std::optional<HistoryMap>>)
        return MemberType::SystemClass(SaveTypeNames::STRING_BOOL_MAP);
    else if constexpr (std::is_same_v<Field, std::optional<std::deque<std::string>>>)
        return MemberType::Class(SaveTypeNames::QUEUE_OF_STRING, SaveTypeNames::SYSTEM_LIBRARY);
    else
        return MemberType::Class(RecordClassName<typename Field::element_type>(), SaveTypeNames::GAME_LIBRARY);
}

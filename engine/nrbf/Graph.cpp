/*
 * Appends classes and arrays to the graph's flat tables, handing back indexes as handles, and
 * turns types into text for messages.
 */
#include "engine/nrbf/Graph.h"

#include <utility>

#include "engine/nrbf/TypeName.h"

namespace engine::nrbf {

std::string_view PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
        case PrimitiveType::Null: return "Null";
        case PrimitiveType::String: return "String";
    }
    // Reached when a raw byte cast to the enum matches no enumerator, such as 4.
    return "unknown";
}

// The library is left out, so classes of one name from two libraries read alike.
std::string MemberType::Describe() const {
    switch (binary) {
        case BinaryType::Primitive: return std::string(PrimitiveName(primitive));
        case BinaryType::String: return "String";
        case BinaryType::StringArray: return "String[]";
        case BinaryType::PrimitiveArray: return std::string(PrimitiveName(primitive)) + "[]";
        case BinaryType::SystemClass:
        case BinaryType::Class: return WithoutAssemblies(className);
        case BinaryType::Object: return "Object";
        case BinaryType::ObjectArray: return "Object[]";
    }
    return "unknown";
}

// A linear scan; if a name repeats, the first match wins.
int ClassInfo::MemberIndex(std::string_view member) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == member) return static_cast<int>(i);
    return -1;
}

// Growth may move the entries of classes, so keep the returned index, not a reference to a
// ClassInfo.
std::uint32_t Graph::AddClass(ClassInfo info) {
    classes.push_back(std::move(info));
    return static_cast<std::uint32_t>(classes.size() - 1);
}

// Each array gets its own elementTypes entry, even when an equal type is already there. The length
// is not checked here, so the caller must bound it first. Growing values can invalidate spans
// taken earlier from Slots().
NodeId Graph::AddArray(const MemberType& elementType, std::uint32_t length) {
    auto typeIndex = static_cast<std::uint32_t>(elementTypes.size());
    elementTypes.push_back(elementType);
    // With 10 values present, a length of 3 gives first = 10 and leaves 13 values; a length of 0
    // gives an empty range.
    return AddNode({{}, typeIndex, AddSlots(length), length, NodeKind::Array});
}

}  // namespace engine::nrbf

#include "engine/nrbf/Graph.h"

#include <bit>
#include <utility>

#include "engine/nrbf/TypeName.h"

namespace engine::nrbf {

int PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        default: return 0;
    }
}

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
    return "unknown";
}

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

int ClassInfo::MemberIndex(std::string_view member) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == member) return static_cast<int>(i);
    return -1;
}

Value Value::Int32(std::int32_t v) {
    return {Kind::Primitive, PrimitiveType::Int32, static_cast<std::uint32_t>(v)};
}

Value Value::Single(float v) {
    return {Kind::Primitive, PrimitiveType::Single, std::bit_cast<std::uint32_t>(v)};
}

Value Value::Boolean(bool v) { return {Kind::Primitive, PrimitiveType::Boolean, v ? 1u : 0u}; }

std::int32_t Value::AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }

float Value::AsSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }

std::uint32_t Graph::AddClass(ClassInfo info) {
    classes.push_back(std::move(info));
    return static_cast<std::uint32_t>(classes.size() - 1);
}

std::uint32_t Graph::AddSlots(std::uint32_t count) {
    auto first = static_cast<std::uint32_t>(values.size());
    values.resize(values.size() + count);
    return first;
}

NodeId Graph::AddString(std::string_view text) {
    Node node;
    node.kind = NodeKind::String;
    node.text = text;
    nodes.push_back(node);
    return static_cast<NodeId>(nodes.size() - 1);
}

NodeId Graph::AddObject(std::uint32_t classIndex) {
    Node node;
    node.kind = NodeKind::Object;
    node.typeIndex = classIndex;
    node.count = static_cast<std::uint32_t>(classes[classIndex].memberNames.size());
    node.first = AddSlots(node.count);
    nodes.push_back(node);
    return static_cast<NodeId>(nodes.size() - 1);
}

NodeId Graph::AddArray(const MemberType& elementType, std::uint32_t length) {
    Node node;
    node.kind = NodeKind::Array;
    node.typeIndex = static_cast<std::uint32_t>(elementTypes.size());
    elementTypes.push_back(elementType);
    node.count = length;
    node.first = AddSlots(length);
    nodes.push_back(node);
    return static_cast<NodeId>(nodes.size() - 1);
}

std::span<Value> Graph::Slots(NodeId node) {
    return std::span<Value>(values).subspan(nodes[node].first, nodes[node].count);
}

std::span<const Value> Graph::Slots(NodeId node) const {
    return std::span<const Value>(values).subspan(nodes[node].first, nodes[node].count);
}

}  // namespace engine::nrbf

#pragma once
// A small model of an [MS-NRBF] object graph: classes with their member types, objects,
// arrays and strings, all held in flat vectors and addressed by index.
//
// Names and texts are views. A graph read from bytes points into those bytes; a graph built
// in code points into strings the builder keeps alive. Either way the graph must not outlive
// what it views.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// Width in bytes of a fixed-width primitive; 0 for the kinds this model does not carry
// (Char and Decimal have variable width, Null and String are no values). Inline: it runs
// for every primitive read or written.
constexpr int PrimitiveSize(PrimitiveType type) {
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
// The platform's name of the type ("Int32"), for messages.
std::string_view PrimitiveName(PrimitiveType type);

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray
    std::string_view className;                     // SystemClass and Class
    std::string_view library;                       // Class: the name of its library

    static MemberType Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static MemberType String() { return {BinaryType::String, PrimitiveType::Null, {}, {}}; }
    static MemberType StringArray() { return {BinaryType::StringArray, PrimitiveType::Null, {}, {}}; }
    static MemberType PrimitiveArray(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, {}}; }
    static MemberType SystemClass(std::string_view name) {
        return {BinaryType::SystemClass, PrimitiveType::Null, name, {}};
    }
    static MemberType Class(std::string_view name, std::string_view library) {
        return {BinaryType::Class, PrimitiveType::Null, name, library};
    }
    bool operator==(const MemberType&) const = default;
    // "Int32", "String", "String[]", a class name...: for messages.
    std::string Describe() const;
};

struct ClassInfo {
    std::string_view name;
    std::string_view library;  // empty: a class of the platform's core library
    std::vector<std::string_view> memberNames;
    std::vector<MemberType> memberTypes;
    bool valueType = false;  // a structure, written inline where it is used

    // Index of the member, or -1.
    int MemberIndex(std::string_view member) const;
};

using NodeId = std::uint32_t;

struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Null;
    std::uint64_t bits = 0;  // a primitive's little-endian payload, or the referenced node

    static Value Null() { return {}; }
    static Value Reference(NodeId node) { return {Kind::Reference, PrimitiveType::Null, node}; }
    static Value Int32(std::int32_t v) {
        return {Kind::Primitive, PrimitiveType::Int32, static_cast<std::uint32_t>(v)};
    }
    static Value Single(float v) { return {Kind::Primitive, PrimitiveType::Single, std::bit_cast<std::uint32_t>(v)}; }
    static Value Boolean(bool v) { return {Kind::Primitive, PrimitiveType::Boolean, v ? 1u : 0u}; }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsReference() const { return kind == Kind::Reference; }
    NodeId Node() const { return static_cast<NodeId>(bits); }
    std::int32_t AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
    float AsSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }
    bool AsBoolean() const { return bits != 0; }
};

enum class NodeKind : std::uint8_t { Object, Array, String };

// Kept small (a save has thousands): an array's element type lives in Graph::elementTypes.
struct Node {
    std::string_view text;  // String
    // Object: its class in Graph::classes; Array: Graph::elementTypes; String: the low half of
    // TextHash(text) when its adder knew it, else 0 (a hash that is 0 is merely computed again).
    std::uint32_t typeIndex = 0;
    std::uint32_t first = 0;  // Object members or array elements: Graph::values[first, first + count)
    std::uint32_t count = 0;
    NodeKind kind = NodeKind::Object;
};

class Graph {
public:
    std::vector<ClassInfo> classes;
    std::vector<MemberType> elementTypes;
    std::vector<Node> nodes;
    std::vector<Value> values;
    NodeId root = 0;

    // The memory its tables hold, in use or not.
    std::size_t ReservedBytes() const {
        std::size_t bytes = classes.capacity() * sizeof(ClassInfo) + elementTypes.capacity() * sizeof(MemberType) +
                            nodes.capacity() * sizeof(Node) + values.capacity() * sizeof(Value);
        for (const ClassInfo& c : classes)
            bytes +=
                c.memberNames.capacity() * sizeof(std::string_view) + c.memberTypes.capacity() * sizeof(MemberType);
        return bytes;
    }

    // Empties every table, keeping their storage for the next graph.
    void Clear() {
        classes.clear();
        elementTypes.clear();
        nodes.clear();
        values.clear();
        root = 0;
    }

    // The adders are inline: a save makes thousands of nodes, most of them two-slot pairs.
    std::uint32_t AddClass(ClassInfo info);
    NodeId AddString(std::string_view text, std::uint32_t textHash = 0) {
        return AddNode({text, textHash, 0, 0, NodeKind::String});
    }
    // An object of the class with all members null; fill them through Slots().
    NodeId AddObject(std::uint32_t classIndex) {
        auto count = static_cast<std::uint32_t>(classes[classIndex].memberNames.size());
        return AddNode({{}, classIndex, AddSlots(count), count, NodeKind::Object});
    }
    // An object of the class with these values, one per member in order.
    NodeId AddObject(std::uint32_t classIndex, std::initializer_list<Value> members) {
        auto first = static_cast<std::uint32_t>(values.size());
        values.insert(values.end(), members);
        return AddNode({{}, classIndex, first, static_cast<std::uint32_t>(members.size()), NodeKind::Object});
    }
    // An array of `length` null elements.
    NodeId AddArray(const MemberType& elementType, std::uint32_t length);

    std::span<Value> Slots(NodeId node) { return {values.data() + nodes[node].first, nodes[node].count}; }
    std::span<const Value> Slots(NodeId node) const { return {values.data() + nodes[node].first, nodes[node].count}; }
    const ClassInfo& ClassOf(NodeId node) const { return classes[nodes[node].typeIndex]; }
    const MemberType& ElementType(NodeId array) const { return elementTypes[nodes[array].typeIndex]; }

private:
    NodeId AddNode(const Node& node) {
        nodes.push_back(node);
        return static_cast<NodeId>(nodes.size() - 1);
    }
    // One at a time, which stays inline: most objects have two slots, and the reader bounds
    // the count of a hostile array before asking.
    std::uint32_t AddSlots(std::uint32_t count) {
        auto first = static_cast<std::uint32_t>(values.size());
        for (std::uint32_t i = 0; i < count; ++i) values.emplace_back();
        return first;
    }
};

}  // namespace engine::nrbf

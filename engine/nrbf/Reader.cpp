#include "engine/nrbf/Reader.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/nrbf/ByteReader.h"
#include "engine/nrbf/RecordType.h"

namespace engine::nrbf {
namespace {

// What one entry of the decoder's hashed tables costs, node and bucket, for the budget.
constexpr std::size_t MAP_ENTRY_BYTES = 64;

// Ids and names are hashed with the process's key (see TextHash): a stream cannot be made of
// ids or names that all fall into one bucket.
struct KeyedIdHash {
    std::size_t operator()(std::int32_t id) const {
        return static_cast<std::size_t>(MixKeyed(static_cast<std::uint32_t>(id)));
    }
    std::size_t operator()(const char* at) const {
        return static_cast<std::size_t>(MixKeyed(reinterpret_cast<std::uintptr_t>(at)));
    }
};
struct KeyedTextHash {
    std::size_t operator()(std::string_view text) const { return static_cast<std::size_t>(TextHash(text)); }
};

// An object or array whose slots are being read.
struct Frame {
    NodeId node;
    std::uint32_t next;  // the slot to fill next
    std::uint32_t count;
    std::uint32_t first;  // of its slots in Graph::values
    // An object's member types, which stay put as classes are added (a moved ClassInfo keeps
    // its vectors' storage); null for an array, whose element type is Graph::elementTypes[elementType].
    const MemberType* memberTypes;
    std::uint32_t elementType;

    const MemberType& SlotType(const Graph& graph) const {
        return memberTypes ? memberTypes[next] : graph.elementTypes[elementType];
    }
};

struct PendingReference {
    std::uint32_t valueIndex;
    std::int32_t id;
    NodeId owner;
    std::size_t offset;  // of the reference record, for the message
};

// Object ids to nodes. Writers number objects upwards from 1, so ids up to about twice the
// count of objects met so far sit in a flat table; others, legal but rare, in a map. The flat
// table thus grows with the objects read, never with an id a stream merely claims.
class ObjectIndex {
public:
    ObjectIndex() = default;

    // The flat table's new size if `id` makes it grow, else 0.
    std::size_t DenseSizeFor(std::int32_t id) const {
        auto index = static_cast<std::size_t>(id);
        if (index < dense_.size() || index > 2 * added_ + 1024) return 0;
        return std::max(index + 1, 2 * dense_.size());
    }
    std::size_t DenseCapacity() const { return dense_.capacity(); }

    // False when the id is taken; `sparse` tells whether it took a map entry.
    bool Add(std::int32_t id, NodeId node, bool& sparse) {
        auto index = static_cast<std::size_t>(id);
        sparse = index >= dense_.size() && index > 2 * added_ + 1024;
        ++added_;
        if (sparse) return sparse_.emplace(id, node).second;
        if (index >= dense_.size()) {
            std::size_t size = std::max(index + 1, 2 * dense_.size());
            dense_.reserve(size);  // exactly: the decoder charged this much
            dense_.resize(size, NONE);
        }
        if (dense_[index] != NONE || (!sparse_.empty() && sparse_.contains(id))) return false;
        dense_[index] = node;
        return true;
    }

    const NodeId* Find(std::int32_t id) const {
        auto index = static_cast<std::size_t>(id);
        if (index < dense_.size() && dense_[index] != NONE) return &dense_[index];
        if (sparse_.empty()) return nullptr;
        auto it = sparse_.find(id);
        return it == sparse_.end() ? nullptr : &it->second;
    }

private:
    static constexpr NodeId NONE = UINT32_MAX;
    std::size_t added_ = 0;
    std::vector<NodeId> dense_;
    std::unordered_map<std::int32_t, NodeId, KeyedIdHash> sparse_;
};

bool IsAllowedPrimitive(std::uint8_t type) { return PrimitiveSize(static_cast<PrimitiveType>(type)) > 0; }

class Decoder {
public:
    Decoder(std::string_view bytes, Graph& graph) : in_(bytes), graph_(graph), budget_(Reader::Budget(bytes.size())) {
        // A graph kept from a far larger stream gives its memory back first.
        if (graph_.ReservedBytes() > budget_ / 2) graph_ = Graph();
        graph_.Clear();
        budget_ -= graph_.ReservedBytes();
        // About what a save needs: a map entry takes some 20 bytes, a node and two slots.
        Reserve(graph_.nodes, bytes.size() / 8);
        Reserve(graph_.values, bytes.size() / 4);
    }

    // The error, or empty.
    std::string Run() {
        std::int32_t rootId = ReadHeader();
        while (!in_.Failed() && !ended_) Step();
        if (!in_.Failed()) ResolveReferences();
        if (!in_.Failed()) ResolveRoot(rootId);
        return in_.Error();
    }

private:
    std::int32_t ReadHeader() {
        if (in_.Remaining() < 17) {
            in_.Fail("the stream is shorter than its 17-byte header");
            return 0;
        }
        if (in_.Byte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            in_.Fail("the stream does not start with a serialization header");
            return 0;
        }
        std::int32_t rootId = in_.Int32();
        in_.Int32();  // header id: unused by object graphs
        std::int32_t major = in_.Int32();
        std::int32_t minor = in_.Int32();
        if (major != 1 || minor != 0) in_.Fail("the stream's version is not 1.0");
        if (rootId <= 0) in_.Fail("the root object id is not positive");
        return rootId;
    }

    void Step() {
        if (stack_.empty())
            ReadTopLevelRecord();
        else
            ReadSlots();
    }

    // Reads the top frame's slots in one go. Stops early when the stream fails or a slot opens
    // a child (`frame` may then have moved), whose slots come first.
    void ReadSlots() {
        Frame& frame = stack_.back();
        const std::size_t depth = stack_.size();
        while (frame.next < frame.count) {
            // An object's primitive members lie inline, without records.
            if (frame.memberTypes && frame.memberTypes[frame.next].binary == BinaryType::Primitive) {
                in_.Mark();
                graph_.values[frame.first + frame.next] = ReadPrimitive(frame.memberTypes[frame.next].primitive);
                ++frame.next;
            } else {
                ReadSlotRecord(frame);
                if (stack_.size() != depth) return;
            }
            if (in_.Failed()) return;
        }
        stack_.pop_back();
    }

    const MemberType& SlotType(NodeId node, std::uint32_t slot) const {
        const Node& n = graph_.nodes[node];
        return n.kind == NodeKind::Object ? graph_.classes[n.typeIndex].memberTypes[slot]
                                          : graph_.elementTypes[n.typeIndex];
    }

    Value ReadPrimitive(PrimitiveType type) {
        Value value;
        value.kind = Value::Kind::Primitive;
        value.type = type;
        value.bits = in_.Raw(PrimitiveSize(type));
        if (type == PrimitiveType::Boolean) value.bits = value.bits != 0;
        return value;
    }

    // The next record's type, after any library records in front of it.
    RecordType ReadRecordType() {
        for (;;) {
            if (in_.Remaining() == 0) {
                in_.Fail("the stream ends before its end record");
                return RecordType::MessageEnd;
            }
            in_.Mark();
            auto type = static_cast<RecordType>(in_.Byte());
            if (type != RecordType::BinaryLibrary) return type;
            ReadLibrary();
            if (in_.Failed()) return RecordType::MessageEnd;
        }
    }

    [[gnu::noinline]] void ReadLibrary() {
        std::int32_t id = in_.Int32();
        std::string_view name = in_.String();
        if (in_.Failed()) return;
        if (id <= 0) return in_.Fail("a library id is not positive");
        if (!Spend(MAP_ENTRY_BYTES, "a library")) return;
        if (!libraries_.emplace(id, name).second) in_.Fail("library id " + std::to_string(id) + " is defined twice");
    }

    void ReadTopLevelRecord() {
        RecordType type = ReadRecordType();
        if (in_.Failed()) return;
        switch (type) {
            case RecordType::MessageEnd: ended_ = true; return;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return OpenFrame(ReadObject(type, false));
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleString: return OpenFrame(ReadArray(type));
            case RecordType::BinaryObjectString: ReadString(); return;
            default: return RefuseRecord(type);
        }
    }

    // The slots of a new object or array come next in the stream, so it goes on top; an
    // array of primitives has read its raw values already.
    void OpenFrame(NodeId node) {
        if (in_.Failed()) return;
        const Node& n = graph_.nodes[node];
        if (n.count == 0) return;
        if (n.kind == NodeKind::Object) {
            Frame frame{node, 0, n.count, n.first, graph_.classes[n.typeIndex].memberTypes.data(), 0};
            if (flatClasses_[n.typeIndex])
                ReadFlatSlots(frame);
            else if (Deeper())
                stack_.push_back(frame);
        } else if (graph_.elementTypes[n.typeIndex].binary != BinaryType::Primitive && Deeper())
            stack_.push_back({node, 0, n.count, n.first, nullptr, n.typeIndex});
    }

    // The slots of an object whose members are all primitives and strings, at once: a string
    // slot takes a string, a reference or a null, none of which opens a frame, so these
    // objects need no place on the stack. A map's thousands of pairs are such objects.
    void ReadFlatSlots(Frame& frame) {
        while (frame.next < frame.count && !in_.Failed()) {
            if (frame.memberTypes[frame.next].binary == BinaryType::Primitive) {
                in_.Mark();
                graph_.values[frame.first + frame.next] = ReadPrimitive(frame.memberTypes[frame.next].primitive);
                ++frame.next;
            } else {
                ReadSlotRecord(frame);
            }
        }
    }

    void RefuseRecord(RecordType type) {
        in_.Fail("record type " + std::to_string(static_cast<int>(type)) + " is not allowed here");
    }

    // One record filling the next slot of the frame on top. Reading a child adds no frame, so
    // `frame` holds until the child's own frame opens.
    void ReadSlotRecord(Frame& frame) {
        RecordType type = ReadRecordType();
        if (in_.Failed()) return;
        std::uint32_t valueIndex = frame.first + frame.next;
        NodeId child = 0;
        switch (type) {
            case RecordType::ObjectNull: ++frame.next; return;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: return ReadNullRun(frame, type);
            case RecordType::MemberReference: {
                std::int32_t id = in_.Int32();
                if (in_.Failed()) return;
                if (id <= 0) return in_.Fail("a reference to object id " + std::to_string(id));
                PendingReference ref{valueIndex, id, frame.node, in_.MarkedOffset()};
                // Most references point back (a string met again); only those ahead wait for the end.
                if (const NodeId* target = objects_.Find(id))
                    Resolve(ref, frame.SlotType(graph_), *target);
                else if (Room(pending_, 1, "a reference"))
                    pending_.push_back(ref);
                else
                    return;
                ++frame.next;
                return;
            }
            case RecordType::BinaryObjectString: child = ReadString(); break;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: child = ReadObject(type, true); break;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleString: child = ReadArray(type); break;
            default: return RefuseRecord(type);
        }
        if (in_.Failed()) return;
        // Looked up after the child: an array's element type table may have grown.
        const MemberType& expected = frame.SlotType(graph_);
        if (!Fits(expected, child))
            return in_.Fail("a record of the wrong type fills a slot of type " + expected.Describe());
        graph_.values[valueIndex] = Value::Reference(child);
        ++frame.next;
        OpenFrame(child);
    }

    void ReadNullRun(Frame& frame, RecordType type) {
        std::int64_t count = type == RecordType::ObjectNullMultiple256 ? in_.Byte() : in_.Int32();
        if (in_.Failed()) return;
        if (frame.memberTypes) return in_.Fail("a run of nulls fills the members of an object");
        if (count < 1 || count > static_cast<std::int64_t>(frame.count - frame.next))
            return in_.Fail("a run of " + std::to_string(count) + " nulls does not fit the " +
                            std::to_string(frame.count - frame.next) + " slots left in its array");
        frame.next += static_cast<std::uint32_t>(count);
    }

    // Charges `bytes` of memory against the budget; false, failed, when they exceed it.
    bool Spend(std::size_t bytes, const char* what) {
        if (bytes > budget_) return OverBudget(what);
        budget_ -= bytes;
        return true;
    }
    // Kept out of line, as are the other steps that are rare or run the library's maps: the
    // hot steps are compiled as one piece (see Read), and these would only weigh them down.
    [[gnu::noinline]] bool OverBudget(const char* what) {
        in_.Fail(std::string(what) + " would take more memory than a stream of this size may (" +
                 std::to_string(Reader::Budget(in_.Offset() + in_.Remaining())) + " bytes)");
        return false;
    }

    // Room for `more` entries in `table`. Tables are charged for their capacity, and a new
    // block is charged in full while the old one is still held, so the memory live at any
    // moment stays inside the budget: a table grows by doubling while the budget allows, then
    // by what it allows.
    template <class T>
    bool Room(std::vector<T>& table, std::size_t more, const char* what) {
        std::size_t needed = table.size() + more;
        if (needed <= table.capacity()) return true;
        std::size_t old = table.capacity();
        std::size_t grown = std::max(needed, std::min(2 * old, budget_ / sizeof(T)));
        if (!Spend(grown * sizeof(T), what)) return false;
        table.reserve(grown);
        budget_ += old * sizeof(T);  // the old block is gone
        return true;
    }
    // Capacity up front for what a save of this size needs, within a quarter of the budget.
    template <class T>
    void Reserve(std::vector<T>& table, std::size_t count) {
        count = std::min(count, budget_ / sizeof(T) / 4);
        if (count > table.capacity()) Room(table, count - table.size(), "");
    }

    // Room for a frame more on the stack.
    bool Deeper() { return Room(stack_, 1, "a nesting this deep"); }

    bool RegisterId(std::int32_t id, NodeId node, bool inlineObject) {
        if (id == 0 || (id < 0 && !inlineObject)) {
            in_.Fail("object id " + std::to_string(id) + " is not allowed");
            return false;
        }
        if (id < 0) return true;
        std::size_t grown = objects_.DenseSizeFor(id);
        if (grown && !Spend(grown * sizeof(NodeId), "an object id")) return false;
        std::size_t old = objects_.DenseCapacity();
        bool sparse = false;
        if (!objects_.Add(id, node, sparse)) {
            in_.Fail("object id " + std::to_string(id) + " is used twice");
            return false;
        }
        if (grown) budget_ += old * sizeof(NodeId);
        return !sparse || Spend(MAP_ENTRY_BYTES, "an object id");
    }

    NodeId ReadString() {
        std::int32_t id = in_.Int32();
        std::string_view text = in_.String();
        if (in_.Failed() || !Room(graph_.nodes, 1, "a string")) return 0;
        NodeId node = graph_.AddString(text);
        RegisterId(id, node, false);
        return node;
    }

    // Reads a class record (or a reference to an earlier one) and the object it opens; its
    // member values follow as slots.
    NodeId ReadObject(RecordType type, bool inlineObject) {
        std::int32_t id = in_.Int32();
        std::uint32_t classIndex;
        if (type == RecordType::ClassWithId) {
            std::int32_t metadataId = in_.Int32();
            if (in_.Failed()) return 0;
            // Runs of objects of one class (a map's pairs) name the same metadata.
            if (metadataId != lastMetadataId_ || metadataId == 0) {
                auto it = metadata_.find(metadataId);
                if (it == metadata_.end()) {
                    in_.Fail("class metadata id " + std::to_string(metadataId) + " names no earlier class");
                    return 0;
                }
                lastMetadataId_ = metadataId;
                lastMetadataClass_ = it->second;
            }
            classIndex = lastMetadataClass_;
        } else {
            classIndex = ReadClassInfo(type == RecordType::SystemClassWithMembersAndTypes);
            if (in_.Failed() || !Spend(MAP_ENTRY_BYTES, "a class")) return 0;
            metadata_[id] = classIndex;
            if (id == lastMetadataId_) lastMetadataClass_ = classIndex;
        }
        if (inlineObject) graph_.classes[classIndex].valueType = true;
        std::size_t members = graph_.classes[classIndex].memberNames.size();
        // Each member value takes a byte at least (a record, or an inline primitive).
        if (members > in_.Remaining()) {
            in_.Fail("an object of " + std::to_string(members) + " members is longer than the rest of the stream");
            return 0;
        }
        if (!Room(graph_.nodes, 1, "an object") || !Room(graph_.values, members, "an object")) return 0;
        NodeId node = graph_.AddObject(classIndex);
        RegisterId(id, node, inlineObject);
        return node;
    }

    [[gnu::noinline]] std::uint32_t ReadClassInfo(bool systemClass) {
        ClassInfo info;
        info.name = in_.String();
        std::int32_t count = in_.Int32();
        if (in_.Failed()) return 0;
        // Every member costs at least a name length and a type byte.
        if (count < 0 || static_cast<std::size_t>(count) > in_.Remaining() / 2) {
            in_.Fail("a class claims " + std::to_string(count) + " members");
            return 0;
        }
        if (!Room(graph_.classes, 1, "a class") ||
            !Spend(static_cast<std::size_t>(count) * (sizeof(std::string_view) + sizeof(MemberType) + 1),
                   "a class's members"))
            return 0;
        info.memberNames.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count && !in_.Failed(); ++i) info.memberNames.push_back(in_.String());
        std::vector<std::uint8_t> binaryTypes(static_cast<std::size_t>(count));
        for (auto& b : binaryTypes) b = in_.Byte();
        info.memberTypes.reserve(binaryTypes.size());
        for (std::uint8_t b : binaryTypes) {
            info.memberTypes.push_back(ReadTypeInfo(b));
            if (in_.Failed()) return 0;
        }
        if (!systemClass) info.library = LibraryName(in_.Int32());
        if (in_.Failed() || !Room(classNameIds_, 1, "a class") || !Room(flatClasses_, 1, "a class")) return 0;
        classNameIds_.push_back(NameId(info.name));
        flatClasses_.push_back(std::all_of(info.memberTypes.begin(), info.memberTypes.end(), [](const MemberType& m) {
            return m.binary == BinaryType::Primitive || m.binary == BinaryType::String;
        }));
        return graph_.AddClass(std::move(info));
    }

    [[gnu::noinline]] MemberType ReadTypeInfo(std::uint8_t binaryType) {
        MemberType type;
        type.binary = static_cast<BinaryType>(binaryType);
        switch (type.binary) {
            case BinaryType::String:
            case BinaryType::StringArray: break;
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                std::uint8_t primitive = in_.Byte();
                if (!in_.Failed() && !IsAllowedPrimitive(primitive))
                    in_.Fail("primitive type " + std::to_string(primitive) + " is not allowed");
                type.primitive = static_cast<PrimitiveType>(primitive);
                break;
            }
            case BinaryType::SystemClass: type.className = in_.String(); break;
            case BinaryType::Class:
                type.className = in_.String();
                type.library = LibraryName(in_.Int32());
                break;
            default: in_.Fail("member type " + std::to_string(binaryType) + " is not allowed");
        }
        // The name is checked against objects' classes again and again: known by its number.
        if (!in_.Failed() && (type.binary == BinaryType::SystemClass || type.binary == BinaryType::Class) &&
            Spend(2 * MAP_ENTRY_BYTES, "a member type"))
            typeNameIds_.emplace(type.className.data(), NameId(type.className));
        return type;
    }

    std::string_view LibraryName(std::int32_t id) {
        if (in_.Failed()) return {};
        auto it = libraries_.find(id);
        if (it != libraries_.end()) return it->second;
        in_.Fail("library id " + std::to_string(id) + " names no earlier library");
        return {};
    }

    NodeId ReadArray(RecordType type) {
        std::int32_t id = in_.Int32();
        MemberType element = MemberType::String();
        std::int32_t length;
        if (type == RecordType::BinaryArray) {
            std::uint8_t shape = in_.Byte();
            std::int32_t rank = in_.Int32();
            if (!in_.Failed() && (shape != static_cast<std::uint8_t>(BinaryArrayType::Single) || rank != 1)) {
                in_.Fail("only single-dimension arrays are allowed");
                return 0;
            }
            length = in_.Int32();
            element = ReadTypeInfo(in_.Byte());
        } else {
            length = in_.Int32();
            if (type == RecordType::ArraySinglePrimitive) {
                std::uint8_t primitive = in_.Byte();
                if (!in_.Failed() && !IsAllowedPrimitive(primitive)) {
                    in_.Fail("primitive type " + std::to_string(primitive) + " is not allowed");
                    return 0;
                }
                element = MemberType::Primitive(static_cast<PrimitiveType>(primitive));
            }
        }
        if (in_.Failed()) return 0;
        if (length < 0) {
            in_.Fail("an array claims " + std::to_string(length) + " elements");
            return 0;
        }
        auto count = static_cast<std::uint32_t>(length);
        if (element.binary == BinaryType::Primitive &&
            static_cast<std::uint64_t>(count) * PrimitiveSize(element.primitive) > in_.Remaining()) {
            in_.Fail("an array of " + std::to_string(count) + " values is longer than the rest of the stream");
            return 0;
        }
        if (!Room(graph_.nodes, 1, "an array") || !Room(graph_.elementTypes, 1, "an array") ||
            !Room(graph_.values, count, ("an array of " + std::to_string(count) + " elements").c_str()))
            return 0;
        NodeId node = graph_.AddArray(element, count);
        if (!RegisterId(id, node, false)) return 0;
        if (element.binary == BinaryType::Primitive) {
            // Raw values, no records: read them here.
            std::uint32_t first = graph_.nodes[node].first;
            for (std::uint32_t i = 0; i < count; ++i) graph_.values[first + i] = ReadPrimitive(element.primitive);
        }
        return node;
    }

    bool Fits(const MemberType& expected, NodeId node) {
        const Node& n = graph_.nodes[node];
        if (n.kind == NodeKind::Object) {
            bool classSlot = expected.binary == BinaryType::SystemClass || expected.binary == BinaryType::Class;
            return classSlot && SameClassName(n.typeIndex, expected.className);
        }
        if (n.kind == NodeKind::String) return expected.binary == BinaryType::String;
        const MemberType& element = graph_.ElementType(node);
        switch (expected.binary) {
            case BinaryType::StringArray: return element.binary == BinaryType::String;
            case BinaryType::PrimitiveArray:
                return element.binary == BinaryType::Primitive && element.primitive == expected.primitive;
            case BinaryType::SystemClass:
            case BinaryType::Class: {
                // An array of classes is declared by its element's name and "[]".
                bool classElements = element.binary == BinaryType::SystemClass || element.binary == BinaryType::Class;
                std::string_view name = expected.className;
                return classElements && name.ends_with("[]") && name.substr(0, name.size() - 2) == element.className;
            }
            default: return false;
        }
    }

    // Class names run to a few hundred bytes and a map's pairs check one thousands of times:
    // each name met is numbered once, as it is read (its bytes pay for that), and the check
    // compares numbers. A slot's type name is known by where it lies in the stream.
    // A map's pairs all fill slots of one type, so the last name looked up is kept by.
    bool SameClassName(std::uint32_t classIndex, std::string_view expected) {
        if (expected.data() != lastTypeName_) {
            auto it = typeNameIds_.find(expected.data());
            if (it == typeNameIds_.end()) return false;
            lastTypeName_ = expected.data();
            lastTypeNameId_ = it->second;
        }
        return lastTypeNameId_ == classNameIds_[classIndex];
    }

    [[gnu::noinline]] std::uint32_t NameId(std::string_view name) {
        return names_.emplace(name, static_cast<std::uint32_t>(names_.size())).first->second;
    }

    void ResolveReferences() {
        for (const PendingReference& ref : pending_) {
            const NodeId* target = objects_.Find(ref.id);
            if (!target)
                return in_.FailAt(ref.offset, "a reference to object id " + std::to_string(ref.id) + " leads nowhere");
            Resolve(ref, SlotType(ref.owner, ref.valueIndex - graph_.nodes[ref.owner].first), *target);
            if (in_.Failed()) return;
        }
    }

    // `expected` is the type of the slot the reference fills.
    void Resolve(const PendingReference& ref, const MemberType& expected, NodeId target) {
        if (!Fits(expected, target))
            return in_.FailAt(ref.offset, "object id " + std::to_string(ref.id) + " is not the " + expected.Describe() +
                                              " its reference expects");
        graph_.values[ref.valueIndex] = Value::Reference(target);
    }

    void ResolveRoot(std::int32_t rootId) {
        const NodeId* root = objects_.Find(rootId);
        if (!root) return in_.FailAt(0, "the root object id " + std::to_string(rootId) + " names no object");
        graph_.root = *root;
    }

    ByteReader in_;
    Graph& graph_;
    std::size_t budget_;  // bytes of memory the rest of the stream may still take
    std::vector<Frame> stack_;
    std::vector<PendingReference> pending_;
    ObjectIndex objects_;
    std::int32_t lastMetadataId_ = 0;
    std::uint32_t lastMetadataClass_ = 0;
    std::unordered_map<std::string_view, std::uint32_t, KeyedTextHash> names_;  // class names met, numbered
    std::unordered_map<const char*, std::uint32_t, KeyedIdHash>
        typeNameIds_;                     // a member type's name (where it lies): its number
    const char* lastTypeName_ = nullptr;  // the last member type's name looked up there
    std::uint32_t lastTypeNameId_ = 0;
    std::vector<std::uint32_t> classNameIds_;  // by class: its name's number
    std::vector<std::uint8_t> flatClasses_;    // by class: whether ReadFlatSlots may read its objects
    std::unordered_map<std::int32_t, std::uint32_t, KeyedIdHash> metadata_;
    std::unordered_map<std::int32_t, std::string_view, KeyedIdHash> libraries_;
    bool ended_ = false;
};

}  // namespace

std::size_t Reader::Budget(std::size_t streamBytes) { return BUDGET_PER_BYTE * streamBytes + BUDGET_BASE; }

ReadResult Reader::Read(std::string_view bytes) {
    ReadResult result;
    result.error = Read(bytes, result.graph);
    return result;
}

// Compiled as one piece: the decoder's steps are small and run tens of thousands of times
// for a late game, and calls between them would cost more than the steps.
// Flattening the decoder into one body is what makes a read fast; under AddressSanitizer it
// only makes the compiler spend many minutes on this file, so those builds leave it out.
#if defined(__SANITIZE_ADDRESS__)
#define NRBF_FLATTEN_READ
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NRBF_FLATTEN_READ
#endif
#endif
#ifndef NRBF_FLATTEN_READ
#define NRBF_FLATTEN_READ [[gnu::flatten]]
#endif

NRBF_FLATTEN_READ std::string Reader::Read(std::string_view bytes, Graph& graph) {
    std::string error = Decoder(bytes, graph).Run();
    if (!error.empty()) graph = Graph();  // nothing of a refused stream is kept, its memory least
    return error;
}

}  // namespace engine::nrbf

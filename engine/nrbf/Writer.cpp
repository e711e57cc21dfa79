#include "engine/nrbf/Writer.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/nrbf/ByteWriter.h"
#include "engine/nrbf/RecordType.h"

namespace engine::nrbf {
namespace {

// The ids of strings already written, by content. Open addressing over a power-of-two table
// of small slots, at most three quarters full: a save has thousands of strings, and a node
// allocation or a cache miss for each would cost more than the rest of the write. Texts are
// keyed by the low half of TextHash, which a graph builder may have handed over with the
// node (a save's map keys come hashed from their map), so most are not hashed again here.
class StringIds {
public:
    // Room for `expected` texts before the table first grows.
    StringIds(const Graph& graph, std::size_t expected)
        : graph_(graph), slots_(std::bit_ceil(std::max<std::size_t>(16, expected + expected / 3 + 1))) {}

    // The id the text of string node `node` was written under, or 0 after remembering `id`
    // for it.
    std::int32_t FindOrAdd(NodeId node, std::int32_t id) {
        std::uint32_t hash = HashOf(node);
        Slot* slot = SlotFor(graph_.nodes[node].text, hash);
        if (slot->id != 0) return slot->id;
        *slot = {hash, id, node};
        if (4 * ++used_ > 3 * slots_.size()) Grow();
        return 0;
    }

private:
    struct Slot {
        std::uint32_t hash = 0;  // checked before the text
        std::int32_t id = 0;
        NodeId node = 0;
    };

    std::uint32_t HashOf(NodeId node) const {
        const Node& n = graph_.nodes[node];
        return n.typeIndex != 0 ? n.typeIndex : static_cast<std::uint32_t>(TextHash(n.text));
    }

    Slot* SlotFor(std::string_view text, std::uint32_t hash) {
        std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.id == 0 || (slot.hash == hash && graph_.nodes[slot.node].text == text)) return &slot;
        }
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.size() * 2, Slot{});
        for (const Slot& slot : old)
            if (slot.id != 0) *SlotFor(graph_.nodes[slot.node].text, slot.hash) = slot;
    }

    const Graph& graph_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

class Encoder {
public:
    explicit Encoder(const Graph& graph)
        : graph_(graph),
          ids_(graph.nodes.size(), 0),
          inlined_(graph.nodes.size(), false),
          // About one node in four is a text of its own in a save (keys are shared, and pairs
          // and arrays are nodes too); the table grows past that.
          classIds_(graph.classes.size(), 0),
          strings_(graph, graph.nodes.size() / 4),
          out_(graph.values.size() * 6 + graph.nodes.size() * 8 + 1024) {}

    std::string Run() {
        std::int32_t rootId = Schedule(graph_.root);
        Record(RecordType::SerializedStreamHeader, rootId, -1, 1, 0);
        while (!queue_.empty()) {
            NodeId node = queue_.front();
            queue_.pop_front();
            WriteTopLevel(node);
        }
        Record(RecordType::MessageEnd);
        return out_.Take();
    }

private:
    // An object or array whose slots are being written.
    struct Frame {
        std::uint32_t next;  // the slot to write next
        std::uint32_t count;
        std::uint32_t first;            // of its slots in Graph::values
        const MemberType* memberTypes;  // an object's; null for an array
    };

    void Byte(std::uint8_t b) { out_.Byte(b); }
    void Raw(std::uint64_t bits, int size) { out_.Raw(bits, size); }
    void Int32(std::int32_t v) { out_.Int32(v); }
    // A record of a type and 32-bit fields: an id, a count, another id...
    template <class... Int32s>
    void Record(RecordType type, Int32s... fields) {
        out_.ByteAndInt32s(static_cast<std::uint8_t>(type), static_cast<std::int32_t>(fields)...);
    }
    void String(std::string_view text) { out_.String(text); }

    std::int32_t NextId() { return ++lastId_; }

    // The id of an object written later at the top level.
    std::int32_t Schedule(NodeId node) {
        if (ids_[node] == 0) {
            ids_[node] = NextId();
            queue_.push_back(node);
        }
        return ids_[node];
    }

    void WriteTopLevel(NodeId node) {
        const Node& n = graph_.nodes[node];
        if (n.kind == NodeKind::String) {
            Record(RecordType::BinaryObjectString, ids_[node]);
            String(n.text);
            return;
        }
        OpenNode(node, ids_[node]);
        Drain();
    }

    // Writes the record that opens an object or array; its slots follow through Drain().
    void OpenNode(NodeId node, std::int32_t id) {
        const Node& n = graph_.nodes[node];
        if (n.kind == NodeKind::Object) {
            WriteClassRecord(n.typeIndex, id);
        } else {
            const MemberType& element = graph_.ElementType(node);
            WriteArrayRecord(n, element, id);
            if (element.binary == BinaryType::Primitive) {
                int size = PrimitiveSize(element.primitive);
                for (const Value& v : graph_.Slots(node)) Raw(v.bits, size);
                return;
            }
        }
        const MemberType* memberTypes =
            n.kind == NodeKind::Object ? graph_.classes[n.typeIndex].memberTypes.data() : nullptr;
        stack_.push_back({0, n.count, n.first, memberTypes});
    }

    void WriteClassRecord(std::uint32_t classIndex, std::int32_t id) {
        const ClassInfo& info = graph_.classes[classIndex];
        if (classIds_[classIndex] != 0) {
            Record(RecordType::ClassWithId, id, classIds_[classIndex]);
            return;
        }
        std::int32_t libraryId = info.library.empty() ? 0 : LibraryId(info.library);
        for (const MemberType& type : info.memberTypes)
            if (type.binary == BinaryType::Class) LibraryId(type.library);
        classIds_[classIndex] = id;
        Record(info.library.empty() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes,
               id);
        String(info.name);
        Int32(static_cast<std::int32_t>(info.memberNames.size()));
        for (std::string_view name : info.memberNames) String(name);
        for (const MemberType& type : info.memberTypes) Byte(static_cast<std::uint8_t>(type.binary));
        for (const MemberType& type : info.memberTypes) TypeInfo(type);
        if (libraryId != 0) Int32(libraryId);
    }

    void WriteArrayRecord(const Node& n, const MemberType& element, std::int32_t id) {
        if (element.binary == BinaryType::String || element.binary == BinaryType::Primitive) {
            Record(
                element.binary == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySinglePrimitive,
                id, n.count);
            if (element.binary == BinaryType::Primitive) Byte(static_cast<std::uint8_t>(element.primitive));
            return;
        }
        if (element.binary == BinaryType::Class) LibraryId(element.library);
        Record(RecordType::BinaryArray, id);
        Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
        Int32(1);
        Int32(static_cast<std::int32_t>(n.count));
        Byte(static_cast<std::uint8_t>(element.binary));
        TypeInfo(element);
    }

    void TypeInfo(const MemberType& type) {
        switch (type.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(type.primitive)); break;
            case BinaryType::SystemClass: String(type.className); break;
            case BinaryType::Class:
                String(type.className);
                Int32(libraries_.at(type.library));
                break;
            default: break;
        }
    }

    std::int32_t LibraryId(std::string_view library) {
        auto [it, added] = libraries_.try_emplace(library, 0);
        if (added) {
            it->second = NextId();
            Record(RecordType::BinaryLibrary, it->second);
            String(library);
        }
        return it->second;
    }

    // Writes the slots of the open objects and arrays, structures inline, until the stack is empty.
    void Drain() {
        while (!stack_.empty())
            if (WriteSlots(stack_.back())) stack_.pop_back();
    }

    // Writes the frame's remaining slots in one go. False when one opened a structure, whose
    // frame is now on top (and `frame` may have moved): its slots come first.
    bool WriteSlots(Frame& frame) {
        while (frame.next < frame.count) {
            std::uint32_t slot = frame.next++;
            const Value& value = graph_.values[frame.first + slot];
            const MemberType* type = frame.memberTypes ? &frame.memberTypes[slot] : nullptr;
            if (type && type->binary == BinaryType::Primitive) {
                Raw(value.bits, PrimitiveSize(type->primitive));
            } else if (value.IsNull()) {
                if (type)
                    WriteNull();
                else
                    frame.next += WriteNullRun(graph_.values.data() + frame.first, slot, frame.count) - 1;
            } else if (WriteReference(value.Node())) {
                return false;
            }
        }
        return true;
    }

    std::uint32_t WriteNull() {
        Record(RecordType::ObjectNull);
        return 1;
    }

    // The run of null slots from `from` on, of the `count` an array has; its length.
    std::uint32_t WriteNullRun(const Value* slots, std::uint32_t from, std::uint32_t count) {
        std::uint32_t run = 1;
        while (from + run < count && slots[from + run].IsNull()) ++run;
        if (run == 1) return WriteNull();
        if (run < 256) {
            Record(RecordType::ObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(run));
        } else {
            Record(RecordType::ObjectNullMultiple, run);
        }
        return run;
    }

    // True when the target is a structure, opened inline.
    bool WriteReference(NodeId target) {
        // A node written or scheduled before, most often a string met again: its id is all.
        if (ids_[target] != 0) {
            Reference(ids_[target]);
            return false;
        }
        const Node& n = graph_.nodes[target];
        if (n.kind == NodeKind::String) {
            WriteString(target, n.text);
            return false;
        }
        bool structure = n.kind == NodeKind::Object && graph_.classes[n.typeIndex].valueType;
        if (structure && !inlined_[target]) {
            // Structures stand inline under negative ids. One met again (only a hand-made
            // graph does that) is also written once at the top level and referred to there.
            inlined_[target] = true;
            return !WriteStructureNow(target, -NextId());
        }
        Reference(Schedule(target));
        return false;
    }

    // Writes a structure's record and then its slots at once, as most structures (a map's
    // pairs, thousands in a save) hold only a text and a value: a round through Drain() for
    // each would cost more than its writing. True when done; false when its slots opened a
    // structure in turn, which is on top of the stack with this one beneath it for Drain().
    // Only one level is written this way, so that no graph can nest calls deeply; done, it
    // leaves the stack untouched, so the frame of the caller has not moved.
    bool WriteStructureNow(NodeId node, std::int32_t id) {
        if (writingStructure_) {
            OpenNode(node, id);
            return false;
        }
        const Node& n = graph_.nodes[node];
        WriteClassRecord(n.typeIndex, id);
        Frame frame{0, n.count, n.first, graph_.classes[n.typeIndex].memberTypes.data()};
        writingStructure_ = true;
        bool done = WriteSlots(frame);
        writingStructure_ = false;
        if (!done) stack_.insert(stack_.end() - 1, frame);
        return done;
    }

    void Reference(std::int32_t id) { Record(RecordType::MemberReference, id); }

    // A string is written once, where it is first met, and referred to by id after: the same
    // node by its own id (see WriteReference), an equal text through the table.
    void WriteString(NodeId node, std::string_view text) {
        if (std::int32_t written = strings_.FindOrAdd(node, lastId_ + 1)) {
            ids_[node] = written;
            return Reference(written);
        }
        ids_[node] = NextId();
        Record(RecordType::BinaryObjectString, ids_[node]);
        String(text);
    }

    const Graph& graph_;
    std::vector<std::int32_t> ids_;  // of objects at the top level, and of strings written
    std::vector<bool> inlined_;
    std::vector<std::int32_t> classIds_;
    std::deque<NodeId> queue_;
    std::vector<Frame> stack_;
    std::unordered_map<std::string_view, std::int32_t> libraries_;
    StringIds strings_;
    ByteWriter out_;
    std::int32_t lastId_ = 0;
    bool writingStructure_ = false;  // inside WriteStructureNow()
};

}  // namespace

// Compiled as one piece: the encoder's steps are small and run tens of thousands of times
// for a late game, and calls between them would cost more than the steps.
[[gnu::flatten]] std::string Writer::Write(const Graph& graph) { return Encoder(graph).Run(); }

}  // namespace engine::nrbf

#include "engine/nrbf/Writer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/RecordType.h"

namespace engine::nrbf {
namespace {

// The ids of strings already written, by content. Open addressing over a power-of-two table:
// a save has thousands of strings, and a node allocation for each would cost more than the
// rest of the write.
class StringIds {
public:
    explicit StringIds(std::size_t expected) : slots_(std::bit_ceil(std::max<std::size_t>(16, 2 * expected))) {}

    // The id `text` was written under, or 0.
    std::int32_t Find(std::string_view text) const { return slots_[SlotOf(text)].id; }

    void Add(std::string_view text, std::int32_t id) {
        if (2 * (used_ + 1) > slots_.size()) Grow();
        slots_[SlotOf(text)] = {text, id};
        ++used_;
    }

private:
    struct Slot {
        std::string_view text;
        std::int32_t id = 0;
    };

    // Word at a time, then a full avalanche: ids often differ only in their last digits.
    static std::size_t Hash(std::string_view text) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ text.size();
        std::size_t i = 0;
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            h = std::rotl(h ^ word, 29) * 0xFF51AFD7ED558CCDull;
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, text.data() + i, text.size() - i);
        h ^= tail;
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return static_cast<std::size_t>(h);
    }

    std::size_t SlotOf(std::string_view text) const {
        std::size_t mask = slots_.size() - 1;
        std::size_t i = Hash(text) & mask;
        while (slots_[i].id != 0 && slots_[i].text != text) i = (i + 1) & mask;
        return i;
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.size() * 2, Slot{});
        for (const Slot& slot : old)
            if (slot.id != 0) slots_[SlotOf(slot.text)] = slot;
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

class Encoder {
public:
    explicit Encoder(const Graph& graph)
        : graph_(graph), ids_(graph.nodes.size(), 0), inlined_(graph.nodes.size(), false),
          classIds_(graph.classes.size(), 0), strings_(graph.nodes.size() / 2) {
        out_.reserve(graph.values.size() * 6 + graph.nodes.size() * 8 + 1024);
    }

    std::string Run() {
        std::int32_t rootId = Schedule(graph_.root);
        Record(RecordType::SerializedStreamHeader);
        Int32(rootId);
        Int32(-1);
        Int32(1);
        Int32(0);
        while (!queue_.empty()) {
            NodeId node = queue_.front();
            queue_.pop_front();
            WriteTopLevel(node);
        }
        Record(RecordType::MessageEnd);
        return std::move(out_);
    }

private:
    struct Frame {
        NodeId node;
        std::uint32_t next;
    };

    // Appends go in small runs, not byte by byte: the output is most of the work.
    void Record(RecordType type) { out_.push_back(static_cast<char>(type)); }
    void Byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void Raw(std::uint64_t bits, int size) {
        char bytes[8];
        for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
        out_.append(bytes, static_cast<std::size_t>(size));
    }
    void Int32(std::int32_t v) { Raw(static_cast<std::uint32_t>(v), 4); }
    void RecordWithId(RecordType type, std::int32_t id) {
        char bytes[5] = {static_cast<char>(type)};
        for (int i = 0; i < 4; ++i) bytes[1 + i] = static_cast<char>((static_cast<std::uint32_t>(id) >> (8 * i)) & 0xFF);
        out_.append(bytes, sizeof bytes);
    }
    void String(std::string_view text) {
        char prefix[5];
        int n = 0;
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t b = length & 0x7F;
            length >>= 7;
            prefix[n++] = static_cast<char>(length ? b | 0x80 : b);
        } while (length);
        out_.append(prefix, static_cast<std::size_t>(n));
        out_.append(text);
    }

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
            RecordWithId(RecordType::BinaryObjectString, ids_[node]);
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
        stack_.push_back({node, 0});
    }

    void WriteClassRecord(std::uint32_t classIndex, std::int32_t id) {
        const ClassInfo& info = graph_.classes[classIndex];
        if (classIds_[classIndex] != 0) {
            RecordWithId(RecordType::ClassWithId, id);
            Int32(classIds_[classIndex]);
            return;
        }
        std::int32_t libraryId = info.library.empty() ? 0 : LibraryId(info.library);
        for (const MemberType& type : info.memberTypes)
            if (type.binary == BinaryType::Class) LibraryId(type.library);
        classIds_[classIndex] = id;
        Record(info.library.empty() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        Int32(id);
        String(info.name);
        Int32(static_cast<std::int32_t>(info.memberNames.size()));
        for (std::string_view name : info.memberNames) String(name);
        for (const MemberType& type : info.memberTypes) Byte(static_cast<std::uint8_t>(type.binary));
        for (const MemberType& type : info.memberTypes) TypeInfo(type);
        if (libraryId != 0) Int32(libraryId);
    }

    void WriteArrayRecord(const Node& n, const MemberType& element, std::int32_t id) {
        if (element.binary == BinaryType::String || element.binary == BinaryType::Primitive) {
            Record(element.binary == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySinglePrimitive);
            Int32(id);
            Int32(static_cast<std::int32_t>(n.count));
            if (element.binary == BinaryType::Primitive) Byte(static_cast<std::uint8_t>(element.primitive));
            return;
        }
        if (element.binary == BinaryType::Class) LibraryId(element.library);
        Record(RecordType::BinaryArray);
        Int32(id);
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
            Record(RecordType::BinaryLibrary);
            Int32(it->second);
            String(library);
        }
        return it->second;
    }

    // Writes the slots of the open objects and arrays, structures inline, until the stack is empty.
    void Drain() {
        while (!stack_.empty()) {
            Frame& frame = stack_.back();
            const Node& n = graph_.nodes[frame.node];
            if (frame.next == n.count) {
                stack_.pop_back();
                continue;
            }
            std::uint32_t slot = frame.next;
            const Value& value = graph_.values[n.first + slot];
            bool primitiveSlot = n.kind == NodeKind::Object &&
                                 graph_.classes[n.typeIndex].memberTypes[slot].binary == BinaryType::Primitive;
            if (primitiveSlot) {
                Raw(value.bits, PrimitiveSize(graph_.classes[n.typeIndex].memberTypes[slot].primitive));
                ++frame.next;
            } else if (value.IsNull()) {
                frame.next += n.kind == NodeKind::Array ? WriteNullRun(frame.node, slot) : WriteNull();
            } else {
                ++frame.next;
                WriteReference(value.Node());  // may push a structure's frame
            }
        }
    }

    std::uint32_t WriteNull() {
        Record(RecordType::ObjectNull);
        return 1;
    }

    std::uint32_t WriteNullRun(NodeId array, std::uint32_t from) {
        std::span<const Value> slots = graph_.Slots(array);
        std::uint32_t run = 1;
        while (from + run < slots.size() && slots[from + run].IsNull()) ++run;
        if (run == 1) return WriteNull();
        if (run < 256) {
            Record(RecordType::ObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(run));
        } else {
            Record(RecordType::ObjectNullMultiple);
            Int32(static_cast<std::int32_t>(run));
        }
        return run;
    }

    void WriteReference(NodeId target) {
        const Node& n = graph_.nodes[target];
        if (n.kind == NodeKind::String) {
            if (std::int32_t written = strings_.Find(n.text)) return Reference(written);
            std::int32_t id = NextId();
            strings_.Add(n.text, id);
            RecordWithId(RecordType::BinaryObjectString, id);
            String(n.text);
            return;
        }
        bool structure = n.kind == NodeKind::Object && graph_.classes[n.typeIndex].valueType;
        if (structure && !inlined_[target]) {
            // Structures stand inline under negative ids. One met again (only a hand-made
            // graph does that) is also written once at the top level and referred to there.
            inlined_[target] = true;
            OpenNode(target, -NextId());
            return;
        }
        Reference(Schedule(target));
    }

    void Reference(std::int32_t id) {
        RecordWithId(RecordType::MemberReference, id);
    }

    const Graph& graph_;
    std::string out_;
    std::vector<std::int32_t> ids_;  // of objects at the top level
    std::vector<bool> inlined_;
    std::vector<std::int32_t> classIds_;
    std::deque<NodeId> queue_;
    std::vector<Frame> stack_;
    std::unordered_map<std::string_view, std::int32_t> libraries_;
    StringIds strings_;
    std::int32_t lastId_ = 0;
};

}  // namespace

std::string Writer::Write(const Graph& graph) { return Encoder(graph).Run(); }

}  // namespace engine::nrbf

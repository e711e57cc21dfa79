#include "engine/nrbf/Writer.h"

#include <bit>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/RecordType.h"

namespace engine::nrbf {
namespace {

class Encoder {
public:
    explicit Encoder(const Graph& graph)
        : graph_(graph), ids_(graph.nodes.size(), 0), inlined_(graph.nodes.size(), false), classIds_(graph.classes.size(), 0) {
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

    void Record(RecordType type) { out_.push_back(static_cast<char>(type)); }
    void Byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void Raw(std::uint64_t bits, int size) {
        for (int i = 0; i < size; ++i) out_.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    }
    void Int32(std::int32_t v) { Raw(static_cast<std::uint32_t>(v), 4); }
    void String(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t b = length & 0x7F;
            length >>= 7;
            Byte(length ? b | 0x80 : b);
        } while (length);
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
            Record(RecordType::BinaryObjectString);
            Int32(ids_[node]);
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
            WriteClassRecord(n.classIndex, id);
        } else {
            WriteArrayRecord(n, id);
            if (n.elementType.binary == BinaryType::Primitive) {
                for (const Value& v : graph_.Slots(node)) Raw(v.bits, PrimitiveSize(n.elementType.primitive));
                return;
            }
        }
        stack_.push_back({node, 0});
    }

    void WriteClassRecord(std::uint32_t classIndex, std::int32_t id) {
        const ClassInfo& info = graph_.classes[classIndex];
        if (classIds_[classIndex] != 0) {
            Record(RecordType::ClassWithId);
            Int32(id);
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

    void WriteArrayRecord(const Node& n, std::int32_t id) {
        const MemberType& element = n.elementType;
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
                                 graph_.classes[n.classIndex].memberTypes[slot].binary == BinaryType::Primitive;
            if (primitiveSlot) {
                Raw(value.bits, PrimitiveSize(graph_.classes[n.classIndex].memberTypes[slot].primitive));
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
            auto [it, added] = strings_.try_emplace(n.text, 0);
            if (!added) return Reference(it->second);
            it->second = NextId();
            Record(RecordType::BinaryObjectString);
            Int32(it->second);
            String(n.text);
            return;
        }
        bool structure = n.kind == NodeKind::Object && graph_.classes[n.classIndex].valueType;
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
        Record(RecordType::MemberReference);
        Int32(id);
    }

    const Graph& graph_;
    std::string out_;
    std::vector<std::int32_t> ids_;  // of objects at the top level
    std::vector<bool> inlined_;
    std::vector<std::int32_t> classIds_;
    std::deque<NodeId> queue_;
    std::vector<Frame> stack_;
    std::unordered_map<std::string_view, std::int32_t> libraries_;
    std::unordered_map<std::string_view, std::int32_t> strings_;
    std::int32_t lastId_ = 0;
};

}  // namespace

std::string Writer::Write(const Graph& graph) { return Encoder(graph).Run(); }

}  // namespace engine::nrbf

#include "game/kingdom/save/GraphToUserData.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/nrbf/TypeName.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/save/RecordFields.h"
#include "game/kingdom/save/SaveMemberType.h"
#include "game/kingdom/save/SaveTypeNames.h"

using engine::nrbf::BinaryType;
using engine::nrbf::ClassInfo;
using engine::nrbf::Graph;
using engine::nrbf::MemberType;
using engine::nrbf::Node;
using engine::nrbf::NodeId;
using engine::nrbf::NodeKind;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Value;
using engine::nrbf::WithoutAssemblies;

namespace {

bool IsClassType(BinaryType b) { return b == BinaryType::SystemClass || b == BinaryType::Class; }

// Whether a member declared as `actual` holds what `expected` declares: the same kind, and
// for classes the same type name once library names and versions are set aside.
bool IsTypeName(std::string_view written, std::string_view expected) {
    // Most files name the very libraries the game does: equal texts need no stripping.
    return written == expected || WithoutAssemblies(written) == WithoutAssemblies(expected);
}

bool SameDeclaredType(const MemberType& actual, const MemberType& expected) {
    if (IsClassType(expected.binary))
        return IsClassType(actual.binary) && IsTypeName(actual.className, expected.className);
    return actual.binary == expected.binary && actual.primitive == expected.primitive;
}

// A member of one object: its declared type and value.
struct Member {
    const MemberType* type = nullptr;
    const Value* value = nullptr;
    explicit operator bool() const { return type != nullptr; }
};

// A pair of a history map as read from the graph, before it joins its map: its key's string
// node and its value. Small, as a late game reads thousands.
struct PairRead {
    NodeId keyNode = 0;
    bool value = false;
};

class Mapper {
public:
    explicit Mapper(const Graph& graph) : graph_(graph) {}

    UserDataReadResult Run() {
        UserDataReadResult result;
        if (graph_.nodes.empty()) {
            result.error = "the stream holds no objects";
            return result;
        }
        const Node& root = graph_.nodes[graph_.root];
        if (root.kind != NodeKind::Object || graph_.ClassOf(graph_.root).name != RecordClassName<UserData>()) {
            result.error = "the root object is " + RootDescription() + ", not a UserData";
            return result;
        }
        UserData data;
        if (ReadRecord(graph_.root, data, "") && InRange(data)) {
            result.data = std::move(data);
        } else {
            result.error = error_;
        }
        return result;
    }

private:
    // The counters the rules read, within what they can reach:
    // none negative, at most three questions by day and three by night. A file with others was
    // made or damaged outside the game (a day that never ends, a counter that overflows) and
    // is not played. Fields no rule reads are kept as they are.
    bool InRange(const UserData& data) {
        if (!data.kingdomStat) return true;  // a record without a kingdom is the game's to refuse
        const KingdomStat& k = *data.kingdomStat;
        const std::pair<const char*, std::int32_t> counters[] = {
            {"dayCount", k.dayCount},
            {"questionForRewardCount", k.questionForRewardCount},
            {"lastShowAdsDay", k.lastShowAdsDay},
            {"chiaSeThuocCount", k.chiaSeThuocCount},
            {"batTromCount", k.batTromCount},
            {"tangThueCount", k.tangThueCount},
            {"giupAnXin", k.giupAnXin},
        };
        for (const auto& [name, value] : counters)
            if (value < 0) return Fail(std::string("kingdomStat.") + name, "negative (" + std::to_string(value) + ")");
        if (k.morningCount < 0 || k.morningCount > Constants::DAY_QUESTION_COUNT || k.nightCount < 0 ||
            k.nightCount > Constants::NIGHT_QUESTION_COUNT)
            return Fail("kingdomStat", "morningCount " + std::to_string(k.morningCount) + " and nightCount " +
                                           std::to_string(k.nightCount) + " are no moment of a day");
        if (data.specialEvent && (data.specialEvent->occurDay < 0 || data.specialEvent->toldDay < 0))
            return Fail("specialEvent", "a negative day");
        return true;
    }

    std::string RootDescription() const {
        const Node& root = graph_.nodes[graph_.root];
        if (root.kind == NodeKind::String) return "a string";
        if (root.kind == NodeKind::Array) return "an array";
        return "a " + WithoutAssemblies(graph_.ClassOf(graph_.root).name);
    }

    bool Fail(std::string_view path, std::string_view what) {
        error_ = std::string(path) + ": " + std::string(what);
        return false;
    }

    Member Find(NodeId object, std::string_view name) const {
        const ClassInfo& info = graph_.ClassOf(object);
        int index = info.MemberIndex(name);
        if (index < 0) return {};
        return {&info.memberTypes[static_cast<std::size_t>(index)], &graph_.values[graph_.nodes[object].first + index]};
    }

    template <class Record>
    bool ReadRecord(NodeId node, Record& record, const std::string& prefix) {
        bool ok = true;
        VisitFields(record, [&](const char* name, auto& field) {
            if (!ok) return;
            Member member = Find(node, name);
            if (!member) return;  // an older file without this field: the start value stands
            const MemberType expected = SaveMemberType<std::remove_cvref_t<decltype(field)>>();
            if (!SameDeclaredType(*member.type, expected)) {
                ok = Fail(prefix + name, "stored as " + member.type->Describe() + ", not " + expected.Describe());
                return;
            }
            ok = ReadValue(*member.value, field, prefix + name);
        });
        return ok;
    }

    bool ReadValue(const Value& v, std::int32_t& out, const std::string&) { return out = v.AsInt32(), true; }
    bool ReadValue(const Value& v, float& out, const std::string&) { return out = v.AsSingle(), true; }
    bool ReadValue(const Value& v, bool& out, const std::string&) { return out = v.AsBoolean(), true; }

    bool ReadValue(const Value& v, std::optional<std::string>& out, const std::string& path) {
        if (v.IsNull()) {
            out.reset();
            return true;
        }
        return Text(v, out.emplace(), path);
    }

    // The graphs come from the reader, which already matched every reference to its declared
    // type; these checks keep a hand-made graph from being misread all the same.
    bool IsObject(const Value& v) const { return v.IsReference() && graph_.nodes[v.Node()].kind == NodeKind::Object; }

    template <class Record>
    bool ReadValue(const Value& v, std::shared_ptr<Record>& out, const std::string& path) {
        out.reset();
        if (v.IsNull()) return true;
        if (!IsObject(v)) return Fail(path, "not an object");
        auto record = std::make_shared<Record>();
        if (!ReadRecord(v.Node(), *record, path + ".")) return false;
        out = std::move(record);
        return true;
    }

    // An Int32 member every collection must have.
    bool Count(NodeId object, std::string_view name, std::int32_t& out, const std::string& path) {
        Member member = Find(object, name);
        if (!member || *member.type != MemberType::Primitive(PrimitiveType::Int32))
            return Fail(path, "no Int32 member " + std::string(name));
        out = member.value->AsInt32();
        return true;
    }

    // The backing array of a list or queue, checked to hold `elementType` and at least
    // `size` elements; an absent array stands for an empty one.
    bool BackingArray(NodeId object, std::string_view name, const MemberType& elementType, std::int32_t size,
                      std::span<const Value>& out, const std::string& path) {
        Member member = Find(object, name);
        if (!member) return Fail(path, "no member " + std::string(name));
        if (size < 0) return Fail(path, "a negative size");
        out = {};
        if (member.value->IsNull()) return size == 0 || Fail(path, std::string(name) + " is null");
        if (!member.value->IsReference()) return Fail(path, std::string(name) + " is not an array");
        NodeId array = member.value->Node();
        if (graph_.nodes[array].kind != NodeKind::Array || graph_.ElementType(array).binary != elementType.binary ||
            graph_.ElementType(array).primitive != elementType.primitive)
            return Fail(path, std::string(name) + " is not an array of " + elementType.Describe());
        out = graph_.Slots(member.value->Node());
        if (static_cast<std::uint32_t>(size) > out.size())
            return Fail(path,
                        "a size of " + std::to_string(size) + " beyond the " + std::to_string(out.size()) + " slots");
        return true;
    }

    bool Text(const Value& v, std::string_view& out, const std::string& path) {
        if (v.IsNull()) return Fail(path, "a null element");
        if (!v.IsReference() || graph_.nodes[v.Node()].kind != NodeKind::String) return Fail(path, "not a string");
        out = graph_.nodes[v.Node()].text;
        return true;
    }
    bool Text(const Value& v, std::string& out, const std::string& path) {
        std::string_view text;
        if (!Text(v, text, path)) return false;
        out = text;
        return true;
    }

    // An element of a list's backing array.
    bool Element(const Value& v, std::string& out, const std::string& path) { return Text(v, out, path); }
    bool Element(const Value& v, std::int32_t& out, const std::string&) { return out = v.AsInt32(), true; }

    template <class T>
    bool ReadValue(const Value& v, std::optional<std::vector<T>>& out, const std::string& path) {
        out.reset();
        if (v.IsNull()) return true;
        if (!IsObject(v)) return Fail(path, "not an object");
        const MemberType elementType =
            std::is_same_v<T, std::string> ? MemberType::String() : MemberType::Primitive(PrimitiveType::Int32);
        std::int32_t size = 0;
        std::span<const Value> items;
        if (!Count(v.Node(), "_size", size, path) || !BackingArray(v.Node(), "_items", elementType, size, items, path))
            return false;
        std::vector<T> list(static_cast<std::size_t>(size));
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!Element(items[i], list[i], path)) return false;
        out = std::move(list);
        return true;
    }

    // The elements are the `_size` slots from `_head` on, wrapping at the end of the ring.
    bool ReadValue(const Value& v, std::optional<std::deque<std::string>>& out, const std::string& path) {
        out.reset();
        if (v.IsNull()) return true;
        if (!IsObject(v)) return Fail(path, "not an object");
        std::int32_t size = 0, head = 0;
        std::span<const Value> ring;
        if (!Count(v.Node(), "_size", size, path) || !Count(v.Node(), "_head", head, path) ||
            !BackingArray(v.Node(), "_array", MemberType::String(), size, ring, path))
            return false;
        if (head < 0 || (size > 0 && static_cast<std::size_t>(head) >= ring.size()))
            return Fail(path,
                        "a head of " + std::to_string(head) + " outside its ring of " + std::to_string(ring.size()));
        std::deque<std::string> queue;
        for (std::int32_t i = 0; i < size; ++i) {
            std::size_t slot = (static_cast<std::size_t>(head) + static_cast<std::size_t>(i)) % ring.size();
            if (!Text(ring[slot], queue.emplace_back(), path)) return false;
        }
        out = std::move(queue);
        return true;
    }

    bool ReadValue(const Value& v, std::optional<HistoryMap>& out, const std::string& path) {
        out.reset();
        if (v.IsNull()) return true;
        if (!IsObject(v)) return Fail(path, "not an object");
        NodeId map = v.Node();
        if (!AcceptedComparer(map, path)) return false;
        std::int32_t buckets = 0;
        if (!Count(map, "HashSize", buckets, path)) return false;
        if (buckets < 0) return Fail(path, "a negative bucket count");
        HistoryMap history;
        // A map without buckets never held an entry; the platform reads no pairs for it.
        if (buckets == 0) {
            out = std::move(history);
            return true;
        }
        if (!ReadPairs(map, history, path)) return false;
        out = std::move(history);
        // Its pairs' keys stay in pairs_ until the next map's are read.
        previousMap_ = &*out;
        return true;
    }

    bool AcceptedComparer(NodeId map, const std::string& path) {
        Member comparer = Find(map, "Comparer");
        if (!comparer || comparer.value->IsNull()) return true;  // the default comparer
        if (!IsObject(*comparer.value)) return Fail(path, "a comparer that is not an object");
        const Node& node = graph_.nodes[comparer.value->Node()];
        std::string_view name = graph_.classes[node.typeIndex].name;
        if (IsTypeName(name, SaveTypeNames::STRING_COMPARER) ||
            IsTypeName(name, SaveTypeNames::GENERIC_STRING_COMPARER))
            return true;
        return Fail(path, "the comparer " + WithoutAssemblies(name) + " is not the ordinal string comparer");
    }

    bool ReadPairs(NodeId map, HistoryMap& history, const std::string& path) {
        Member pairs = Find(map, "KeyValuePairs");
        if (!pairs || !pairs.value->IsReference()) return Fail(path, "buckets but no KeyValuePairs");
        NodeId array = pairs.value->Node();
        if (graph_.nodes[array].kind != NodeKind::Array || !IsClassType(graph_.ElementType(array).binary) ||
            !IsTypeName(graph_.ElementType(array).className, SaveTypeNames::STRING_BOOL_PAIR))
            return Fail(path, "KeyValuePairs is not an array of string and bool pairs");
        std::swap(previousPairs_, pairs_);
        pairs_.clear();
        pairs_.reserve(graph_.nodes[array].count);
        for (const Value& element : graph_.Slots(array))
            if (!ReadPair(element, pairs_.emplace_back(), path)) return false;
        // The game adds each event id to the three history maps together, and the file holds
        // each id once, the later maps referring to the first one's strings: a map whose keys
        // are the previous map's very strings, in the same order, starts as a copy of that map
        // (its keys stored and hashed once) and takes only its own values.
        if (previousMap_ && SameKeyNodes(previousPairs_, pairs_)) {
            history = *previousMap_;
            for (std::size_t i = 0; i < pairs_.size(); ++i) history.ValueAt(i) = pairs_[i].value;
            return true;
        }
        std::size_t keyBytes = 0;
        for (const PairRead& pair : pairs_) keyBytes += graph_.nodes[pair.keyNode].text.size();
        history.reserve(pairs_.size(), keyBytes);
        for (const PairRead& pair : pairs_) {
            std::string_view key = graph_.nodes[pair.keyNode].text;
            if (!history.TryAdd(key, pair.value)) return Fail(path, "the key \"" + std::string(key) + "\" twice");
        }
        return true;
    }

    static bool SameKeyNodes(const std::vector<PairRead>& a, const std::vector<PairRead>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const PairRead& x, const PairRead& y) { return x.keyNode == y.keyNode; });
    }

    bool ReadPair(const Value& element, PairRead& out, const std::string& path) {
        if (!IsObject(element)) return Fail(path, "a null pair");
        NodeId pair = element.Node();
        if (!KnowPairClass(graph_.nodes[pair].typeIndex, path)) return false;
        std::span<const Value> members = graph_.Slots(pair);
        const Value& k = members[pairKey_];
        if (k.IsNull()) return Fail(path, "a null key");
        std::string_view key;
        if (!Text(k, key, path)) return false;
        out.keyNode = k.Node();
        out.value = members[pairValue_].AsBoolean();
        return true;
    }

    // Pairs share a handful of class records: each is checked once, and where it keeps the
    // key and the value remembered.
    bool KnowPairClass(std::uint32_t classIndex, const std::string& path) {
        if (classIndex == pairClass_) return true;
        const ClassInfo& info = graph_.classes[classIndex];
        if (!IsTypeName(info.name, SaveTypeNames::STRING_BOOL_PAIR)) return Fail(path, "a pair of the wrong class");
        int key = info.MemberIndex("key");
        int value = info.MemberIndex("value");
        if (key < 0 || value < 0 || info.memberTypes[static_cast<std::size_t>(key)].binary != BinaryType::String ||
            info.memberTypes[static_cast<std::size_t>(value)] != MemberType::Primitive(PrimitiveType::Boolean))
            return Fail(path, "a pair without a string key and a Boolean value");
        pairClass_ = classIndex;
        pairKey_ = static_cast<std::size_t>(key);
        pairValue_ = static_cast<std::size_t>(value);
        return true;
    }

    const Graph& graph_;
    std::string error_;
    std::vector<PairRead> pairs_;              // of the map being read, then of the last one read
    std::vector<PairRead> previousPairs_;      // of the one before
    const HistoryMap* previousMap_ = nullptr;  // the last map read, already in its record
    std::uint32_t pairClass_ = UINT32_MAX;
    std::size_t pairKey_ = 0;
    std::size_t pairValue_ = 0;
};

}  // namespace

UserDataReadResult GraphToUserData::Read(const Graph& graph) { return Mapper(graph).Run(); }

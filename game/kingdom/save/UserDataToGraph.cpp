#include "game/kingdom/save/UserDataToGraph.h"

#include <cstring>

#include "game/kingdom/save/RecordFields.h"
#include "game/kingdom/save/SaveMemberType.h"
#include "game/kingdom/save/SaveTypeNames.h"

using engine::nrbf::ClassInfo;
using engine::nrbf::Graph;
using engine::nrbf::MemberType;
using engine::nrbf::NodeId;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Value;

namespace {

// The map's bucket count: a prime at least as large as the entry count, as the platform's
// map keeps it (any value reads back; this one looks natural).
std::int32_t BucketCount(std::size_t entries) {
    auto isPrime = [](std::size_t n) {
        for (std::size_t d = 2; d * d <= n; ++d)
            if (n % d == 0) return false;
        return true;
    };
    std::size_t n = entries < 3 ? 3 : entries;
    while (!isPrime(n)) ++n;
    return static_cast<std::int32_t>(n);
}

// Equal texts, compared a word at a time in line: the history maps' keys are short ids,
// compared two thousand times a save, and a call to the library's compare for each cost
// more than the comparing.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.size() < 8) return a == b;
    auto word = [](const char* at) {
        std::uint64_t w;
        std::memcpy(&w, at, 8);
        return w;
    };
    for (std::size_t i = 0; i + 8 <= a.size(); i += 8)
        if (word(a.data() + i) != word(b.data() + i)) return false;
    // The last word, overlapping the ones compared.
    return word(a.data() + a.size() - 8) == word(b.data() + b.size() - 8);
}

template <class Record>
ClassInfo RecordClass() {
    ClassInfo info;
    info.name = RecordClassName<Record>();
    info.library = SaveTypeNames::GAME_LIBRARY;
    Record prototype;
    VisitFields(prototype, [&](const char* name, const auto& field) {
        info.memberNames.push_back(name);
        info.memberTypes.push_back(SaveMemberType<std::remove_cvref_t<decltype(field)>>());
    });
    return info;
}

ClassInfo SystemClass(std::string_view name, std::vector<std::string_view> members, std::vector<MemberType> types) {
    return ClassInfo{name, {}, std::move(members), std::move(types), false};
}

// Indexes into the schema below.
enum SchemaClass : std::uint32_t {
    USER_DATA,
    KINGDOM_STAT,
    SPECIAL_EVENT,
    LIST_OF_STRING,
    LIST_OF_INT32,
    QUEUE_OF_STRING,
    MAP_WITH_PAIRS,
    EMPTY_MAP,
    COMPARER,
    PAIR,
};

const std::vector<ClassInfo>& Schema() {
    static const std::vector<ClassInfo> schema = [] {
        const MemberType int32 = MemberType::Primitive(PrimitiveType::Int32);
        ClassInfo queue{SaveTypeNames::QUEUE_OF_STRING,
                        SaveTypeNames::SYSTEM_LIBRARY,
                        {"_array", "_head", "_tail", "_size", "_version"},
                        {MemberType::StringArray(), int32, int32, int32, int32},
                        false};
        const std::vector<std::string_view> mapMembers = {"Version", "Comparer", "HashSize", "KeyValuePairs"};
        const std::vector<MemberType> mapTypes = {int32, MemberType::SystemClass(SaveTypeNames::STRING_COMPARER), int32,
                                                  MemberType::SystemClass(SaveTypeNames::STRING_BOOL_PAIR_ARRAY)};
        ClassInfo pair = SystemClass(SaveTypeNames::STRING_BOOL_PAIR, {"key", "value"},
                                     {MemberType::String(), MemberType::Primitive(PrimitiveType::Boolean)});
        pair.valueType = true;
        return std::vector<ClassInfo>{
            RecordClass<UserData>(),
            RecordClass<KingdomStat>(),
            RecordClass<SpecialEvent>(),
            SystemClass(SaveTypeNames::LIST_OF_STRING, {"_items", "_size", "_version"},
                        {MemberType::StringArray(), int32, int32}),
            SystemClass(SaveTypeNames::LIST_OF_INT32, {"_items", "_size", "_version"},
                        {MemberType::PrimitiveArray(PrimitiveType::Int32), int32, int32}),
            queue,
            SystemClass(SaveTypeNames::STRING_BOOL_MAP, mapMembers, mapTypes),
            // A map that never held an entry has no pairs member.
            SystemClass(SaveTypeNames::STRING_BOOL_MAP, {mapMembers.begin(), mapMembers.end() - 1},
                        {mapTypes.begin(), mapTypes.end() - 1}),
            SystemClass(SaveTypeNames::STRING_COMPARER, {}, {}),
            pair,
        };
    }();
    return schema;
}

class Builder {
public:
    Builder(const UserData& data, Graph& graph) : graph_(graph) {
        graph_.Clear();
        graph_.classes = Schema();
        std::size_t entries = 0;
        if (data.kingdomStat) {
            for (const auto* map :
                 {&data.kingdomStat->happens, &data.kingdomStat->selectYes, &data.kingdomStat->selectNo})
                if (*map) entries += (*map)->size();
        }
        // Each map entry is a pair, its key, and three slots (the pair's two and the array's one).
        graph_.nodes.reserve(2 * entries + 256);
        graph_.values.reserve(3 * entries + 256);
        graph_.root = AddRecord(data, USER_DATA);
    }

private:
    template <class Record>
    NodeId AddRecord(const Record& record, SchemaClass schemaClass) {
        NodeId node = graph_.AddObject(schemaClass);
        std::uint32_t slot = graph_.nodes[node].first;
        // Each value is made before it is stored: making one may grow the value table.
        VisitFields(record, [&](const char*, const auto& field) {
            Value value = ValueOf(field);
            graph_.values[slot++] = value;
        });
        return node;
    }

    static Value Count(std::size_t n) { return Value::Int32(static_cast<std::int32_t>(n)); }

    Value ValueOf(std::int32_t v) { return Value::Int32(v); }
    Value ValueOf(float v) { return Value::Single(v); }
    Value ValueOf(bool v) { return Value::Boolean(v); }
    Value ValueOf(const std::optional<std::string>& s) {
        return s ? Value::Reference(graph_.AddString(*s)) : Value::Null();
    }

    template <class Record>
    Value ValueOf(const std::shared_ptr<Record>& record) {
        if (!record) return Value::Null();
        return Value::Reference(AddRecord(*record, std::is_same_v<Record, KingdomStat> ? KINGDOM_STAT : SPECIAL_EVENT));
    }

    Value ValueOf(const std::optional<std::vector<std::string>>& list) {
        if (!list) return Value::Null();
        NodeId items = AddStringArray(list->begin(), list->end(), list->size());
        return Value::Reference(
            graph_.AddObject(LIST_OF_STRING, {Value::Reference(items), Count(list->size()), Count(list->size())}));
    }

    Value ValueOf(const std::optional<std::vector<std::int32_t>>& list) {
        if (!list) return Value::Null();
        auto length = static_cast<std::uint32_t>(list->size());
        NodeId items = graph_.AddArray(MemberType::Primitive(PrimitiveType::Int32), length);
        std::uint32_t slot = graph_.nodes[items].first;
        for (std::int32_t v : *list) graph_.values[slot++] = Value::Int32(v);
        return Value::Reference(
            graph_.AddObject(LIST_OF_INT32, {Value::Reference(items), Count(length), Count(length)}));
    }

    // The queue is laid out unwrapped, its ring exactly full: head 0, tail back at 0.
    Value ValueOf(const std::optional<std::deque<std::string>>& queue) {
        if (!queue) return Value::Null();
        NodeId ring = AddStringArray(queue->begin(), queue->end(), queue->size());
        return Value::Reference(graph_.AddObject(
            QUEUE_OF_STRING,
            {Value::Reference(ring), Value::Int32(0), Value::Int32(0), Count(queue->size()), Count(queue->size())}));
    }

    Value ValueOf(const std::optional<HistoryMap>& map) {
        if (!map) return Value::Null();
        if (!comparer_) comparer_ = graph_.AddObject(COMPARER);
        if (map->empty())
            return Value::Reference(
                graph_.AddObject(EMPTY_MAP, {Value::Int32(0), Value::Reference(*comparer_), Value::Int32(0)}));
        auto length = static_cast<std::uint32_t>(map->size());
        NodeId pairs = graph_.AddArray(MemberType::SystemClass(SaveTypeNames::STRING_BOOL_PAIR), length);
        const std::uint32_t slots = graph_.nodes[pairs].first;  // a position, which stays as the table grows
        std::uint32_t index = 0;
        for (auto entry = map->begin(); entry != map->end(); ++entry) {
            const auto [key, value] = *entry;
            NodeId keyNode = KeyNode(index, key, entry.KeyHash());
            Value pair = Value::Reference(graph_.AddObject(PAIR, {Value::Reference(keyNode), Value::Boolean(value)}));
            graph_.values[slots + index++] = pair;
        }
        previousPairs_ = pairs;
        return Value::Reference(graph_.AddObject(
            MAP_WITH_PAIRS,
            {Count(length), Value::Reference(*comparer_), Value::Int32(BucketCount(length)), Value::Reference(pairs)}));
    }

    // The game adds each event id to the three history maps together, so their keys mostly
    // line up: a key equal to the one at the same place in the previous map shares its string
    // node, which the writer then refers to by id without looking its text up. A key of its
    // own hands the writer the hash its map already keeps.
    NodeId KeyNode(std::uint32_t index, std::string_view key, std::uint32_t keyHash) {
        if (previousPairs_ && index < graph_.nodes[*previousPairs_].count) {
            NodeId pair = graph_.Slots(*previousPairs_)[index].Node();
            NodeId previous = graph_.Slots(pair)[0].Node();
            if (SameText(graph_.nodes[previous].text, key)) return previous;
        }
        return graph_.AddString(key, keyHash);
    }

    template <class Iterator>
    NodeId AddStringArray(Iterator begin, Iterator end, std::size_t length) {
        NodeId array = graph_.AddArray(MemberType::String(), static_cast<std::uint32_t>(length));
        std::uint32_t slot = graph_.nodes[array].first;
        for (Iterator it = begin; it != end; ++it) {
            NodeId text = graph_.AddString(*it);
            graph_.values[slot++] = Value::Reference(text);
        }
        return array;
    }

    Graph& graph_;
    std::optional<NodeId> comparer_;
    std::optional<NodeId> previousPairs_;  // of the map made last
};

}  // namespace

Graph UserDataToGraph::Build(const UserData& data) {
    Graph graph;
    Build(data, graph);
    return graph;
}

// Compiled as one piece: a late game adds thousands of small nodes, and calls to add each
// would cost more than the adding.
[[gnu::flatten]] void UserDataToGraph::Build(const UserData& data, Graph& graph) { Builder(data, graph); }

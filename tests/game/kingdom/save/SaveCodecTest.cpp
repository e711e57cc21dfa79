/*
 * Checks the save codec from three sides: saves written by a reference serializer, records encoded
 * and decoded again, and streams built or damaged on purpose. Decode gives either a record or an
 * error text, and the helpers turn a missing record into a test failure that shows that text.
 * Damaged saves start as a valid graph from UserDataToGraph, are edited in place and pass through
 * Writer, so the bytes stay a readable stream and the refusal comes from what the graph says.
 * Checks on the layout itself read the bytes with Reader and look at the graph, because a decoded
 * record no longer shows how it was stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "engine/storage/AtomicFile.h"
#include "game/kingdom/save/SaveCodec.h"
#include "tools/lib/save/UserDataJson.h"
#include "game/kingdom/save/UserDataToGraph.h"

using namespace engine::nrbf;

namespace {

std::string Fixture(const std::string& name) {
    return engine::ReadWholeFile(std::string(VELLMORA_FIXTURES_DIR) + "/saves/" + name).value();
}

// The record the reference serializer was given, from the JSON it printed beside the save.
UserData FixtureRecord(const std::string& name) {
    std::string error;
    auto data = UserDataJson::FromJson(nlohmann::ordered_json::parse(Fixture(name + ".json")), error);
    // EXPECT rather than ASSERT, since a fatal assertion can return only from a void function. The
    // caller gets a default record and goes on, so a parse failure is reported here first and may
    // be followed by a mismatch.
    EXPECT_TRUE(data) << error;
    return data.value_or(UserData{});
}

UserData Decoded(const std::string& bytes) {
    UserDataReadResult read = SaveCodec::Decode(bytes);
    // Reports the codec's error but does not stop the test; after a failure the caller works on a
    // default UserData, whose kingdomStat is set, so reading through it stays valid.
    EXPECT_TRUE(read.data) << read.error;
    return read.data.value_or(UserData{});
}

TEST(SaveCodec, ReadsTheReferenceSerializersSavesFieldForField) {
    for (const char* name : {"fresh", "played", "late"}) {
        SCOPED_TRACE(name);
        // The two sides come by separate paths, the save through the codec and the record through
        // the JSON beside it, so an error in one reader is not hidden by the same error in the
        // other.
        EXPECT_TRUE(SameUserData(Decoded(Fixture(std::string(name) + ".save")), FixtureRecord(name)));
    }
}

TEST(SaveCodec, ReadsWhatThePlayedSaveHoldsInItsCollections) {
    UserData u = Decoded(Fixture("played.save"));
    const KingdomStat& k = *u.kingdomStat;
    EXPECT_EQ(k.people, -12);
    EXPECT_EQ(k.nangCapVuKhiCount, INT32_MIN);
    // Absent and empty strings stay apart; text beyond ASCII arrives intact.
    EXPECT_FALSE(u.userid.has_value());
    // Comparing an optional with a string holds only when a value is present, so this tells an
    // empty name from an absent one, which the has_value check covers for userid.
    EXPECT_EQ(u.username, "");
    // The escapes spell UTF-8 sequences of two, three and four bytes, the last being F0 9F 91 91,
    // so a reader that counted characters instead of bytes would cut the text.
    EXPECT_EQ(k.finishedStories->at(1), "Th\xC3\xA0nh ph\xE1\xBB\x91 H\xC3\xA0 N\xE1\xBB\x99i \xF0\x9F\x91\x91");
    EXPECT_FALSE(u.specialEvent->happenMessage.has_value());
    EXPECT_EQ(u.specialEvent->eventName, "");
    // Lists with spare capacity give only their elements; the wrapped ring reads oldest first.
    EXPECT_EQ(*k.specialBuildings, (std::vector<std::string>{"NhaTho", "", "ChoPhien", "Th\xC3\xA1pC\xE1\xBB\x95"}));
    EXPECT_EQ(*u.boughtItems, (std::vector<std::string>{"Pet1", "Pet2"}));
    EXPECT_EQ(*k.happenedQueue, (std::deque<std::string>{"Cu5", "Cu6", "Cu7",
                                                         "M\xE1\xBB\x9Bi"
                                                         "1",
                                                         "M\xE1\xBB\x9Bi"
                                                         "2",
                                                         "M\xE1\xBB\x9Bi"
                                                         "3",
                                                         "M\xE1\xBB\x9Bi"
                                                         "4"}));
    // Fatal, because the next step moves one past begin() and reads there, which needs at least
    // two entries.
    ASSERT_EQ(k.happens->size(), 300u);
    const auto [secondKey, secondValue] = *std::next(k.happens->begin());
    EXPECT_EQ(secondKey, "SuKien001");
    EXPECT_TRUE(secondValue);
    EXPECT_TRUE(k.selectYes->empty());  // never held an entry
    EXPECT_TRUE(k.selectNo->empty());   // held one and was cleared: buckets, no pairs
    EXPECT_EQ(k.randomHouseIndexs->size(), 20u);
    // Both expected floats, 1234.5 and -0.25, have exact binary forms, so no rounding is involved
    // on the test's side.
    EXPECT_FLOAT_EQ(u.diamond, 1234.5f);
    EXPECT_FLOAT_EQ(u.gold, -0.25f);
}

UserData EverythingAbsent() {
    UserData u;
    // A default record comes with a KingdomStat and a list of bought items, so absence has to be
    // set by hand. The special event is already null by default.
    u.kingdomStat = nullptr;
    u.boughtItems.reset();
    return u;
}

UserData AbsentInsideTheRecords() {
    UserData u;
    KingdomStat& k = *u.kingdomStat;
    k.currentStory.reset();
    k.finishedStories.reset();
    k.happens.reset();
    k.selectYes.reset();
    k.selectNo.reset();
    k.happenedQueue.reset();
    k.specialBuildings.reset();
    // An empty list, not an absent one: a fresh record leaves this member null, so the round trip
    // must keep a zero-length array apart from null.
    k.randomHouseIndexs = std::vector<std::int32_t>{};
    u.specialEvent = std::make_shared<SpecialEvent>();
    return u;
}

// History maps whose keys are laid out against the map before as the game can leave them:
// the very same ids (written once, the later maps referring to them), a run of them one
// longer or shorter, the same ids in another order, and an empty map between two full ones.
UserData HistoryMaps(std::initializer_list<std::pair<const char*, bool>> happens,
                     std::initializer_list<std::pair<const char*, bool>> selectYes,
                     std::optional<std::initializer_list<std::pair<const char*, bool>>> selectNo) {
    // A default record already holds three empty maps, so an empty initializer list leaves a map
    // present without entries, while nullopt for selectNo removes the map altogether.
    UserData u;
    KingdomStat& k = *u.kingdomStat;
    for (const auto& [key, value] : happens) k.happens->TryAdd(key, value);
    for (const auto& [key, value] : selectYes) k.selectYes->TryAdd(key, value);
    if (selectNo) {
        for (const auto& [key, value] : *selectNo) k.selectNo->TryAdd(key, value);
    } else {
        k.selectNo.reset();
    }
    return u;
}

TEST(SaveCodec, EveryRecordRoundTripsExactlyAndTheBytesAreStable) {
    std::vector<std::pair<std::string, UserData>> records = {
        {"fresh", UserData{}},
        {"played", FixtureRecord("played")},
        {"late", FixtureRecord("late")},
        {"everything absent", EverythingAbsent()},
        {"absent inside the records", AbsentInsideTheRecords()},
        {"the same keys, other values",
         HistoryMaps({{"A", true}, {"B", false}, {"C", true}}, {{"A", false}, {"B", true}, {"C", false}},
                     {{{"A", true}, {"B", true}, {"C", false}}})},
        {"a key more, then a key fewer",
         HistoryMaps({{"A", true}, {"B", false}}, {{"A", false}, {"B", true}, {"C", true}},
                     {{{"A", true}, {"B", false}}})},
        {"the same keys in another order",
         HistoryMaps({{"A", true}, {"B", false}, {"C", true}}, {{"C", false}, {"B", true}, {"A", true}}, std::nullopt)},
        {"an empty map between two full ones",
         HistoryMaps({{"A", true}, {"B", false}}, {}, {{{"A", false}, {"B", true}}})},
    };
    for (const auto& [name, record] : records) {
        SCOPED_TRACE(name);
        std::string bytes = SaveCodec::Encode(record);
        // Three separate promises: decoding gives the record back, encoding the same record twice
        // gives the same bytes, and encoding the decoded copy gives them again. The last one fails
        // if the layout depends on anything the record itself does not carry, such as which
        // strings happened to be shared in memory.
        EXPECT_TRUE(SameUserData(Decoded(bytes), record));
        EXPECT_EQ(SaveCodec::Encode(record), bytes);
        EXPECT_EQ(SaveCodec::Encode(Decoded(bytes)), bytes);
    }
}

// The member `name` of the object `node`.
const Value& MemberOf(const Graph& g, NodeId node, std::string_view name) {
    // The class must declare `name`. MemberIndex answers -1 for a name it does not know, and that
    // is no valid slot once cast to size_t.
    return g.Slots(node)[static_cast<std::size_t>(g.ClassOf(node).MemberIndex(name))];
}

TEST(SaveCodec, AFreshSaveWritesEmptyMapsWithoutPairsAndTheGamesComparer) {
    std::string bytes = SaveCodec::Encode(UserData{});
    // Reads with Reader instead of Decode, because the points checked here, such as class names,
    // members left out and shared objects, are gone once a UserData has been made.
    ReadResult read = Reader::Read(bytes);
    ASSERT_TRUE(read.Ok()) << read.error;
    const Graph& g = read.graph;
    NodeId kingdom = MemberOf(g, g.root, "kingdomStat").Node();
    EXPECT_EQ(g.ClassOf(kingdom).library, "Vellmora, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_TRUE(MemberOf(g, kingdom, "randomHouseIndexs").IsNull());
    EXPECT_TRUE(MemberOf(g, g.root, "specialEvent").IsNull());
    NodeId happens = MemberOf(g, kingdom, "happens").Node();
    EXPECT_EQ(MemberOf(g, happens, "HashSize").AsInt32(), 0);
    // An index of -1 means the class written for this map has no such member at all, which differs
    // from having it with a null value.
    EXPECT_EQ(g.ClassOf(happens).MemberIndex("KeyValuePairs"), -1);
    EXPECT_EQ(g.ClassOf(MemberOf(g, happens, "Comparer").Node()).name,
              "System.Collections.Generic.InternalStringComparer");
    // One comparer object serves every map, as the platform's default comparer does.
    EXPECT_EQ(MemberOf(g, MemberOf(g, kingdom, "selectNo").Node(), "Comparer").Node(),
              MemberOf(g, happens, "Comparer").Node());
}

TEST(SaveCodec, AStoreThatLacksFieldsGivesTheirStartValues) {
    // Builds by hand a stream whose root class has a single member, diamond, and a library name
    // other than the game's own. Decoding must accept both and leave the remaining fields as a
    // default UserData has them.
    Graph g;
    std::uint32_t userData =
        g.AddClass({"UserData", "OlderGame", {"diamond"}, {MemberType::Primitive(PrimitiveType::Single)}});
    g.root = g.AddObject(userData);
    g.Slots(g.root)[0] = Value::Single(42.5f);
    UserData u = Decoded(Writer::Write(g));
    UserData expected;
    expected.diamond = 42.5f;
    EXPECT_TRUE(SameUserData(u, expected));
}

// A valid played save's graph, changed by `edit` and written out again.
std::string EditedSave(const std::function<void(Graph&, NodeId kingdom)>& edit) {
    // The record is parsed once and kept, while Build makes a new graph on each call, so one
    // case's edit cannot reach the next.
    static const UserData played = FixtureRecord("played");
    Graph g = UserDataToGraph::Build(played);
    edit(g, MemberOf(g, g.root, "kingdomStat").Node());
    return Writer::Write(g);
}

void SetMember(Graph& g, NodeId node, std::string_view name, Value v) {
    // The slots of a node lie side by side in g.values, starting at its `first` and in the order
    // its class declares the members, so the position is first plus the member's index.
    g.values[g.nodes[node].first + static_cast<std::size_t>(g.ClassOf(node).MemberIndex(name))] = v;
}

TEST(SaveCodec, RefusesGraphsThatAreNoSaveWithOneReason) {
    const struct {
        const char* name;
        std::function<void(Graph&, NodeId)> edit;
        const char* error;
    } cases[] = {
        {"root of another class", [](Graph& g, NodeId kingdom) { g.root = kingdom; },
         "the root object is a KingdomStat, not a UserData"},
        {"a member of another type",
         [](Graph& g, NodeId kingdom) {
             // Changes the class's declaration, not the object. Member 0 is people, as the
             // expected error shows, and typeIndex leads from the node to its class.
             g.classes[g.nodes[kingdom].typeIndex].memberTypes[0].primitive = PrimitiveType::Int64;
         },
         "kingdomStat.people: stored as Int64, not Int32"},
        {"a list larger than its array",
         [](Graph& g, NodeId kingdom) {
             // The array behind this list has two slots, so 3 is the smallest size that reaches
             // past it.
             SetMember(g, MemberOf(g, kingdom, "finishedStories").Node(), "_size", Value::Int32(3));
         },
         "kingdomStat.finishedStories: a size of 3 beyond the 2 slots"},
        {"a null element",
         [](Graph& g, NodeId kingdom) {
             // Slot 0 lies within the list's size, so the null is an element and not spare
             // capacity.
             g.Slots(MemberOf(g, MemberOf(g, kingdom, "finishedStories").Node(), "_items").Node())[0] = Value::Null();
         },
         "kingdomStat.finishedStories: a null element"},
        {"a queue head outside its ring",
         [](Graph& g, NodeId kingdom) {
             // A ring of 7 slots has heads 0 to 6, which makes 7 the first value outside.
             SetMember(g, MemberOf(g, kingdom, "happenedQueue").Node(), "_head", Value::Int32(7));
         },
         "kingdomStat.happenedQueue: a head of 7 outside its ring of 7"},
        {"a key twice",
         [](Graph& g, NodeId kingdom) {
             // KeyValuePairs holds references to pair objects whose slot 0 is the key. Copying the
             // first pair's key over the second's leaves two entries named SuKien000 and none
             // named SuKien001.
             auto pairs = g.Slots(MemberOf(g, MemberOf(g, kingdom, "happens").Node(), "KeyValuePairs").Node());
             g.Slots(pairs[1].Node())[0] = g.Slots(pairs[0].Node())[0];
         },
         "kingdomStat.happens: the key \"SuKien000\" twice"},
        {"buckets without pairs",
         [](Graph& g, NodeId kingdom) {
             // selectYes is empty in the played record, so its map is written without
             // KeyValuePairs, and a non-zero HashSize then contradicts that.
             SetMember(g, MemberOf(g, kingdom, "selectYes").Node(), "HashSize", Value::Int32(3));
         },
         "kingdomStat.selectYes: buckets but no KeyValuePairs"},
        {"another comparer",
         [](Graph& g, NodeId) {
             // The comparer's class and the maps' declarations of it, so the stream stays consistent.
             for (ClassInfo& info : g.classes) {
                 if (info.name == "System.Collections.Generic.InternalStringComparer")
                     info.name = "System.OrdinalIgnoreCaseComparer";
                 for (MemberType& type : info.memberTypes)
                     if (type.className == "System.Collections.Generic.InternalStringComparer")
                         type.className = "System.OrdinalIgnoreCaseComparer";
             }
         },
         "the comparer System.OrdinalIgnoreCaseComparer is not the ordinal string comparer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDataReadResult read = SaveCodec::Decode(EditedSave(c.edit));
        EXPECT_FALSE(read.data);
        // Searches for the reason inside the message, so text around it may change without
        // breaking the cases.
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
}

// Values no game reaches: a day that never ends (INT32_MIN questions asked), counters below
// zero. Refused, so the game sets the file aside; the stats, which the rules do not clamp,
// and the fields no rule reads may hold any value.
TEST(SaveCodec, RefusesValuesTheRulesCannotReach) {
    const struct {
        const char* name;
        std::function<void(UserData&)> edit;
        const char* error;  // empty: read
    } cases[] = {
        {"morningCount INT32_MIN", [](UserData& u) { u.kingdomStat->morningCount = INT32_MIN; },
         "morningCount -2147483648 and nightCount 0 are no moment of a day"},
        {"a fourth morning question", [](UserData& u) { u.kingdomStat->morningCount = 4; }, "morningCount 4"},
        {"a fourth night question", [](UserData& u) { u.kingdomStat->morningCount = 3, u.kingdomStat->nightCount = 4; },
         "nightCount 4"},
        {"a negative day", [](UserData& u) { u.kingdomStat->dayCount = -1; }, "kingdomStat.dayCount: negative (-1)"},
        {"a negative tax count", [](UserData& u) { u.kingdomStat->tangThueCount = INT32_MIN; },
         "kingdomStat.tangThueCount: negative (-2147483648)"},
        {"a challenge on a negative day",
         [](UserData& u) { u.specialEvent = std::make_shared<SpecialEvent>(), u.specialEvent->occurDay = -2; },
         "specialEvent: a negative day"},
        {"the end of a day", [](UserData& u) { u.kingdomStat->morningCount = 3, u.kingdomStat->nightCount = 3; }, ""},
        {"stats at the limits",
         [](UserData& u) {
             // The int limits themselves must pass here, which shows that the refusal of a
             // negative day does not also cap how large a day may grow.
             u.kingdomStat->people = INT32_MIN, u.kingdomStat->gold = INT32_MAX, u.kingdomStat->dayCount = INT32_MAX;
             u.kingdomStat->questionForRewardCount = INT32_MAX;
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserData u;
        c.edit(u);
        // Encode writes such values as they are; the refusal belongs to Decode. Each case changes
        // a fresh record, so the edited fields are the sole difference from one that is read.
        UserDataReadResult read = SaveCodec::Decode(SaveCodec::Encode(u));
        if (*c.error) {
            EXPECT_FALSE(read.data);
            EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
        } else {
            ASSERT_TRUE(read.data) << read.error;
            EXPECT_TRUE(SameUserData(*read.data, u));
        }
    }
}

// Found by the fuzzer: a save whose float fields hold NaN bit patterns. It must read, write
// back bit for bit, and survive the JSON tool's dump and write.
TEST(SaveCodec, FloatsThatAreNotNumbersRoundTrip) {
    UserData u = Decoded(Fixture("fuzz-nan-floats.save"));
    // Fatal, because without a NaN in the fixture the remaining checks would prove nothing about
    // such floats.
    ASSERT_TRUE(std::isnan(u.gold));
    // NaN is not equal to itself under ==, so this can pass only if SameUserData compares such
    // floats in another way.
    EXPECT_TRUE(SameUserData(Decoded(SaveCodec::Encode(u)), u));
    nlohmann::ordered_json json = UserDataJson::ToJson(u);
    // JSON has no number for NaN, and the library would print one as null, so the tool writes it
    // as a string.
    EXPECT_EQ(json["gold"], "NaN");
    std::string error;
    // Goes through dumped text and back, not just through the JSON object, because a file on disk
    // takes that path. The string does not carry the bit pattern, so afterwards only being NaN is
    // checked.
    std::optional<UserData> back = UserDataJson::FromJson(nlohmann::ordered_json::parse(json.dump()), error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(std::isnan(back->gold));
}

TEST(SaveCodec, BytesThatAreNoStreamAreRefusedWithTheReadersReason) {
    UserDataReadResult read = SaveCodec::Decode("not a save at all");
    EXPECT_FALSE(read.data);
    EXPECT_EQ(read.error,
              "not a readable object stream (at byte 0: the stream does not start with a serialization header)");
}

}  // namespace

/*
 * Builds object graphs by hand and checks the stream Writer makes of them. The layout tests
 * compare it byte for byte with records spelled out through StreamBytes; the others read it back
 * with Reader and check the slots, and some write that graph again to see the same bytes. In each
 * test the classes come before their objects, and `root` is set before writing, as the stream
 * starts from it.
 */
#include <gtest/gtest.h>

#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "common/engine/StreamBytes.h"

using namespace engine::nrbf;

namespace {

// Box { Int32 n; String s; Box next } in library "Lib".
std::uint32_t AddBoxClass(Graph& g) {
    return g.AddClass(
        {"Box",
         "Lib",
         {"n", "s", "next"},
         {MemberType::Primitive(PrimitiveType::Int32), MemberType::String(), MemberType::Class("Box", "Lib")}});
}

// Leaves slot 2, `next`, unset; the expected bytes show that an unset slot is written as a null.
NodeId AddBox(Graph& g, std::uint32_t boxClass, std::int32_t n, std::string_view s) {
    NodeId box = g.AddObject(boxClass);
    NodeId text = g.AddString(s);
    g.Slots(box)[0] = Value::Int32(n);
    g.Slots(box)[1] = Value::Reference(text);
    return box;
}

TEST(NrbfWriter, LaysObjectsOutInTheReferenceOrder) {
    Graph g;
    std::uint32_t boxClass = AddBoxClass(g);
    NodeId root = AddBox(g, boxClass, 7, "hi");
    NodeId second = AddBox(g, boxClass, 8, "hi");  // an equal string: written once
    g.Slots(root)[2] = Value::Reference(second);
    g.root = root;

    // The library before its first class; the root, then what it refers to; the second box
    // names the class by id; the repeated string is a reference.
    StreamBytes expected;
    // Ids are given out as things are written: root 1, library 2, string 3, second box 4.
    expected.Header(1).Library(2, "Lib");
    BoxClass(expected, 1);
    expected.Int32(7).String(3, "hi").Reference(4);
    // Record type 1 reuses a class already written: object id 4, then 1, the id of the object that
    // brought in the class. Then come the members: 8, a reference to string 3, and a null.
    expected.Byte(1).Int32(4).Int32(1).Int32(8).Reference(3).Null();
    expected.End();
    EXPECT_EQ(Writer::Write(g), expected.str());
}

// Slots 0, 2 and 6 are filled out of 307, which leaves null runs of 1 (slot 1), 3 (slots 3 to 5)
// and 300 (slots 7 to 306).
TEST(NrbfWriter, CollapsesRunsOfNullsAsTheirLengthAsks) {
    Graph g;
    NodeId array = g.AddArray(MemberType::String(), 307);
    auto put = [&](std::uint32_t slot, std::string_view text) {
        NodeId s = g.AddString(text);
        g.Slots(array)[slot] = Value::Reference(s);
    };
    put(0, "a");  // then one null
    put(2, "b");  // then three
    put(6, "c");  // then three hundred
    g.root = array;
    StreamBytes expected;
    expected.Header(1).Byte(17).Int32(1).Int32(307);
    // One null gets its own record, three get type 13 with a one-byte count, and 300, too many for
    // a byte, get type 14 with a 32-bit count.
    expected.String(2, "a").Null().String(3, "b").Byte(13).Byte(3).String(4, "c").Byte(14).Int32(300).End();
    EXPECT_EQ(Writer::Write(g), expected.str());
}

TEST(NrbfWriter, WritesStructuresInlineWithNegativeIdsAndReadsBackTheSame) {
    Graph g;
    // The closing `true` marks the class as a value type, which is what makes the writer put its
    // objects inline.
    std::uint32_t pairClass = g.AddClass(
        {"Pair", {}, {"key", "value"}, {MemberType::String(), MemberType::Primitive(PrimitiveType::Boolean)}, true});
    NodeId array = g.AddArray(MemberType::SystemClass("Pair"), 2);
    for (std::uint32_t i = 0; i < 2; ++i) {
        NodeId pair = g.AddObject(pairClass);
        NodeId key = g.AddString(i == 0 ? "x" : "y");
        g.Slots(pair)[0] = Value::Reference(key);
        g.Slots(pair)[1] = Value::Boolean(i == 0);
        g.Slots(array)[i] = Value::Reference(pair);
    }
    g.root = array;
    StreamBytes expected;
    expected.Header(1).Byte(7).Int32(1).Byte(0).Int32(1).Int32(2).Byte(3).Text("Pair");
    // The first pair carries the whole class description; the second only points to it through id
    // -2. Ids share one counter, with the sign turned for structures: array 1, pair -2, "x" 3,
    // pair -4, "y" 5.
    expected.Byte(4).Int32(-2).Text("Pair").Int32(2).Text("key").Text("value").Byte(1).Byte(0).Byte(1);
    expected.String(3, "x").Byte(1);
    expected.Byte(1).Int32(-4).Int32(-2).String(5, "y").Byte(0);
    expected.End();
    std::string written = Writer::Write(g);
    EXPECT_EQ(written, expected.str());
    ReadResult read = Reader::Read(written);
    ASSERT_TRUE(read.Ok()) << read.error;
    // The stream has no flag for a value type here; the reader has to tell it from the negative
    // id.
    EXPECT_TRUE(read.graph.ClassOf(read.graph.Slots(read.graph.root)[0].Node()).valueType);
    EXPECT_EQ(Writer::Write(read.graph), written);
}

// Structures in structures, three deep, each with a value after the one it holds: the
// values after must follow what they hold, however deep the writer opens it.
TEST(NrbfWriter, NestedStructuresKeepTheirSlotsInOrder) {
    Graph g;
    const MemberType int32 = MemberType::Primitive(PrimitiveType::Int32);
    std::uint32_t leaf = g.AddClass({"Leaf", {}, {"n"}, {int32}, true});
    std::uint32_t inner = g.AddClass({"Inner", {}, {"leaf", "n"}, {MemberType::SystemClass("Leaf"), int32}, true});
    std::uint32_t outer = g.AddClass({"Outer", {}, {"inner", "n"}, {MemberType::SystemClass("Inner"), int32}, true});
    NodeId array = g.AddArray(MemberType::SystemClass("Outer"), 2);
    for (std::int32_t i = 0; i < 2; ++i) {
        // The numbers give away any slot out of place: leaf, inner and outer hold 1, 2, 3 in the
        // first element and 11, 12, 13 in the second.
        NodeId l = g.AddObject(leaf, {Value::Int32(10 * i + 1)});
        NodeId in = g.AddObject(inner, {Value::Reference(l), Value::Int32(10 * i + 2)});
        g.Slots(array)[i] = Value::Reference(g.AddObject(outer, {Value::Reference(in), Value::Int32(10 * i + 3)}));
    }
    g.root = array;
    // Kept in a variable because the graph read from it views these bytes.
    const std::string written = Writer::Write(g);
    ReadResult read = Reader::Read(written);
    ASSERT_TRUE(read.Ok()) << read.error;
    const Graph& r = read.graph;
    for (std::int32_t i = 0; i < 2; ++i) {
        NodeId o = r.Slots(r.root)[i].Node();
        NodeId in = r.Slots(o)[0].Node();
        EXPECT_EQ(r.Slots(r.Slots(in)[0].Node())[0].AsInt32(), 10 * i + 1);
        EXPECT_EQ(r.Slots(in)[1].AsInt32(), 10 * i + 2);
        EXPECT_EQ(r.Slots(o)[1].AsInt32(), 10 * i + 3);
    }
    EXPECT_EQ(Writer::Write(r), written);
}

TEST(NrbfWriter, AStructureMetTwiceIsWrittenOnceMoreByReference) {
    Graph g;
    std::uint32_t cell = g.AddClass({"Cell", {}, {"self"}, {MemberType::SystemClass("Cell")}, true});
    NodeId array = g.AddArray(MemberType::SystemClass("Cell"), 2);
    NodeId c = g.AddObject(cell);
    // Following the structure inline without noting that it was met would never end, so the write
    // returning at all is part of the test.
    g.Slots(c)[0] = Value::Reference(c);  // a hand-made cycle through a structure
    g.Slots(array)[0] = Value::Reference(c);
    g.Slots(array)[1] = Value::Reference(c);
    g.root = array;
    const std::string written = Writer::Write(g);  // the graph read views it
    ReadResult read = Reader::Read(written);
    ASSERT_TRUE(read.Ok()) << read.error;
    auto slots = read.graph.Slots(read.graph.root);
    EXPECT_EQ(read.graph.ClassOf(slots[0].Node()).name, "Cell");
    EXPECT_EQ(read.graph.ClassOf(slots[1].Node()).name, "Cell");
}

}  // namespace

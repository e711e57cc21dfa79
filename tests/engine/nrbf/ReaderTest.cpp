#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "common/engine/HostileStreams.h"
#include "common/engine/StreamBytes.h"
#include "engine/storage/AtomicFile.h"

using namespace engine::nrbf;

// While `trackAllocations` is on: the largest single allocation (hostile lengths must fail
// before anything of their size is allocated) and the most memory live at once (a read's
// budget). Each block carries its size in front of it.
namespace {
bool trackAllocations = false;
std::size_t largestAllocation = 0;
std::size_t liveBytes = 0;
std::size_t peakBytes = 0;  // over what was live when tracking started
std::size_t baseBytes = 0;
constexpr std::size_t HEADER = 16;

void* Allocate(std::size_t size) noexcept {
    auto* block = static_cast<char*>(std::malloc(size + HEADER));
    if (!block) return nullptr;
    *reinterpret_cast<std::size_t*>(block) = size;
    liveBytes += size;
    if (trackAllocations) {
        largestAllocation = std::max(largestAllocation, size);
        peakBytes = std::max(peakBytes, liveBytes - std::min(liveBytes, baseBytes));
    }
    return block + HEADER;
}

// Starts counting from what is live now.
void StartTracking() {
    largestAllocation = 0;
    peakBytes = 0;
    baseBytes = liveBytes;
    trackAllocations = true;
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
// The library's nothrow form (std::stable_sort's buffer) must come here too, or its memory
// would be freed by the delete below without having come from here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
// The block handed out sits past its header: what is freed is what malloc gave.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    if (!p) return;
    char* block = static_cast<char*>(p) - HEADER;
    liveBytes -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

constexpr std::int32_t BIG = 0x7FFFFFFF;

// Header, library and the root Box up to its first member value.
StreamBytes RootBox() {
    StreamBytes b;
    b.Header().Library(2, "Lib");
    BoxClass(b, 1);
    return b;
}

std::string ValidBox() { return RootBox().Int32(7).String(3, "hi").Null().End().str(); }

TEST(NrbfReader, ReadsObjectsStringsAndReferencesBackAndForth) {
    // The second box comes later at the top level; it shares the root's string and points
    // back at the root.
    StreamBytes b = RootBox();
    b.Int32(7).String(3, "hi").Reference(4);
    b.Byte(1).Int32(4).Int32(1).Int32(8).Reference(3).Reference(1).End();
    ReadResult read = Reader::Read(b.str());
    ASSERT_TRUE(read.Ok()) << read.error;
    const Graph& g = read.graph;
    ASSERT_EQ(g.ClassOf(g.root).name, "Box");
    EXPECT_EQ(g.ClassOf(g.root).library, "Lib");
    auto root = g.Slots(g.root);
    EXPECT_EQ(root[0].AsInt32(), 7);
    EXPECT_EQ(g.nodes[root[1].Node()].text, "hi");
    auto second = g.Slots(root[2].Node());
    EXPECT_EQ(second[0].AsInt32(), 8);
    EXPECT_EQ(second[1].Node(), root[1].Node());
    EXPECT_EQ(second[2].Node(), g.root);
}

TEST(NrbfReader, AnObjectMayReferToItself) {
    const std::string bytes = RootBox().Int32(1).Null().Reference(1).End().str();  // the graph views it
    ReadResult read = Reader::Read(bytes);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.graph.Slots(read.graph.root)[2].Node(), read.graph.root);
    std::string again = Writer::Write(read.graph);
    EXPECT_TRUE(Reader::Read(again).Ok());
}

TEST(NrbfReader, TenThousandNestedRecordsNeedNoRecursion) {
    constexpr int DEPTH = 10000;
    StreamBytes b = RootBox();
    b.Int32(0).Null();
    for (int i = 1; i <= DEPTH; ++i) b.Byte(1).Int32(-1 - i).Int32(1).Int32(i).Null();  // inline, in `next`
    b.Null().End();
    ReadResult read = Reader::Read(b.str());
    ASSERT_TRUE(read.Ok()) << read.error;
    int depth = 0;
    for (Value next = read.graph.Slots(read.graph.root)[2]; !next.IsNull(); next = read.graph.Slots(next.Node())[2]) {
        ++depth;
        ASSERT_EQ(read.graph.Slots(next.Node())[0].AsInt32(), depth);
    }
    EXPECT_EQ(depth, DEPTH);
    // Writing it out again is iterative too, and gives a stream that reads the same.
    std::string written = Writer::Write(read.graph);
    ReadResult again = Reader::Read(written);
    ASSERT_TRUE(again.Ok()) << again.error;
    EXPECT_EQ(Writer::Write(again.graph), written);
}

struct HostileCase {
    const char* name;
    std::string bytes;
    const char* error;
};

std::vector<HostileCase> HostileCases() {
    auto header = [] { return StreamBytes().Header(); };
    auto box = [] { return RootBox(); };
    std::string validBox = ValidBox();
    return {
        {"empty", "", "shorter than its 17-byte header"},
        {"short header", header().str().substr(0, 16), "shorter than its 17-byte header"},
        {"no header", std::string(17, '\x01'), "does not start with a serialization header"},
        {"version 1.1", StreamBytes().Header(1, 1, 1).End().str(), "version is not 1.0"},
        {"root id 0", StreamBytes().Header(0).End().str(), "root object id is not positive"},
        {"remoting call", header().Byte(21).Int32(0).str(), "record type 21 is not allowed"},
        {"typed primitive at the top", header().Byte(8).Byte(8).Int32(1).str(), "record type 8 is not allowed"},
        {"class without member types", header().Byte(2).Int32(1).Text("C").Int32(0).str(),
         "record type 2 is not allowed"},
        {"object array", header().Byte(16).Int32(1).Int32(0).End().str(), "record type 16 is not allowed"},
        {"null at the top", header().Null().End().str(), "record type 10 is not allowed"},
        {"end record inside an object", box().Int32(1).End().str(), "record type 11 is not allowed"},
        {"six-byte length", header().Byte(6).Int32(1).Raw("\x80\x80\x80\x80\x80\x01").str(), "longer than 5 bytes"},
        {"length above 2^31 - 1", header().Byte(6).Int32(1).Raw("\xff\xff\xff\xff\x0f").str(), "longer than 5 bytes"},
        {"string past the end", header().Byte(6).Int32(1).Byte(100).Raw("abc").str(),
         "longer than the rest of the stream"},
        {"invalid UTF-8", header().String(1, "ok\xC0\xAF").End().str(), "not valid UTF-8"},
        {"object id 0", StreamBytes().Header(1).String(0, "x").End().str(), "object id 0 is not allowed"},
        {"negative id at the top", header().String(-4, "x").End().str(), "object id -4 is not allowed"},
        {"duplicate id", header().String(1, "a").String(1, "b").End().str(), "object id 1 is used twice"},
        {"dangling reference", box().Int32(1).Reference(9).Null().End().str(), "object id 9 leads nowhere"},
        {"reference of the wrong type", box().Int32(1).Reference(1).Null().End().str(), "is not the String"},
        {"record of the wrong type", box().Int32(1).Byte(1).Int32(5).Int32(1).Int32(0).str(),
         "wrong type fills a slot of type String"},
        {"null run in an object", box().Int32(1).Byte(13).Byte(1).Null().End().str(), "run of nulls fills the members"},
        {"null run past its array", header().Byte(17).Int32(1).Int32(2).Byte(13).Byte(3).End().str(),
         "run of 3 nulls does not fit the 2 slots"},
        {"empty null run", header().Byte(17).Int32(1).Int32(2).Byte(13).Byte(0).End().str(), "run of 0 nulls"},
        {"2^31 strings", header().Byte(17).Int32(1).Int32(BIG).Byte(14).Int32(BIG).End().str(),
         "would take more memory than a stream of this size may"},
        {"2^31 integers", header().Byte(15).Int32(1).Int32(BIG).Byte(8).End().str(),
         "longer than the rest of the stream"},
        {"negative length", header().Byte(17).Int32(1).Int32(-1).End().str(), "claims -1 elements"},
        {"2^31 members", header().Library(2, "L").Byte(5).Int32(1).Text("C").Int32(BIG).str(),
         "claims 2147483647 members"},
        {"two dimensions", header().Byte(7).Int32(1).Byte(2).Int32(2).Int32(1).Int32(1).Byte(1).End().str(),
         "only single-dimension arrays"},
        {"decimal member", header().Byte(4).Int32(1).Text("C").Int32(1).Text("m").Byte(0).Byte(5).str(),
         "primitive type 5 is not allowed"},
        {"object member", header().Byte(4).Int32(1).Text("C").Int32(1).Text("m").Byte(2).str(),
         "member type 2 is not allowed"},
        {"unknown class metadata", header().Byte(1).Int32(1).Int32(7).End().str(),
         "metadata id 7 names no earlier class"},
        {"unknown library", header().Byte(5).Int32(1).Text("C").Int32(0).Int32(9).End().str(),
         "library id 9 names no earlier"},
        {"library defined twice", header().Library(2, "A").Library(2, "B").End().str(),
         "library id 2 is defined twice"},
        {"no end record", validBox.substr(0, validBox.size() - 1), "ends before its end record"},
        {"cut inside a record", validBox.substr(0, validBox.size() - 6), "ends inside a record"},
        {"root names no object", StreamBytes().Header(5).String(1, "x").End().str(),
         "root object id 5 names no object"},
    };
}

TEST(NrbfReader, RefusesHostileBytesWithOneClearError) {
    for (const HostileCase& c : HostileCases()) {
        SCOPED_TRACE(c.name);
        StartTracking();
        ReadResult read = Reader::Read(c.bytes);
        trackAllocations = false;
        EXPECT_FALSE(read.Ok());
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
        EXPECT_EQ(read.error.find('\n'), std::string::npos);
        EXPECT_LT(largestAllocation, 1u << 20);
    }
}

TEST(NrbfReader, EveryCutOfAValidStreamIsRefused) {
    std::string valid = ValidBox();
    ASSERT_TRUE(Reader::Read(valid).Ok());
    for (std::size_t length = 0; length < valid.size(); ++length)
        EXPECT_FALSE(Reader::Read(valid.substr(0, length)).Ok()) << "cut at " << length;
}

}  // namespace

// Streams built to cost far more than their size. Whether refused or read, a read stays in
// its budget: the most memory live during it, graph and reader's tables, per input byte.
TEST(NrbfReader, AmplifyingStreamsStayInTheMemoryBudget) {
    const struct {
        const char* name;
        std::string bytes;
        const char* error;    // empty: read whole
        double bytesPerByte;  // the most memory per input byte, over the fixed part
    } cases[] = {
        // Null runs: each 14 bytes claim and fill 4096 slots (513 bytes per byte before).
        {"1 MB of null runs", hostile::NullRuns(1 << 20), "would take more memory", 16},
        {"16 MB of null runs", hostile::NullRuns(16 << 20), "would take more memory", 16},
        // Runs a little past the fixed part: read whole.
        {"null runs in the budget", hostile::NullRuns(4096, 16), "", 16},
        // 40 MB declaring 20 million members (1.45 GB before).
        {"20 million members", hostile::ManyMembers(20'000'000), "would take more memory", 16},
        {"200,000 members", hostile::ManyMembers(200'000), "would take more memory", 16},
        {"2 MB of alternating long class names", hostile::AlternatingLongNames(2 << 20), "", 16},
        {"a late game's save", *engine::ReadWholeFile(VELLMORA_FIXTURES_DIR "/saves/late.save"), "", 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Graph graph;
        StartTracking();
        std::string error = Reader::Read(c.bytes, graph);
        trackAllocations = false;
        if (*c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_EQ(graph.ReservedBytes(), 0u);
        } else {
            EXPECT_EQ(error, "");
        }
        const double perByte = static_cast<double>(peakBytes - std::min(peakBytes, std::size_t{2} << 20)) /
                               static_cast<double>(c.bytes.size());
        EXPECT_LE(perByte, c.bytesPerByte) << "peak " << peakBytes << " for " << c.bytes.size() << " bytes";
    }
}

// A graph read again after a large stream keeps no more than the small one may take.
TEST(NrbfReader, AGraphReadAgainGivesBackWhatALargerStreamTook) {
    Graph graph;
    ASSERT_EQ(Reader::Read(hostile::AlternatingLongNames(4 << 20), graph), "");
    EXPECT_GT(graph.ReservedBytes(), std::size_t{2} << 20);
    const std::string box = ValidBox();  // the graph's names point into the bytes it was read from
    ASSERT_EQ(Reader::Read(box, graph), "");
    EXPECT_LE(graph.ReservedBytes(), Reader::Budget(box.size()));
    EXPECT_EQ(graph.ClassOf(graph.root).name, "Box");
}

/*
 * Tests how reign records survive on disk: recording an ending reads the stored file, adds to it
 * and writes it back, so each call builds on what the last one left. An unreadable file is first
 * renamed out of the way, and if that fails it must not be written over. A scratch folder serves
 * as the data folder, and injected file faults show what remains after a failed step.
 */
#include "game/kingdom/ReignRecordsFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "common/engine/FaultyFileOps.h"
#include "common/engine/ScratchFolder.h"
#include "common/game/KingdomTestData.h"

namespace {

using testdata::Reign;

class ReignRecordsFileTest : public testing::Test {
protected:
    // The records' path lies in the data folder, so that is pointed at the scratch folder before a
    // test touches any records.
    void SetUp() override { engine::DataFolder::Set(folder_.Path()); }

    std::vector<std::filesystem::path> KeptAside() const {
        std::vector<std::filesystem::path> kept;
        // rfind with position 0 matches only at the start of the name, which makes it a prefix
        // test.
        for (const auto& e : std::filesystem::directory_iterator(folder_.Path()))
            if (e.path().filename().string().rfind("records.json.unreadable-", 0) == 0) kept.push_back(e.path());
        return kept;
    }

    ScratchFolder folder_;
};

TEST_F(ReignRecordsFileTest, EndingsAreStoredBesideThePreferencesAndReadBackAfterARestart) {
    EXPECT_EQ(ReignRecordsFile::Path(), folder_ / "records.json");
    engine::LogCapture log;
    EXPECT_EQ(ReignRecordsFile::Load(), ReignRecords());  // none yet
    // The day is one more than Reign's second argument, so 4 and 9 are days 5 and 10. Both calls
    // have the same house order and so belong to one reign; the second raises its days rather than
    // adding a reign.
    ReignRecordsFile::RecordEnding(Reign({1, 0}, 4), "KhoBau_KetVui");
    ReignRecordsFile::RecordEnding(Reign({1, 0}, 9), "NoGold");
    ReignRecordsFile::RecordEnding(Reign({0, 1}, 2), "NoGold");
    const ReignRecords stored = ReignRecordsFile::Load();
    EXPECT_EQ(stored.endingsFound, (std::vector<std::string>{"KhoBau_KetVui", "NoGold"}));
    EXPECT_EQ(stored.reigns, 2);
    EXPECT_EQ(stored.daysReigned, 13);  // 10 days, then 3
    EXPECT_EQ(stored.bestReign, 10);
    EXPECT_TRUE(log.Errors().empty());
    // Just the one file is listed, so no temporary file stays behind after a write.
    EXPECT_EQ(folder_.Listing(), "records.json ");
}

TEST_F(ReignRecordsFileTest, AnUnreadableFileIsMovedAsideAndTheRecordsStartEmpty) {
    // The binary case gives its length because its first byte is zero, at which a plain C string
    // would end.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut short", R"({"version": 1, "endings": ["NoGo)"},
        {"not UTF-8", "{\"endings\": [\"\xc3\x28\"]}"},
        {"a wrong type", R"({"reigns": [3]})"},
        {"a huge number", R"({"reigns": 1, "daysReigned": 99999999999999})"},
        {"binary", std::string("\x00\x01\x02\x03", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder, so the files kept aside can be counted exactly.
        ScratchFolder folder;
        engine::DataFolder::Set(folder.Path());
        ScratchFolder::Put(ReignRecordsFile::Path(), c.bytes);
        engine::LogCapture log;
        EXPECT_EQ(ReignRecordsFile::Load(), ReignRecords());
        ASSERT_EQ(log.Errors().size(), 1u);
        std::vector<std::filesystem::path> kept;
        for (const auto& e : std::filesystem::directory_iterator(folder.Path())) kept.push_back(e.path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ScratchFolder::Get(kept[0]), c.bytes);
        EXPECT_NE(log.Errors()[0].find("moved to " + kept[0].string()), std::string::npos) << log.Errors()[0];
        // The next ending starts a new file.
        ReignRecordsFile::RecordEnding(Reign({0}, 0), "NoHappy");
        EXPECT_EQ(ReignRecordsFile::Load().endingsFound, std::vector<std::string>{"NoHappy"});
    }
}

TEST_F(ReignRecordsFileTest, AnUnreadableFileThatCannotBeMovedIsNeverWrittenOver) {
    ScratchFolder::Put(ReignRecordsFile::Path(), "not records");
    {
        // The fault lasts as long as this object, so the inner block ends it before the checks
        // below.
        FaultyFileOps faulty(FaultyFileOps::Fault::Rename);
        engine::LogCapture log;
        ReignRecordsFile::RecordEnding(Reign({0}, 0), "NoHappy");
        EXPECT_FALSE(log.Errors().empty());
    }
    // Not even once the file system works again, until the next start has moved it.
    EXPECT_FALSE(ReignRecordsFile::Save(ReignRecords()));
    EXPECT_EQ(ScratchFolder::Get(ReignRecordsFile::Path()), "not records");
    EXPECT_TRUE(KeptAside().empty());
    // Recording loads first, and with renaming possible again that load moves the old file aside
    // and frees the name.
    ReignRecordsFile::RecordEnding(Reign({0}, 0), "NoHappy");
    EXPECT_EQ(KeptAside().size(), 1u);
    EXPECT_EQ(ReignRecordsFile::Load().endingsFound, std::vector<std::string>{"NoHappy"});
}

TEST_F(ReignRecordsFileTest, AWriteThatFailsAtAnyStepLeavesTheOldRecordsWhole) {
    ReignRecordsFile::RecordEnding(Reign({0, 1}, 5), "NoPeople");
    const std::string before = ScratchFolder::Get(ReignRecordsFile::Path());
    for (const auto fault : {FaultyFileOps::Fault::Create, FaultyFileOps::Fault::DiskFull, FaultyFileOps::Fault::Flush,
                             FaultyFileOps::Fault::Close, FaultyFileOps::Fault::Rename}) {
        // The fault ends with each pass, so the next pass meets only its own.
        FaultyFileOps faulty(fault);
        engine::LogCapture log;
        ReignRecordsFile::RecordEnding(Reign({1, 0}, 20), "NoGold");
        EXPECT_FALSE(log.Errors().empty());
        // Comparing bytes rather than decoded records also catches a partly written file.
        EXPECT_EQ(ScratchFolder::Get(ReignRecordsFile::Path()), before);
    }
    // Five failed endings of another reign have added nothing, so the count is still 1.
    EXPECT_EQ(ReignRecordsFile::Load().reigns, 1);
}

}  // namespace

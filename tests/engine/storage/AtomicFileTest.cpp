#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeepAside.h"
#include "common/engine/FaultyFileOps.h"
#include "common/engine/ScratchFolder.h"

using namespace engine;
using Fault = FaultyFileOps::Fault;

namespace {

const std::string OLD_BYTES = "the previous save, whole";
const std::string NEW_BYTES(5000, 'n');

TEST(AtomicFile, AnyFailedStepBeforeTheRenameKeepsTheOldFileAndLeavesNoTemporary) {
    const struct {
        Fault fault;
        const char* step;
    } cases[] = {
        {Fault::Create, "create failed"}, {Fault::DiskFull, "write failed"}, {Fault::Flush, "flush failed"},
        {Fault::Close, "close failed"},   {Fault::Rename, "rename failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        ScratchFolder folder;
        std::filesystem::path file = folder / "Game.weeklyhow";
        ScratchFolder::Put(file, OLD_BYTES);
        LogCapture log;
        {
            FaultyFileOps faulty(c.fault);
            EXPECT_FALSE(WriteFileAtomic(file, NEW_BYTES));
        }
        EXPECT_EQ(ScratchFolder::Get(file), OLD_BYTES);
        EXPECT_EQ(folder.Listing(), "Game.weeklyhow ");
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(c.step), std::string::npos) << log.Errors()[0];
    }
}

TEST(AtomicFile, ShortWritesAreCarriedOnToTheEnd) {
    ScratchFolder folder;
    std::filesystem::path file = folder / "save";
    ScratchFolder::Put(file, OLD_BYTES);
    FaultyFileOps faulty(Fault::ShortWrites);
    EXPECT_TRUE(WriteFileAtomic(file, NEW_BYTES));
    EXPECT_EQ(ScratchFolder::Get(file), NEW_BYTES);
    EXPECT_EQ(folder.Listing(), "save ");
}

TEST(AtomicFile, AFailedFolderFlushIsReportedWithTheNewFileInPlace) {
    ScratchFolder folder;
    std::filesystem::path file = folder / "save";
    LogCapture log;
    FaultyFileOps faulty(Fault::FlushFolder);
    EXPECT_FALSE(WriteFileAtomic(file, NEW_BYTES));
    EXPECT_EQ(ScratchFolder::Get(file), NEW_BYTES);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(AtomicFile, LeftoverTemporaryIsRemovedAndNothingElse) {
    ScratchFolder folder;
    std::filesystem::path file = folder / "save";
    ScratchFolder::Put(file, OLD_BYTES);
    ScratchFolder::Put(TemporaryPathFor(file), "half a sa");
    ScratchFolder::Put(folder / "other.tmp", "not ours");
    RemoveLeftoverTemporary(file);
    EXPECT_EQ(folder.Listing(), "other.tmp save ");
}

TEST(AtomicFile, ReadWholeFileRefusesMissingAndOversizedFiles) {
    ScratchFolder folder;
    std::string why;
    EXPECT_FALSE(ReadWholeFile(folder / "missing", 100, &why));
    EXPECT_EQ(why, "it cannot be opened");
    ScratchFolder::Put(folder / "big", std::string(101, 'x'));
    EXPECT_FALSE(ReadWholeFile(folder / "big", 100, &why));
    EXPECT_EQ(why, "it is larger than 100 bytes");
    EXPECT_EQ(ReadWholeFile(folder / "big", 101).value(), std::string(101, 'x'));
}

TEST(KeepAside, MovesTheFileUnderAStampedNameWithoutOverwritingAnEarlierOne) {
    ScratchFolder folder;
    std::filesystem::path file = folder / "Game.weeklyhow";
    std::string why;
    ScratchFolder::Put(file, "first");
    auto first = KeepAside(file, why);
    ScratchFolder::Put(file, "second");
    auto second = KeepAside(file, why);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(first->filename().string().rfind("Game.weeklyhow.unreadable-", 0), 0u);
    EXPECT_EQ(ScratchFolder::Get(*first), "first");
    EXPECT_EQ(ScratchFolder::Get(*second), "second");
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace

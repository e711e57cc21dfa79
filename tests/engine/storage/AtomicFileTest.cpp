/*
 * Puts atomic writes, clean-up of leftovers, bounded reads, setting a file aside and the folder
 * lock to work on real files in scratch folders. Write failures come from a FaultyFileOps object,
 * and the result is judged by the file's bytes, the folder's listing and the captured log. Two
 * tests fork, since only separate processes show how two writers or two lock holders meet.
 */
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/KeepAside.h"
#include "common/engine/FaultyFileOps.h"
#include "common/engine/ScratchFolder.h"

using namespace engine;
using Fault = FaultyFileOps::Fault;

namespace {

const std::string OLD_BYTES = "the previous save, whole";
// Differs from OLD_BYTES in both length and content, so a cut-off or mixed file equals neither.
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
            // Lives for the write alone, so the checks below run after it is gone.
            FaultyFileOps faulty(c.fault);
            EXPECT_FALSE(WriteFileAtomic(file, NEW_BYTES));
        }
        EXPECT_EQ(ScratchFolder::Get(file), OLD_BYTES);
        // The listing puts a space after each name, so an exact match also shows that no temporary
        // is left.
        EXPECT_EQ(folder.Listing(), "Game.weeklyhow ");
        // Stops the test here if the count is wrong, because the next line indexes the first
        // error.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(c.step), std::string::npos) << log.Errors()[0];
    }
}

TEST(AtomicFile, ShortWritesAreCarriedOnToTheEnd) {
    ScratchFolder folder;
    std::filesystem::path file = folder / "save";
    ScratchFolder::Put(file, OLD_BYTES);
    // A write may take fewer bytes than it was given. That is no failure: the rest has to follow
    // in further writes.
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
    // The rename is already done when the folder flush fails, so false does not mean that the old
    // file is still there.
    EXPECT_FALSE(WriteFileAtomic(file, NEW_BYTES));
    EXPECT_EQ(ScratchFolder::Get(file), NEW_BYTES);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(AtomicFile, LeftoverTemporaryIsRemovedAndNothingElse) {
    ScratchFolder folder;
    std::filesystem::path file = folder / "save";
    ScratchFolder::Put(file, OLD_BYTES);
    ScratchFolder::Put(TemporaryPathFor(file), "half a sa");
    // Shares the .tmp ending but not the save's name, so a clean-up that went by the ending alone
    // would delete it.
    ScratchFolder::Put(folder / "other.tmp", "not ours");
    RemoveLeftoverTemporary(file);
    EXPECT_EQ(folder.Listing(), "other.tmp save ");
}

TEST(AtomicFile, ReadWholeFileRefusesMissingAndOversizedFiles) {
    ScratchFolder folder;
    std::string why;
    EXPECT_FALSE(ReadWholeFile(folder / "missing", 100, &why));
    EXPECT_EQ(why, "it cannot be opened");
    // One byte over the limit of 100 is refused, while the same file passes with a limit of 101:
    // the limit itself is allowed.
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
    // The second file follows at once under the same name, so the stamps may well be equal and the
    // new names must differ all the same.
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

namespace {

// Two processes writing one file in turns, as two games on one folder would without the
// lock: every snapshot of the file is one write or the other, whole.
TEST(AtomicFile, TwoWritersAtOnceLeaveOneWholeFileAndNoTemporaries) {
    ScratchFolder folder;
    std::filesystem::path file = folder / "save";
    const std::string a(20000, 'a'), b(30000, 'b');
    // Seeds the file before the forks, so that the first snapshot finds a whole file and not a
    // missing one.
    ASSERT_TRUE(WriteFileAtomic(file, a));
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            Log::SetEcho(false);
            for (int i = 0; i < 300; ++i)
                if (!WriteFileAtomic(file, w == 0 ? a : b)) _exit(1);
            // _exit skips destructors and exit handlers, so the child neither cleans up the folder
            // it shares with the parent nor goes on with the test run.
            _exit(0);
        }
    }
    int snapshots = 0;
    // Starts at 2 only to enter the loop. With WNOHANG, waitpid returns 0 while a child runs, so
    // each pass counts the writers still at work and the loop ends when both are done.
    for (int alive = 2; alive > 0;) {
        std::string seen = ScratchFolder::Get(file);
        ASSERT_TRUE(seen == a || seen == b) << "a snapshot of " << seen.size() << " bytes";
        ++snapshots;
        alive = 0;
        for (pid_t writer : writers) alive += waitpid(writer, nullptr, WNOHANG) == 0;
    }
    EXPECT_GT(snapshots, 0);
    EXPECT_EQ(folder.Listing(), "save ");
}

TEST(AtomicFile, LeftoverTemporariesOfEveryKindAreInNoWritesWay) {
    ScratchFolder folder;
    std::filesystem::path file = folder / "save";
    std::filesystem::create_directory(TemporaryPathFor(file));
    std::filesystem::create_directory(folder / "save.tmp-1-0-7");
    // Carries this process's id, so it may have the very name that the write below would pick for
    // itself.
    ScratchFolder::Put(folder / ("save.tmp-" + std::to_string(getpid()) + "-0-1"), "our own, cut short");
    ScratchFolder::Put(folder / "save.tmp-999999999-0-1", "of a process long gone");
    EXPECT_TRUE(WriteFileAtomic(file, NEW_BYTES));
    EXPECT_EQ(ScratchFolder::Get(file), NEW_BYTES);
    RemoveLeftoverTemporary(file);
    // Both leftover files are gone by now, while the two directories stay.
    EXPECT_EQ(folder.Listing(), "save save.tmp save.tmp-1-0-7 ");
}

// A FIFO would block a reader forever and a device may act when opened: refused at once.
TEST(AtomicFile, ReadWholeFileRefusesWhatIsNoRegularFileUnopened) {
    ScratchFolder folder;
    // Nothing opens this FIFO for writing, so a plain blocking open for reading would hang the
    // test instead of failing it.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "dir");
    const struct {
        std::filesystem::path path;
        const char* why;
    } cases[] = {
        {folder / "fifo", "it is a FIFO, not a regular file"},
        {folder / "dir", "it is a directory, not a regular file"},
        {"/dev/null", "it is a character device, not a regular file"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(ReadWholeFile(c.path, 100, &why));
        EXPECT_EQ(why, c.why);
    }
}

TEST(FolderLock, OneHolderAtATime) {
    ScratchFolder folder;
    std::string why;
    std::optional<FolderLock> first = FolderLock::Take(folder.Path(), why);
    ASSERT_TRUE(first) << why;
    // The same process is refused as well, unlike with POSIX record locks, which their holder can
    // take again.
    EXPECT_FALSE(FolderLock::Take(folder.Path(), why));
    EXPECT_EQ(why, "another Vellmora or vellmora-save is using it");
    // Another process is refused too; it can take the lock once the holder is gone.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        first.reset();  // the child's copy of the descriptor; the parent still holds the lock
        std::string childWhy;
        // Being refused is the expected result and gives exit code 0.
        _exit(FolderLock::Take(folder.Path(), childWhy) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The child has ended and its copy of the descriptor is closed, so this gives up the last hold
    // on the lock.
    first.reset();
    EXPECT_TRUE(FolderLock::Take(folder.Path(), why));
}

}  // namespace

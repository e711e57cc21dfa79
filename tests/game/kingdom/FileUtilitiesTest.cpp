#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/nrbf/Writer.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "common/engine/FaultyFileOps.h"
#include "common/engine/ScratchFolder.h"
#include "game/kingdom/FileUtilities.h"
#include "game/kingdom/save/SaveCodec.h"
#include "game/kingdom/save/UserDataToGraph.h"
#include "common/engine/HostileStreams.h"
#include "engine/storage/FolderLock.h"

namespace {

UserData Fixture(const std::string& name) {
    auto bytes = engine::ReadWholeFile(std::string(VELLMORA_FIXTURES_DIR) + "/saves/" + name + ".save");
    return SaveCodec::Decode(bytes.value()).data.value();
}

class FileUtilitiesTest : public testing::Test {
protected:
    void SetUp() override { engine::DataFolder::Set(folder_.Path()); }
    std::filesystem::path Save() const { return folder_ / "Game.weeklyhow"; }

    // The files beside the save that hold an unreadable one.
    std::vector<std::filesystem::path> KeptAside() const {
        std::vector<std::filesystem::path> kept;
        for (const auto& e : std::filesystem::directory_iterator(folder_.Path()))
            if (e.path().filename().string().rfind("Game.weeklyhow.unreadable-", 0) == 0) kept.push_back(e.path());
        return kept;
    }

    ScratchFolder folder_;
};

TEST_F(FileUtilitiesTest, FirstStartWritesAFreshKingdomThatReadsBackEqual) {
    engine::LogCapture log;
    UserData fresh = FileUtilities::LoadOrCreateUserData();
    EXPECT_TRUE(log.Has("save data at " + Save().string()));
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_TRUE(FileUtilities::FileSaveExist());
    std::optional<UserData> stored = FileUtilities::LoadUserData();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(SameUserData(*stored, fresh));
    const KingdomStat& k = *stored->kingdomStat;
    EXPECT_EQ(k.people, 100);
    EXPECT_EQ(k.gold, 200);
    EXPECT_EQ(k.happiness, 100);
    EXPECT_TRUE(k.happens->empty() && k.selectYes->empty() && k.selectNo->empty());
    EXPECT_FALSE(k.randomHouseIndexs);
    EXPECT_FALSE(stored->specialEvent);
}

TEST_F(FileUtilitiesTest, ASavedRecordLoadsBackAndAnExistingSaveIsKept) {
    UserData played = Fixture("played");
    ASSERT_TRUE(FileUtilities::SaveUserData(played));
    EXPECT_TRUE(SameUserData(FileUtilities::LoadOrCreateUserData(), played));
    EXPECT_EQ(folder_.Listing(), "Game.weeklyhow ");
}

TEST_F(FileUtilitiesTest, LoadingWithoutAFileSaysSoAndGivesNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(FileUtilities::LoadUserData());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Error: Save file not found in " + Save().string()});
    EXPECT_EQ(folder_.Listing(), "");
}

std::string RootIsNotUserData() {
    engine::nrbf::Graph g = UserDataToGraph::Build(UserData{});
    g.root = g.values[g.nodes[g.root].first].Node();  // the KingdomStat
    return engine::nrbf::Writer::Write(g);
}

std::string NullKingdom() {
    UserData u;
    u.kingdomStat.reset();
    return SaveCodec::Encode(u);
}

TEST_F(FileUtilitiesTest, AnUnreadableSaveIsMovedAsideAndAFreshKingdomStarts) {
    std::string valid = SaveCodec::Encode(Fixture("played"));
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", "not a save"},
        {"cut short", valid.substr(0, valid.size() / 2)},
        {"root is no UserData", RootIsNotUserData()},
        {"no kingdom", NullKingdom()},
        // 1 MB whose null runs claim 4096 slots every 14 bytes: over the reader's budget.
        {"a memory bomb", hostile::NullRuns(1 << 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        engine::DataFolder::Set(folder.Path());
        ScratchFolder::Put(FileUtilities::SavePath(), c.bytes);
        engine::LogCapture log;
        UserData data = FileUtilities::LoadOrCreateUserData();
        EXPECT_TRUE(SameUserData(data, UserData{}));
        std::vector<std::filesystem::path> kept;
        for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
            if (e.path() != FileUtilities::SavePath()) kept.push_back(e.path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ScratchFolder::Get(kept[0]), c.bytes);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("moved to " + kept[0].string()), std::string::npos) << log.Errors()[0];
        // The fresh record is in place of the old file.
        ASSERT_TRUE(FileUtilities::LoadUserData());
    }
}

TEST_F(FileUtilitiesTest, AnUnreadableSaveThatCannotBeMovedIsNeverSavedOver) {
    ScratchFolder::Put(Save(), "not a save");
    {
        FaultyFileOps faulty(FaultyFileOps::Fault::Rename);
        engine::LogCapture log;
        EXPECT_TRUE(SameUserData(FileUtilities::LoadOrCreateUserData(), UserData{}));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("this session does not save"), std::string::npos);
    }
    EXPECT_FALSE(FileUtilities::SaveUserData(UserData{}));
    EXPECT_EQ(ScratchFolder::Get(Save()), "not a save");
    EXPECT_TRUE(KeptAside().empty());
    // The next start can move it.
    FileUtilities::LoadOrCreateUserData();
    EXPECT_EQ(KeptAside().size(), 1u);
}

TEST_F(FileUtilitiesTest, WhatACutShortSaveLeftBehindIsRemovedAtStart) {
    ASSERT_TRUE(FileUtilities::SaveUserData(Fixture("played")));
    ScratchFolder::Put(engine::TemporaryPathFor(Save()), "half a save");
    FileUtilities::LoadOrCreateUserData();
    EXPECT_EQ(folder_.Listing(), "Game.weeklyhow ");
}

// A child process saves two records in turn without end and is killed at random moments;
// whatever the moment, the save on disk is one record or the other, whole.
TEST_F(FileUtilitiesTest, KillingASaveAtAnyMomentLeavesTheOldSaveOrTheNew) {
    const UserData first = Fixture("played");
    const UserData second = Fixture("late");
    ASSERT_TRUE(FileUtilities::SaveUserData(first));
    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int seen[2] = {0, 0};
    for (int round = 0; round < 100; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Log::SetEcho(false);
            for (;;)
                if (!FileUtilities::SaveUserData(second) || !FileUtilities::SaveUserData(first)) _exit(1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself in round " << round;
        engine::LogCapture log;
        UserData loaded = FileUtilities::LoadOrCreateUserData();  // also clears a leftover temporary
        ASSERT_TRUE(log.Errors().empty()) << log.Errors()[0];
        bool isFirst = SameUserData(loaded, first);
        ASSERT_TRUE(isFirst || SameUserData(loaded, second)) << "round " << round;
        ++seen[isFirst ? 0 : 1];
        ASSERT_EQ(folder_.Listing(), "Game.weeklyhow ");
    }
    // Kills fell both between and after completed saves.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

// A FIFO in the save's place would block the game's start forever: it is moved aside at
// once and a fresh kingdom starts.
TEST_F(FileUtilitiesTest, AFifoInTheSavesPlaceIsSetAsideAtOnce) {
    ASSERT_EQ(mkfifo(Save().c_str(), 0600), 0);
    engine::LogCapture log;
    EXPECT_TRUE(SameUserData(FileUtilities::LoadOrCreateUserData(), UserData{}));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("(it is a FIFO, not a regular file); it was moved to"), std::string::npos)
        << log.Errors()[0];
    ASSERT_EQ(KeptAside().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_fifo(KeptAside()[0]));
    EXPECT_TRUE(FileUtilities::LoadUserData());
}

// A second game on a folder another holds says so once and plays without saving; the
// holder's save stays as it was.
TEST_F(FileUtilitiesTest, ASecondGameOnTheFolderPlaysWithoutSaving) {
    const UserData played = Fixture("played");
    ASSERT_TRUE(FileUtilities::SaveUserData(played));
    const std::string before = ScratchFolder::Get(Save());
    ScratchFolder other;
    engine::DataFolder::Set(other.Path());
    FileUtilities::LoadOrCreateUserData();  // this process lets go of the folder
    engine::DataFolder::Set(folder_.Path());
    std::string why;
    std::optional<engine::FolderLock> holder = engine::FolderLock::Take(folder_.Path(), why);
    ASSERT_TRUE(holder) << why;
    {
        engine::LogCapture log;
        EXPECT_TRUE(SameUserData(FileUtilities::LoadOrCreateUserData(), played));
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"The data folder " + folder_.Path().string() +
                                                         " cannot be used (another Vellmora or vellmora-save is using "
                                                         "it); this game runs without saving"});
        EXPECT_FALSE(FileUtilities::SaveUserData(Fixture("late")));
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    EXPECT_EQ(ScratchFolder::Get(Save()), before);
    holder.reset();
    FileUtilities::SaveUserData(Fixture("late"));  // still the same session
    EXPECT_EQ(ScratchFolder::Get(Save()), before);
    engine::DataFolder::Set(other.Path());
    FileUtilities::LoadOrCreateUserData();
    engine::DataFolder::Set(folder_.Path());
    FileUtilities::LoadOrCreateUserData();  // the next session holds the folder
    EXPECT_TRUE(FileUtilities::SaveUserData(Fixture("late")));
    EXPECT_TRUE(SameUserData(FileUtilities::LoadUserData().value(), Fixture("late")));
}

// Two games started on one folder at the same moment, each saving its own kingdom again and
// again: one of them holds the folder, and the save on disk is that one's, whole.
TEST_F(FileUtilitiesTest, TwoGamesOnOneFolderLeaveAValidSave) {
    const UserData records[2] = {Fixture("played"), Fixture("late")};
    ScratchFolder elsewhere;
    engine::DataFolder::Set(elsewhere.Path());
    FileUtilities::LoadOrCreateUserData();  // nothing of this folder is held before the fork
    engine::DataFolder::Set(folder_.Path());
    // Each game reports how many of its saves were written, then lives on until both have
    // reported: the holder keeps the folder while the other tries.
    int go[2], report[2], done[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(report), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t games[2];
    for (int g = 0; g < 2; ++g) {
        games[g] = fork();
        ASSERT_GE(games[g], 0);
        if (games[g] == 0) {
            engine::Log::SetEcho(false);
            char byte;
            if (read(go[0], &byte, 1) != 1) _exit(1);
            FileUtilities::LoadOrCreateUserData();
            char saved = 0;
            for (int i = 0; i < 100; ++i) saved = static_cast<char>(saved + FileUtilities::SaveUserData(records[g]));
            const char line[2] = {static_cast<char>(g), saved};
            if (write(report[1], line, 2) != 2 || read(done[0], &byte, 1) != 1) _exit(1);
            _exit(0);
        }
    }
    ASSERT_EQ(write(go[1], "gg", 2), 2);
    int saved[2] = {-1, -1};
    for (int i = 0; i < 2; ++i) {
        char line[2];
        ASSERT_EQ(read(report[0], line, 2), 2);
        saved[line[0] & 1] = line[1];
    }
    ASSERT_EQ(write(done[1], "dd", 2), 2);
    for (pid_t game : games) waitpid(game, nullptr, 0);
    for (int* p : {go, report, done}) close(p[0]), close(p[1]);
    // One saved every time, the other never (which one, the race decides).
    ASSERT_EQ(std::min(saved[0], saved[1]), 0);
    ASSERT_EQ(std::max(saved[0], saved[1]), 100);
    std::optional<UserData> onDisk = SaveCodec::Decode(ScratchFolder::Get(Save())).data;
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(SameUserData(*onDisk, records[saved[0] == 100 ? 0 : 1]));
    EXPECT_EQ(folder_.Listing(), "Game.weeklyhow ");
}

}  // namespace

#include <gtest/gtest.h>

#include <csignal>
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

TEST_F(FileUtilitiesTest, AnUnreadableSaveIsMovedAsideAndAFreshKingdomStarts) {
    std::string valid = SaveCodec::Encode(Fixture("played"));
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", "not a save"},
        {"cut short", valid.substr(0, valid.size() / 2)},
        {"root is no UserData", RootIsNotUserData()},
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

}  // namespace

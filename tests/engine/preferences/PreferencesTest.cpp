/*
 * Checks how Preferences keeps its values in a JSON file: what survives a reload, and what happens
 * to files that are broken, hold odd values or were left half written. Tests put a file in place,
 * call Load, then look at both the values and the folder.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/preferences/Preferences.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "common/engine/FaultyFileOps.h"
#include "common/engine/ScratchFolder.h"

using namespace engine;

namespace {

class PreferencesTest : public testing::Test {
protected:
    // The folder must be set before Load, which reads from it. Each test gets a new scratch
    // folder, so it starts with no stored values.
    void SetUp() override {
        DataFolder::Set(folder_.Path());
        Preferences::Load();
    }
    std::filesystem::path StoreFile() const { return folder_ / "preferences.json"; }

    ScratchFolder folder_;
};

TEST_F(PreferencesTest, ValuesSurviveAReloadAndTypesStayApart) {
    Preferences::SetString("language", "en");
    Preferences::SetInt("music", 0);
    Preferences::SetInt("sound", 1);
    Preferences::DeleteKey("sound");
    // No save is asked for, so each change must already be in the file.
    Preferences::Load();
    EXPECT_EQ(Preferences::GetString("language"), "en");
    // The fallback of 5 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("music", 5), 0);
    EXPECT_FALSE(Preferences::HasKey("sound"));
    EXPECT_EQ(Preferences::GetInt("language", 9), 9);  // a string is no integer
    EXPECT_EQ(folder_.Listing(), "preferences.json ");
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideAndNeverOverwritten) {
    const std::string broken = "{\"language\": \"en\", oops";
    ScratchFolder::Put(StoreFile(), broken);
    LogCapture log;
    Preferences::Load();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(Preferences::GetString("language", "vi"), "vi");
    // Writing after the failed load must create a new file, not touch the broken one.
    Preferences::SetString("language", "en");
    // The broken file now stands beside the new one, as it was.
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        if (entry.path().filename().string().rfind("preferences.json.unreadable-", 0) != 0) continue;
        EXPECT_EQ(ScratchFolder::Get(entry.path()), broken);
        EXPECT_NE(log.Errors()[0].find(entry.path().string()), std::string::npos);
        ++kept;
    }
    EXPECT_EQ(kept, 1);
}

TEST_F(PreferencesTest, AFileThatCannotBeMovedAsideIsLeftAlone) {
    const std::string broken = "[1, 2";
    ScratchFolder::Put(StoreFile(), broken);
    // With renames failing, Load cannot set the broken file aside, so later changes may live only
    // in memory.
    FaultyFileOps faulty(FaultyFileOps::Fault::Rename);
    Preferences::Load();
    Preferences::SetInt("music", 1);
    EXPECT_EQ(ScratchFolder::Get(StoreFile()), broken);
    EXPECT_EQ(Preferences::GetInt("music"), 1);  // still usable for this session
}

TEST_F(PreferencesTest, ValuesOfOtherKindsOrOutOfRangeAreSkipped) {
    // 4294967296 is 2^32, too large for a 32-bit integer, while -2147483648 is the smallest that
    // fits. A bad entry is dropped alone; its neighbours still load.
    ScratchFolder::Put(StoreFile(),
                       R"({"a": 1, "big": 4294967296, "f": 1.5, "s": "x", "n": null, "neg": -2147483648})");
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_FALSE(Preferences::HasKey("big"));
    EXPECT_FALSE(Preferences::HasKey("f"));
    EXPECT_FALSE(Preferences::HasKey("n"));
    EXPECT_EQ(Preferences::GetString("s"), "x");
    EXPECT_EQ(Preferences::GetInt("neg"), -2147483648);
}

TEST_F(PreferencesTest, ALeftoverTemporaryIsRemovedAtLoad) {
    ScratchFolder::Put(TemporaryPathFor(StoreFile()), "{\"half\"");
    Preferences::Load();
    // An empty listing also shows that Load creates no store file of its own.
    EXPECT_EQ(folder_.Listing(), "");
}

}  // namespace

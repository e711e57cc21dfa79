/*
 * Exercises GameSystem inside a test world: creating the component fills the static userdata from
 * the stored save or writes a fresh one, and later calls change that data and put it back on disk.
 * The fixture supplies the world and a log capture, and the tests tell loading from saving by the
 * lines logged. Because userdata and the object pools are static, the order in which a test
 * stores, creates and clears decides what it sees.
 */
#include "game/kingdom/GameSystem.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "common/game/GameTestWorld.h"
#include "game/kingdom/FileUtilities.h"

namespace {

using engine::GameObject;

class GameSystemTest : public ::testing::Test {
protected:
    GameTestWorld world;
    engine::LogCapture log;
};

TEST_F(GameSystemTest, FirstStartWritesAFreshSaveAtOnce) {
    ASSERT_FALSE(FileUtilities::FileSaveExist());
    GameSystem& system = GameTestWorld::Make<GameSystem>("GameSystem");
    EXPECT_EQ(GameSystem::Instance.get(), &system);
    EXPECT_EQ(log.Count("This is load userdata"), 1);
    EXPECT_TRUE(log.Has("save data at " + FileUtilities::SavePath().string()));
    std::optional<UserData> stored = FileUtilities::LoadUserData();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(SameUserData(*stored, GameSystem::userdata));
    EXPECT_EQ(stored->kingdomStat->people, 100);
    EXPECT_EQ(stored->kingdomStat->gold, 200);
}

TEST_F(GameSystemTest, AStoredGameIsReadWithoutWritingIt) {
    UserData played;
    played.diamond = 7;
    played.kingdomStat->dayCount = 4;
    ASSERT_TRUE(FileUtilities::SaveUserData(played));
    // The save above may log too, so the log is emptied to leave just the lines from creating
    // GameSystem.
    log.Clear();
    GameTestWorld::Make<GameSystem>("GameSystem");
    EXPECT_FLOAT_EQ(GameSystem::userdata.diamond, 7);
    EXPECT_EQ(GameSystem::userdata.kingdomStat->dayCount, 4);
    EXPECT_FALSE(log.HasPart("save data at"));
}

TEST_F(GameSystemTest, TheFirstOneStaysAcrossSceneLoadsAndLaterCopiesRemoveThemselves) {
    GameSystem& first = GameTestWorld::Make<GameSystem>("GameSystem");
    // The static pools are filled by hand so that the scene load has entries to drop.
    GameSystem::poolNames.push_back("StarEffect");
    GameSystem::poolObjects.emplace_back(GameObject::Create("star"));

    ASSERT_TRUE(world.driver().LoadScene("Game"));
    EXPECT_EQ(first.gameObject().scene(), &engine::SceneManager::DontDestroyOnLoadScene());
    EXPECT_TRUE(GameSystem::poolNames.empty());  // the old scene's objects are gone
    EXPECT_TRUE(GameSystem::poolObjects.empty());
    // The game screen reads the save again as it is created; a later copy must not.
    GameSystem::userdata.diamond = 3;  // not saved: a copy that loaded again would lose it
    log.Clear();

    engine::Ref<GameObject> copy = GameObject::Create("GameSystem");
    copy->AddComponent<GameSystem>();
    world.driver().Step();  // destruction happens at the end of the frame
    EXPECT_FALSE(copy);
    EXPECT_EQ(GameSystem::Instance.get(), &first);
    EXPECT_EQ(log.Count("This is load userdata"), 0);
    EXPECT_FLOAT_EQ(GameSystem::userdata.diamond, 3);
}

TEST_F(GameSystemTest, SavingLinksTheGameScreensKingdomBackFirst) {
    GameTestWorld::Make<GameSystem>("GameSystem");
    Gameplay& gameplay = GameTestWorld::Make<Gameplay>("Gameplay");
    EXPECT_EQ(gameplay.kingdomStat, GameSystem::userdata.kingdomStat);

    // The screen now holds a different object from userdata, so saving must relink the pointer
    // before it writes; otherwise the file would keep the old kingdom with its 100 people instead
    // of 5.
    gameplay.kingdomStat = std::make_shared<KingdomStat>();  // a new kingdom
    gameplay.kingdomStat->people = 5;
    GameSystem::SaveUserDataToLocal();
    EXPECT_EQ(GameSystem::userdata.kingdomStat, gameplay.kingdomStat);
    EXPECT_EQ(FileUtilities::LoadUserData()->kingdomStat->people, 5);
}

TEST_F(GameSystemTest, AddDiamondSavesAndRefreshesTheShop) {
    GameTestWorld::Make<GameSystem>("GameSystem");
    int refreshed = 0;
    GameSystem::refreshShop = [&refreshed] { ++refreshed; };
    // A fresh save starts at 0 diamonds, so 25 and then -5 leave 20; the negative call saves and
    // refreshes just like the positive one.
    GameSystem::AddDiamond(25);
    GameSystem::AddDiamond(-5);
    EXPECT_FLOAT_EQ(GameSystem::userdata.diamond, 20);
    EXPECT_FLOAT_EQ(FileUtilities::LoadUserData()->diamond, 20);
    EXPECT_EQ(refreshed, 2);
}

TEST(GameSystemNumbers, DiamondPriceAndDayCode) {
    // The price is 1.2 to the power of the argument: 2 gives 1.2 * 1.2 = 1.44, and a negative
    // power divides, so -1 gives about 0.833.
    EXPECT_FLOAT_EQ(GameSystem::GetDiamondPrice(0), 1.0f);
    EXPECT_FLOAT_EQ(GameSystem::GetDiamondPrice(1), 1.2f);
    EXPECT_FLOAT_EQ(GameSystem::GetDiamondPrice(2), 1.44f);
    EXPECT_FLOAT_EQ(GameSystem::GetDiamondPrice(-1), 1 / 1.2f);

    using namespace std::chrono;
    // The code is year * 10000 + month * 100 + day, here 20240000 + 300 + 5, so codes sort in date
    // order.
    EXPECT_EQ(GameSystem::GetDayCode(2024y / March / 5), 20240305);
    EXPECT_EQ(GameSystem::GetDayCode(2024y / December / 31), 20241231);
    EXPECT_EQ(GameSystem::GetDayCode(1999y / October / 10), 19991010);
}

}  // namespace

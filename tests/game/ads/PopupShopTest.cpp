/*
 * Opens the shop popup in a headless scene and checks its rows against the user data in memory and
 * in the save file. ShopScene writes a balance and the owned items into the static
 * GameSystem::userdata, shows the popup and steps past its slide; its helpers then read or tap
 * rows by number. A tap goes through the row's button into the shop, which changes the user data,
 * the labels and the buttons. Flags on Gameplay are static too, so a test that depends on one sets
 * it before the tap.
 */
#include "game/ads/PopupShop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/ads/PopupWatchAds.h"
#include "game/flow/Gameplay.h"
#include "common/game/PopupScene.h"
#include "game/kingdom/FileUtilities.h"
#include "game/popups/PopupKinhLup.h"

namespace {

using Korvane::MiniPopup::UIManager;

// Serves both as the name given to the popup manager and as the node name in driver paths.
const std::string POPUP = "popupShop";

// The shop opened over the game scene, and the rows as the player sees them.
struct ShopScene {
    // The user data is written before the popup is shown, so the shop finds it on opening. With no
    // list given, boughtItems holds an empty list rather than nothing, so a test may dereference
    // it.
    PopupShop& Open(float diamonds, std::vector<std::string> bought = {}) {
        GameSystem::userdata.diamond = diamonds;
        GameSystem::userdata.boughtItems = std::move(bought);
        PopupShop& opened = scene.Show<PopupShop>(POPUP);
        scene.driver().StepSeconds(0.6);  // slid in
        return opened;
    }
    // Rows count from 1 while rewardAdDatas counts from 0, so row 3 is rewardAdDatas[2]. Row(3,
    // "btnBuy") gives "content/item3/btnBuy"; Row(3) gives "content/item3", the row object itself.
    // The part must not be null, since its first character is read.
    static std::string Row(int item, const char* part = "") {
        return "content/item" + std::to_string(item) + (*part ? "/" : "") + part;
    }
    bool Shown(int item, const char* part) {
        return scene.driver().IsActive(PopupScene::PathIn(POPUP, Row(item, part)));
    }
    bool Click(int item, const char* button) {
        return scene.driver().Click(PopupScene::PathIn(POPUP, Row(item, button)));
    }
    // The label must exist, because the optional is dereferenced unchecked.
    std::string Balance() { return *scene.driver().LabelText(PopupScene::PathIn(POPUP, "txtDiamond")); }
    static PopupShop* Shop() { return UIManager::GetPopup<PopupShop>(POPUP); }

    PopupScene scene;
};

TEST(PopupShop, SlidesUpWithEveryItemsNamePictureAndPrice) {
    ShopScene s;
    GameSystem::userdata.diamond = 12.5f;
    // Shown directly instead of through Open, which would step past the slide before the starting
    // position could be read.
    PopupShop& shop = s.scene.Show<PopupShop>(POPUP);
    EXPECT_FLOAT_EQ(shop.gameObject().rectTransform()->anchoredPosition().y, PopupShop::BOTTOM_Y);
    s.scene.driver().StepSeconds(0.6);
    EXPECT_FLOAT_EQ(shop.gameObject().rectTransform()->anchoredPosition().y, 0);
    EXPECT_EQ(s.Balance(), "12.5");
    // In row order, which the name keys do not follow: row 1 has PetName6, row 2 PetName1, and so
    // on to row 6 with PetName5.
    const std::vector<std::pair<const char*, int>> items{{"PetName6", 50},  {"PetName1", 200}, {"PetName2", 300},
                                                         {"PetName3", 300}, {"PetName4", 500}, {"PetName5", 700}};
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const auto& [nameKey, price] = items[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(s.scene.driver().LabelText(PopupScene::PathIn(POPUP, ShopScene::Row(i, "txtName"))),
                  s.scene.events->GetLocalizeText(nameKey));
        EXPECT_EQ(s.scene.driver().LabelText(PopupScene::PathIn(POPUP, ShopScene::Row(i, "btnBuy/txtPrice"))),
                  std::to_string(price));
        const auto* picture =
            s.scene.driver().Find(PopupScene::PathIn(POPUP, ShopScene::Row(i)))->GetComponent<engine::Image>();
        // Stops the test here when the sprite is null, because the next line dereferences it.
        ASSERT_TRUE(picture->sprite);
        EXPECT_EQ(picture->sprite->name, shop.rewardAdDatas[static_cast<std::size_t>(i - 1)].imagePrefabPath);
        EXPECT_TRUE(s.Shown(i, "btnBuy"));
        EXPECT_FALSE(s.Shown(i, "btnSelect"));
        EXPECT_FALSE(s.Shown(i, "btnInUse"));
    }
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(s.scene.log.Errors().empty()) << s.scene.log.Errors().front();
}

TEST(PopupShop, TheMagnifierNeedsFiftyDiamondsAndIsUsedUpAtOnce) {
    // One diamond short of the price, then exactly the price: 49 is refused and stays 49, 50 is
    // accepted and leaves 0.
    for (float diamonds : {49.0f, 50.0f}) {
        SCOPED_TRACE(diamonds);
        ShopScene s;
        PopupShop& shop = s.Open(diamonds);
        // Set so that the balance alone decides; with the flag false the shop refuses the
        // magnifier whatever the player has.
        Gameplay::questionAwaitingAnswer = true;
        ASSERT_TRUE(s.Click(1, "btnBuy"));
        // Looked up before any time passes: the tap itself must open the popup, and a refused sale
        // leaves null here.
        auto* magnifier = UIManager::GetPopup<PopupKinhLup>("popupKinhLup");
        s.scene.driver().StepSeconds(0.6);
        if (diamonds < 50) {
            EXPECT_EQ(s.scene.Messages(), std::vector<std::string>{s.scene.events->GetLocalizeText("UICode20")});
            EXPECT_FLOAT_EQ(GameSystem::userdata.diamond, 49);
            EXPECT_EQ(magnifier, nullptr);
            EXPECT_TRUE(shop.gameObject().activeSelf());
        } else {
            EXPECT_TRUE(s.scene.Messages().empty());
            EXPECT_FLOAT_EQ(GameSystem::userdata.diamond, 0);
            // Read back from the save; nothing in the test saves, so the purchase must have done
            // it.
            EXPECT_FLOAT_EQ(FileUtilities::LoadUserData()->diamond, 0);
            ASSERT_NE(magnifier, nullptr);
            EXPECT_TRUE(magnifier->gameObject().activeInHierarchy());
            EXPECT_FALSE(shop.gameObject().activeSelf());  // slid away
            EXPECT_FLOAT_EQ(shop.gameObject().rectTransform()->anchoredPosition().y, PopupShop::BOTTOM_Y);
        }
        EXPECT_TRUE(GameSystem::userdata.boughtItems->empty());  // never owned: always for sale
        // Reads the button's own flag, since in the 50-diamond pass the shop above it is already
        // inactive.
        EXPECT_TRUE(s.scene.driver().Find(PopupScene::PathIn(POPUP, ShopScene::Row(1, "btnBuy")))->activeSelf());
    }
}

TEST(PopupShop, NoMagnifierIsSoldWhileNoQuestionAwaitsAnAnswer) {
    ShopScene s;
    // Ten times the price, so the refusal cannot come from the balance.
    PopupShop& shop = s.Open(500);
    Gameplay::questionAwaitingAnswer = false;  // answered: nothing left to reveal
    ASSERT_TRUE(s.Click(1, "btnBuy"));
    s.scene.driver().StepSeconds(0.6);
    EXPECT_EQ(s.scene.Messages(), std::vector<std::string>{s.scene.events->GetLocalizeText("UI_MagnifierNothing")});
    // Guards the check above, which would also pass if a key without a text came back as itself on
    // both sides.
    EXPECT_NE(s.scene.events->GetLocalizeText("UI_MagnifierNothing"), "UI_MagnifierNothing");
    EXPECT_FLOAT_EQ(GameSystem::userdata.diamond, 500);
    EXPECT_EQ(UIManager::GetPopup<PopupKinhLup>("popupKinhLup"), nullptr);
    EXPECT_TRUE(shop.gameObject().activeSelf());
}

TEST(PopupShop, ABoughtPetIsOwnedOnceSavedAtOnceAndOffersItsSelectButton) {
    ShopScene s;
    PopupShop& shop = s.Open(1000);
    ASSERT_TRUE(s.Click(3, "btnBuy"));  // the hamster
    // Row 3 costs 300, so 1000 becomes 700.
    EXPECT_FLOAT_EQ(GameSystem::userdata.diamond, 700);
    EXPECT_FALSE(s.Shown(3, "btnBuy"));
    EXPECT_TRUE(s.Shown(3, "btnSelect"));
    EXPECT_FALSE(s.Shown(3, "btnInUse"));
    EXPECT_EQ(s.Balance(), "700");
    auto saved = FileUtilities::LoadUserData();
    ASSERT_TRUE(saved && saved->boughtItems);
    EXPECT_EQ(*saved->boughtItems, std::vector<std::string>{"hamster"});

    // Called directly because the row's buy button is now hidden; the list must not gain a second
    // "hamster".
    shop.TryBuyItem(shop.rewardAdDatas[2]);  // again, as a second tap could
    EXPECT_EQ(*GameSystem::userdata.boughtItems, std::vector<std::string>{"hamster"});
}

TEST(PopupShop, TheChosenPetShowsTheInUseMarkComesIntoTheThroneRoomAndOtherOwnedPetsCanBeChosen) {
    ShopScene s;
    // Owned pets are chosen with a balance of 0, so choosing needs no diamonds. Rows 2 and 6 are
    // the owned ones.
    s.Open(0, {"meocon", "acquy"});
    EXPECT_TRUE(s.Shown(2, "btnSelect"));
    EXPECT_TRUE(s.Shown(6, "btnSelect"));
    EXPECT_TRUE(s.Shown(4, "btnBuy"));
    ASSERT_TRUE(s.Click(6, "btnSelect"));
    EXPECT_EQ(GameSystem::userdata.currentPet, "acquy");
    EXPECT_EQ(FileUtilities::LoadUserData()->currentPet, "acquy");
    EXPECT_TRUE(s.Shown(6, "btnInUse"));
    EXPECT_FALSE(s.Shown(6, "btnSelect"));
    EXPECT_FALSE(s.Shown(6, "btnBuy"));
    EXPECT_TRUE(s.Shown(2, "btnSelect"));
    EXPECT_FALSE(s.Shown(2, "btnInUse"));
    // Bound once and read after both choices: the second choice must change the sprite on this
    // same object.
    const engine::GameObject& pet = *Gameplay::Instance->pet;
    EXPECT_TRUE(pet.activeInHierarchy());
    EXPECT_EQ(pet.GetComponent<engine::SpriteRenderer>()->sprite->name, "AcQuy3");

    // Only one pet is in use at a time, so choosing row 2 gives row 6 its select button back.
    ASSERT_TRUE(s.Click(2, "btnSelect"));
    EXPECT_TRUE(s.Shown(2, "btnInUse"));
    EXPECT_TRUE(s.Shown(6, "btnSelect"));
    EXPECT_EQ(pet.GetComponent<engine::SpriteRenderer>()->sprite->name, "MeoCon");
}

TEST(PopupShop, ADiamondGrantShowsInTheOpenShopAtOnce) {
    ShopScene s;
    PopupShop& shop = s.Open(5);
    // 5 + 45 = 50, and the label must follow without a frame being stepped.
    GameSystem::AddDiamond(45);
    EXPECT_EQ(s.Balance(), "50");
    shop.OnCustomHide();
    s.scene.driver().StepSeconds(0.6);
    ASSERT_FALSE(shop.gameObject().activeSelf());
    GameSystem::AddDiamond(10);  // a closed shop is left alone
    EXPECT_FLOAT_EQ(GameSystem::userdata.diamond, 60);
    // The balance is 60 by now, but the hidden label keeps the last text written while the shop
    // was open.
    EXPECT_EQ(s.Balance(), "50");
}

TEST(PopupShop, WatchingForDiamondsOffersTheLaidOutAmount) {
    ShopScene s;
    s.Open(0);
    ASSERT_TRUE(s.scene.driver().Click(PopupScene::PathIn(POPUP, "btnWatchAd")));
    auto* offer = UIManager::GetPopup<PopupWatchAds>("popupWatchAds");
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->gameObject().activeInHierarchy());
    EXPECT_EQ(offer->rewardAdData.rewardAdType, RewardAdType::Diamond);
    EXPECT_EQ(offer->rewardAdData.amount, 50);
    EXPECT_EQ(offer->rewardAdData.displayText, "50 kim cương");  // in the game's language, Vietnamese here
    EXPECT_EQ(offer->rewardAdData.imagePrefabPath, "icon diamond new");
    EXPECT_EQ(offer->rewardAdData.id, "diamond");
    EXPECT_EQ(offer->rewardAdData.price, 0);
    EXPECT_FLOAT_EQ(GameSystem::userdata.diamond, 0);  // only a watched advertisement pays
}

}  // namespace

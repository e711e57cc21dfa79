// Every screen of the game, drawn offscreen from the real game: the loading scene opens the game
// scene, and each screen is reached as a player reaches it (or opened by the game's own call).
// Each is probed for what must show, and written out as a picture when asked:
//   VELLMORA_SCREENSHOT_DIR=folder render_tests --gtest_filter='GameScreens*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/FontMeasurer.h"
#include "engine/sdl/OffscreenTarget.h"
#include "common/engine/sdl/Probe.h"
#include "engine/ui/Graphic.h"
#include "game/ads/AdManager.h"
#include "game/ads/RewardManager.h"
#include "game/kingdom/DayEndRules.h"
#include "common/game/GameScreen.h"
#include "game/kingdom/EventManager.h"
#include "game/popups/GamePopupIds.h"
#include "packages/mini-popup/UIManager.h"

using namespace engine;
using namespace sdl_testing;
using Korvane::MiniPopup::UIManager;

namespace {

constexpr const char* DIALOG = "/Canvas/dialogManager";

std::string Popup(std::string_view name) { return "/CanvasPopup/" + std::string(name); }

// Plays on (Next pressed, popups closed, every question answered Yes once its answers have
// settled) until `reached` holds.
bool PlayUntil(GameScreen& screen, const std::function<bool()>& reached) {
    double answersSince = -1;
    return screen.driver().RunUntil(
        [&] {
            if (reached()) return true;
            if (GameObject* layer = screen.driver().Find("/CanvasPopup"))
                for (GameObject* popup : layer->children())
                    if (const std::string close = popup->Path() + "/btnClose"; screen.Ready(close)) {
                        screen.driver().Click(close);  // runs a frame: the popups may have changed
                        return false;
                    }
            if (screen.Ready(std::string(DIALOG) + "/btnNext")) screen.driver().Click(std::string(DIALOG) + "/btnNext");
            if (!DialogManager::runAllTextDone || !screen.Ready(std::string(DIALOG) + "/btnYes")) {
                answersSince = -1;
            } else if (answersSince < 0) {
                answersSince = Time::timeAsDouble();
            } else if (Time::timeAsDouble() - answersSince > 1) {
                screen.Answer(true);
                answersSince = -1;
            }
            return false;
        },
        600);
}

bool AnswersShown(GameScreen& screen, bool withNo) {
    return DialogManager::runAllTextDone && screen.Ready(std::string(DIALOG) + "/btnYes") &&
           (!withNo || screen.Ready(std::string(DIALOG) + "/btnNo"));
}

// The popup is up and its show effect has run its course.
void WaitForPopup(GameScreen& screen, std::string_view name, const char* control = "btnClose") {
    ASSERT_TRUE(screen.driver().RunUntil([&] { return screen.Ready(Popup(name) + "/" + control); })) << name;
    screen.driver().StepSeconds(1);
}

void OpenPopup(GameScreen& screen, std::string_view name, const std::string& message) {
    Korvane::MiniPopup::Core::InstantiateData data;
    data.emplace_back(message);
    ASSERT_NE(UIManager::ShowPopup(name, data), nullptr) << name;
    WaitForPopup(screen, name);
}

void PassTitle(GameScreen& screen) { ASSERT_NO_FATAL_FAILURE(screen.PassTitle("btnStartNew")); }

void ThroneRoomByDay(GameScreen& screen) {
    PassTitle(screen);
    ASSERT_TRUE(PlayUntil(screen, [&] { return AnswersShown(screen, true) && !screen.gameplay().IsNight(); }));
    screen.driver().StepSeconds(1);
}

// The question on screen read again in English once the player switches the language.
void ThroneRoomSwitchedToEnglish(GameScreen& screen) {
    ThroneRoomByDay(screen);
    ASSERT_NE(UIManager::ShowPopup(GamePopupIds::popupLanguageChoose), nullptr);
    WaitForPopup(screen, GamePopupIds::popupLanguageChoose, "btnEnglish");
    ASSERT_TRUE(screen.driver().Click(Popup(GamePopupIds::popupLanguageChoose) + "/btnEnglish"));
    screen.driver().StepSeconds(1.5);
}

void ThroneRoomAtNight(GameScreen& screen) {
    PassTitle(screen);
    ASSERT_TRUE(PlayUntil(screen, [&] { return AnswersShown(screen, false) && screen.gameplay().IsNight(); }));
    screen.driver().StepSeconds(Gameplay::DAY_LAYER_FADE_TIME + 1);
}

// The king's Yes to the prophet reveals the challenge: the picture shows its quoted prophecy typed out.
void ChallengeAnnouncement(GameScreen& screen) {
    PassTitle(screen);
    auto announcing = [&] {
        const auto& event = screen.gameplay().currentEvent();
        return event && event->eventId == Constants::EVENT_ANNOUNCE_SPECIAL_EVENT;
    };
    ASSERT_TRUE(PlayUntil(screen, [&] { return announcing() && AnswersShown(screen, false); }));
    screen.driver().StepSeconds(DialogManager::BUTTONS_SETTLE_TIME + 0.5);
    screen.Answer(true);
    const std::string prophecy = GameSystem::userdata.specialEvent->description.value_or("");
    const std::string next = std::string(DIALOG) + "/btnNext";
    ASSERT_TRUE(screen.driver().RunUntil([&] {
        const auto typed = screen.driver().LabelText(std::string(DIALOG) + "/txtQuestion");
        const bool quoted = typed && typed->find(prophecy) != std::string::npos;
        if (!quoted && screen.Ready(next)) screen.driver().Click(next);  // past the king's reply
        return quoted && screen.Ready(next);
    }));
    screen.driver().StepSeconds(1);
}

void DaySummary(GameScreen& screen) {
    PassTitle(screen);
    ASSERT_TRUE(PlayUntil(screen, [&] { return screen.Ready(Popup(GamePopupIds::popupDayFinish) + "/btnClose"); }));
    screen.driver().StepSeconds(1);
}

void ChallengeStatus(GameScreen& screen) {
    PassTitle(screen);
    ASSERT_TRUE(screen.driver().Click("/Canvas/btnChallenge"));
    WaitForPopup(screen, GamePopupIds::popupSpecialEventStatus);
}

void ChallengeResult(GameScreen& screen) {
    PassTitle(screen);
    GameSystem::userdata.specialEvent->occurDay = 0;  // the challenge falls on this first day
    ASSERT_TRUE(
        PlayUntil(screen, [&] { return screen.Ready(Popup(GamePopupIds::popupSpecialEventResult) + "/btnClose"); }));
    screen.driver().StepSeconds(1);
}

// A building's yield at the day's end, as the game announces it.
void SideEffect(GameScreen& screen) {
    PassTitle(screen);
    OpenPopup(screen, GamePopupIds::popupSideEffect,
              EventManager::Tables().GetLocalizeText(DayEndRules::BUILDING_YIELDS.front().textKey));
}

// The longest page of the storyteller, which the game shows in the side-effect popup.
void StorytellerPage(GameScreen& screen) {
    PassTitle(screen);
    std::string page;
    for (const KingdomEvent& event : EventManager::Tables().AllEvents())
        if (event.characterName == Constants::EVENT_NPC_NGUOI_KE_CHUYEN && event.question.size() > page.size())
            page = event.question;
    ASSERT_FALSE(page.empty());
    OpenPopup(screen, GamePopupIds::popupSideEffect, page);
}

void GameOver(GameScreen& screen) {
    PassTitle(screen);
    screen.kingdom().gold = -100000;  // the treasury is empty at the day's end, whatever the answers
    ASSERT_TRUE(PlayUntil(screen, [&] { return screen.Ready(Popup(GamePopupIds::popupGameOver) + "/btnReplay"); }));
    screen.driver().StepSeconds(1);
}

void SpeechMiniGame(GameScreen& screen) {
    PassTitle(screen);
    screen.Force(std::string(Constants::EVENT_UNLOCK_MINI_GAME));
    ASSERT_TRUE(screen.driver().Click("/Canvas/miniGameManager"));
    WaitForPopup(screen, GamePopupIds::popupMiniGame);
}

void Shop(GameScreen& screen) {
    PassTitle(screen);
    ASSERT_TRUE(screen.driver().Click("/Canvas/btnShop"));
    WaitForPopup(screen, GamePopupIds::popupShop);
}

void Settings(GameScreen& screen) {
    PassTitle(screen);
    ASSERT_TRUE(screen.driver().Click("/Canvas/btnSetting"));
    WaitForPopup(screen, GamePopupIds::popupSetting);
}

// The magnifier over a question: what each answer would change, under headings that are no buttons.
void Magnifier(GameScreen& screen) {
    PassTitle(screen);
    ASSERT_NE(UIManager::ShowPopup(GamePopupIds::popupKinhLup), nullptr);
    WaitForPopup(screen, GamePopupIds::popupKinhLup);
}

// The settings as a keyboard player sees them: Tab has brought the focus to the text speed.
void SettingsByKeys(GameScreen& screen) {
    Settings(screen);
    for (int i = 0; i < 4; ++i) screen.driver().PressKey(Key::Tab);
}

// The offer the game makes when a visitor asks the king to watch an advertisement.
void WatchAds(GameScreen& screen) {
    PassTitle(screen);
    ASSERT_NE(RewardManager::Instance.get(), nullptr);
    Korvane::MiniPopup::Core::InstantiateData data;
    data.emplace_back(RewardManager::Instance->RandomRewardNormal());
    ASSERT_NE(UIManager::ShowPopup(GamePopupIds::popupWatchAds, data), nullptr);
    WaitForPopup(screen, GamePopupIds::popupWatchAds);
}

// The advertising network's screens over the game, as the simulated one draws them.
void AdBanner(GameScreen& screen) {
    PassTitle(screen);
    ASSERT_TRUE(screen.driver().IsActive("/AdManager/banner"));
}

void AdInterstitial(GameScreen& screen) {
    PassTitle(screen);
    ASSERT_TRUE(AdManager::IsInterstitialReady());
    AdManager::ShowInterstitialAds(nullptr);
    ASSERT_TRUE(screen.driver().RunUntil([&] { return screen.Ready(GameScreen::ADVERT_CLOSE); }, 10));
    screen.driver().StepSeconds(0.5);
}

// Two seconds into the countdown of a rewarded advert.
void AdRewardedInProgress(GameScreen& screen) {
    PassTitle(screen);
    ASSERT_TRUE(AdManager::IsRewardedAdReady());
    AdManager::ShowRewardedAds({});
    screen.driver().StepSeconds(2);
    ASSERT_TRUE(screen.AdvertShown());
}

void Title(GameScreen& screen) {
    ASSERT_TRUE(screen.driver().RunUntil([&] { return screen.Ready("/CanvasStart/btnStartNew"); }));
    screen.driver().StepSeconds(1);
}

void FirstStartTitle(GameScreen& screen) { WaitForPopup(screen, GamePopupIds::popupLanguageChoose, "btnVietnamese"); }

struct ScreenCase {
    const char* name;  // of its picture
    void (*reach)(GameScreen&);
    std::string layer;               // what the screen puts over the scene beneath
    std::string panel;               // the part of the layer (a path below it) that hides the scene
    bool parchment;                  // whether that part is the light paper of a panel
    std::vector<std::string> drawn;  // parts of the layer that must draw: texts, icons, labels
    bool firstStart = false;         // no language chosen yet
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

const std::string DIALOG_LAYER = DIALOG;
const std::vector<std::string> QUESTION = {"txtCharacterName", "txtQuestion", "btnYes", "btnYes/txtYes", "btnNo/txtNo"};

const ScreenCase SCREENS[] = {
    {"title",
     Title,
     "/CanvasStart",
     "logo",
     false,
     {"logo", "txtSubtitle", "btnContinue/txtLabel", "btnStartNew/txtLabel", "btnBook/txtLabel"}},
    {"title_language_choice",
     FirstStartTitle,
     Popup(GamePopupIds::popupLanguageChoose),
     "panel",
     true,
     {"txtTitle", "btnVietnamese/imgFlag", "btnVietnamese/txtLabel", "btnEnglish/imgFlag", "btnEnglish/txtLabel"},
     true},
    {"throne_room_day", ThroneRoomByDay, DIALOG_LAYER, "", true, QUESTION},
    {"throne_room_switched_to_english", ThroneRoomSwitchedToEnglish, DIALOG_LAYER, "", true, QUESTION},
    {"throne_room_night",
     ThroneRoomAtNight,
     DIALOG_LAYER,
     "",
     true,
     {"txtCharacterName", "txtQuestion", "btnYes/txtYes"}},
    {"day_summary",
     DaySummary,
     Popup(GamePopupIds::popupDayFinish),
     "panel",
     true,
     {"txtTitle", "rowGold/txtName", "rowGold/txtGold", "rowPeople/txtPeople", "txtStatus", "btnClose/txtLabel"}},
    {"challenge_announcement",
     ChallengeAnnouncement,
     DIALOG_LAYER,
     "",
     true,
     {"txtCharacterName", "txtQuestion", "btnNext"}},
    {"challenge_status",
     ChallengeStatus,
     Popup(GamePopupIds::popupSpecialEventStatus),
     "panel",
     true,
     {"txtHeader", "txtEventTitle", "txtEventDescription", "imgRequireType", "txtNumberRequire", "txtDayLeft"}},
    {"challenge_result",
     ChallengeResult,
     Popup(GamePopupIds::popupSpecialEventResult),
     "panel",
     true,
     {"txtHeader", "txtEventTitle", "txtEventDescription", "imgRequireType", "txtNumberRequire", "btnClose/txtLabel"}},
    {"side_effect",
     SideEffect,
     Popup(GamePopupIds::popupSideEffect),
     "panel",
     true,
     {"txtMessage", "btnClose/txtLabel"}},
    {"game_over",
     GameOver,
     Popup(GamePopupIds::popupGameOver),
     "panel",
     true,
     {"txtGameOverTitle", "txtContent", "btnReplay/txtLabel"}},
    {"storyteller_page",
     StorytellerPage,
     Popup(GamePopupIds::popupSideEffect),
     "panel",
     true,
     {"txtMessage", "btnClose/txtLabel"}},
    {"speech_minigame",
     SpeechMiniGame,
     Popup(GamePopupIds::popupMiniGame),
     "imgFrame",
     false,
     {"txtTitle", "imgKing", "imgBubble", "btnTalk/txtLabel"}},
    {"shop", Shop, Popup(GamePopupIds::popupShop), "panel", true, {"txtTitle", "txtDiamond", "content/item1/txtName"}},
    {"settings",
     Settings,
     Popup(GamePopupIds::popupSetting),
     "panel",
     true,
     {"txtTitle", "txtMusic", "txtSound", "txtTextSpeed", "btnTextSpeed/txtValue", "txtReducedMotion",
      "btnReducedMotion/txtValue", "txtSignNotices", "btnSignNotices/txtValue", "txtLanguage", "btnLanguage/txtLabel",
      "btnExportSave/txtLabel", "btnImportSave/txtLabel"}},
    {"magnifier",
     Magnifier,
     Popup(GamePopupIds::popupKinhLup),
     "panel",
     true,
     {"txtTitle", "txtIfYes", "imgYes", "txtIfNo", "imgNo", "txtYesDan", "txtNoVang"}},
    {"settings_keyboard_focus",
     SettingsByKeys,
     Popup(GamePopupIds::popupSetting),
     "panel",
     true,
     {"btnTextSpeed/keyboardFocus", "btnTextSpeed/txtValue"}},
    {"watch_ads",
     WatchAds,
     Popup(GamePopupIds::popupWatchAds),
     "panel",
     true,
     {"txtHeader", "imgDemo", "txtReward", "btnWatch/txtLabel"}},
    {"ad_banner", AdBanner, "/AdManager/banner", "", false, {"txtAd/txtLabel", "txtText"}},
    {"ad_interstitial",
     AdInterstitial,
     "/AdManager/fullScreen",
     "card",
     false,
     {"card/imgArt", "card/txtText", "txtAd/txtLabel", "btnClose"}},
    {"ad_rewarded_in_progress",
     AdRewardedInProgress,
     "/AdManager/fullScreen",
     "card",
     false,
     {"card/txtText", "txtAd/txtLabel", "txtCountdown", "btnClose"}},
};

class EachScreen : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override { TextMeasurer::Install(std::make_unique<FontMeasurer>()); }
    void TearDown() override { TextMeasurer::Install(nullptr); }

    static std::unique_ptr<OffscreenTarget> Render() {
        auto target = std::make_unique<OffscreenTarget>(1080, 1920);
        EXPECT_TRUE(target->valid());
        target->Render(DrawList::Build());
        return target;
    }

    static int PixelsChanged(const OffscreenTarget& a, const OffscreenTarget& b, const SDL_Rect& r) {
        int changed = 0;
        for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, a.height()); ++y)
            for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, a.width()); ++x)
                if (Difference(a.PixelAt(x, y), b.PixelAt(x, y)) > 0.3f) ++changed;
        return changed;
    }

    // How many of the rect's pixels change when the object's own graphic is not drawn.
    static int DrawnPixels(GameObject& object, const OffscreenTarget& shown) {
        auto* graphic = object.GetComponent<Graphic>();
        if (!graphic) return 0;
        graphic->SetEnabled(false);
        const auto hidden = Render();
        graphic->SetEnabled(true);
        return PixelsChanged(shown, *hidden, RectOnTarget(shown, object));
    }
};

TEST_P(EachScreen, IsDrawnWithItsPanelTextsAndIcons) {
    const ScreenCase& c = GetParam();
    Random::Seed(42);
    GameScreen screen(GameScreen::Tables::Shipped);
    if (c.firstStart) Preferences::DeleteKey(Constants::PLAYER_PREF_LANGUAGE);
    LogCapture log;
    ASSERT_TRUE(screen.driver().LoadScene(0));  // the loading scene, which opens the game's
    ASSERT_TRUE(
        screen.driver().RunUntil([&] { return Gameplay::Instance && screen.driver().IsActive("/CanvasStart"); }));
    ASSERT_NO_FATAL_FAILURE(c.reach(screen));

    const auto shown = Render();
    if (const char* dir = std::getenv("VELLMORA_SCREENSHOT_DIR"))
        shown->SavePng(std::filesystem::path(dir) / (std::string(c.name) + ".png"));

    GameObject* layer = screen.driver().Find(c.layer);
    ASSERT_NE(layer, nullptr) << c.layer;
    ASSERT_TRUE(layer->activeInHierarchy()) << c.layer;
    GameObject* panel = c.panel.empty() ? layer : layer->Find(c.panel);
    ASSERT_NE(panel, nullptr) << c.panel;
    const SDL_Rect area = RectOnTarget(*shown, *panel);
    // The middle of the panel, clear of its rim and of rounded corners.
    const SDL_Rect middle{area.x + area.w / 5, area.y + area.h / 5, area.w * 3 / 5, area.h * 3 / 5};
    if (c.parchment) {
        EXPECT_GT(MeanBrightness(*shown, middle), 0.55f) << "the panel is light parchment";
    }

    for (const std::string& part : c.drawn) {
        GameObject* object = layer->Find(part);
        ASSERT_NE(object, nullptr) << part;
        EXPECT_TRUE(object->activeInHierarchy()) << part;
        EXPECT_GT(DrawnPixels(*object, *shown), 150) << part << " draws";
    }

    layer->SetActive(false);  // last: the scene beneath, for comparison
    const auto beneath = Render();
    EXPECT_GT(PixelsChanged(*shown, *beneath, middle), middle.w * middle.h / 2) << "the panel hides the scene";
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(GameScreens, EachScreen, ::testing::ValuesIn(SCREENS),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// The throne room's pet is a sprite of the world and the reward bar a piece of the interface:
// the pet stands in front of the bar, and the rest of the interface stays in front of the pet.
class PetRender : public EachScreen {};

TEST_F(PetRender, ThePetStandsInFrontOfTheRewardBar) {
    Random::Seed(42);
    GameScreen screen(GameScreen::Tables::Shipped);
    ASSERT_TRUE(screen.driver().LoadScene(0));
    ASSERT_TRUE(
        screen.driver().RunUntil([&] { return Gameplay::Instance && screen.driver().IsActive("/CanvasStart"); }));
    PassTitle(screen);
    screen.gameplay().CreatePet(Resources::LoadSprite("MeoCon"));
    screen.driver().Step();
    GameObject* pet = screen.driver().Find("/pet");
    ASSERT_TRUE(pet && pet->activeInHierarchy());
    const auto shown = Render();
    if (const char* dir = std::getenv("VELLMORA_SCREENSHOT_DIR"))
        shown->SavePng(std::filesystem::path(dir) / "pet.png");

    auto* renderer = pet->GetComponent<SpriteRenderer>();
    renderer->SetEnabled(false);
    const auto without = Render();
    renderer->SetEnabled(true);
    const SDL_Rect bar = RectOnTarget(*shown, *screen.driver().Find("/Canvas/rewardManager"));
    EXPECT_GT(PixelsChanged(*shown, *without, bar), bar.w * bar.h / 20) << "the pet covers part of the bar";
    const SDL_Rect name = RectOnTarget(*shown, *screen.driver().Find("/Canvas/dialogManager/txtCharacterName"));
    EXPECT_EQ(PixelsChanged(*shown, *without, name), 0) << "the dialog box stays in front of the pet";
}

}  // namespace

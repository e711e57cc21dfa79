#pragma once
// The real game scene, headless, with a player's hands: tap the title, wait for the question's
// answers and tap one, close popups by their own controls. It reads the shipped resources, or
// the shipped ones with the small tables of tests/fixtures/flow/text, in which the ordinary
// questions stand aside while a "Force..." event of the history is true, so that a test can
// call the question it needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/flow/Gameplay.h"
#include "common/game/GameTestWorld.h"
#include "engine/preferences/Preferences.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/FileUtilities.h"
#include "game/kingdom/GameSystem.h"
#include "game/scene/DialogManager.h"

class GameScreen {
public:
    enum class Tables { Shipped, Fixture };

    static constexpr const char* POPUPS = "/CanvasPopup/";
    static constexpr const char* DIALOG = "/Canvas/dialogManager/";
    // The close control of the advertising network's full-screen advert.
    static constexpr const char* ADVERT_CLOSE = "/AdManager/fullScreen/btnClose";

    // A language is stored, as after the player's first start.
    explicit GameScreen(Tables tables = Tables::Fixture) : world_(Resources(tables)) {
        engine::Preferences::SetString(Constants::PLAYER_PREF_LANGUAGE, Constants::DEFAULT_LANGUAGE);
    }

    engine::HeadlessDriver& driver() { return world_.driver(); }
    Gameplay& gameplay() { return *Gameplay::Instance; }
    KingdomStat& kingdom() { return *Gameplay::Instance->kingdomStat; }

    // The game scene with its title up.
    void Open() {
        ASSERT_TRUE(driver().LoadScene("Game"));
        driver().Step();
        ASSERT_TRUE(driver().IsActive("/CanvasStart"));
    }

    // The save file as the game has left it, and the game scene opened on such bytes in a fresh
    // engine, as after the app was closed and started again.
    static std::string StoredSave() { return ScratchFolder::Get(FileUtilities::SavePath()); }
    void Open(const std::string& save) {
        ScratchFolder::Put(FileUtilities::SavePath(), save);
        Open();
    }

    // Taps a title button and waits until the first question offers its answers.
    void PassTitle(const char* button = "btnContinue") {
        ASSERT_TRUE(driver().Click(std::string("/CanvasStart/") + button));
        ASSERT_TRUE(WaitForAnswers());
    }

    // The question is typed and its buttons answer (Next pressed between its sentences, a
    // reward offer declined, an advert closed once it lets itself be).
    bool WaitForAnswers(double timeout = 60) {
        return driver().RunUntil(
            [this] {
                if (Ready(ADVERT_CLOSE)) driver().Click(ADVERT_CLOSE);
                if (Ready(std::string(DIALOG) + "btnNext")) driver().Click(std::string(DIALOG) + "btnNext");
                if (Ready(std::string(POPUPS) + "popupWatchAds/btnClose"))
                    driver().Click(std::string(POPUPS) + "popupWatchAds/btnClose");
                return DialogManager::runAllTextDone && Ready(std::string(DIALOG) + "btnYes");
            },
            timeout);
    }

    void Answer(bool yes) { ASSERT_TRUE(driver().Click(std::string(DIALOG) + (yes ? "btnYes" : "btnNo"))); }

    // Answers the question on screen and waits for the next one's answers.
    void AnswerAndWait(bool yes) {
        Answer(yes);
        ASSERT_TRUE(WaitForAnswers());
    }

    bool PopupShown(const std::string& name) { return driver().IsActive(POPUPS + name); }

    bool WaitForPopup(const std::string& name, double timeout = 60) {
        return driver().RunUntil([&] { return Ready(POPUPS + name + "/btnClose"); }, timeout);
    }

    // Waits until the popup's close control can be tapped (nothing fading over it, an advert
    // in front closed first) and taps it.
    void Close(const std::string& name, double timeout = 60) {
        const std::string control = POPUPS + name + "/btnClose";
        ASSERT_TRUE(driver().RunUntil(
            [&] {
                if (Ready(ADVERT_CLOSE)) driver().Click(ADVERT_CLOSE);
                return Ready(control) && driver().Click(control);
            },
            timeout))
            << name;
    }

    // Waits until the full-screen advert's close control shows and taps it.
    void CloseAdvert(double timeout = 30) {
        ASSERT_TRUE(driver().RunUntil([&] { return Ready(ADVERT_CLOSE) && driver().Click(ADVERT_CLOSE); }, timeout));
    }
    bool AdvertShown() { return driver().IsActive("/AdManager/fullScreen"); }

    bool Ready(const std::string& path) {
        engine::GameObject* object = driver().Find(path);
        auto* button = object && object->activeInHierarchy() ? object->GetComponent<engine::Button>() : nullptr;
        return button && button->IsInteractable();
    }

    float DayLayerAlpha() { return gameplay().morningBackground->color.a; }

    // Makes the history call one of the fixture's events (or nothing, with "ForceNothing").
    void Force(const std::string& flag, bool on = true) { kingdom().happens->Set(flag, on); }

private:
    static std::filesystem::path Shipped() { return GameTestWorld::ShippedResources(); }

    // The shipped resources as they are, or with the fixture's tables in place of theirs (the
    // interface kit's language files stay the shipped ones).
    std::string Resources(Tables tables) {
        if (tables == Tables::Shipped) return Shipped().string();
        for (const auto& entry : std::filesystem::directory_iterator(Shipped()))
            if (entry.path().filename() != "text")
                std::filesystem::create_directory_symlink(entry.path(), resources_ / entry.path().filename().string());
        const std::filesystem::path text = resources_ / "text";
        std::filesystem::create_directory(text);
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(VELLMORA_FIXTURES_DIR) / "flow" / "text"))
            std::filesystem::create_symlink(entry.path(), text / entry.path().filename());
        for (const auto& entry : std::filesystem::directory_iterator(Shipped() / "text"))
            if (entry.path().extension() == ".xml")
                std::filesystem::create_symlink(entry.path(), text / entry.path().filename());
        return resources_.Path().string();
    }

    ScratchFolder resources_;  // first: the world reads it
    GameTestWorld world_;
};

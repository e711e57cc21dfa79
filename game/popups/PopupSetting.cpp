/*
 * Keeps the settings controls in step with the stored preferences and carries the save file in and
 * out. OnCustomStart finds the controls by child name, places the handles and binds the clicks;
 * each later click stores the new value first and then redraws from it. Opening the popup or
 * changing the language refreshes the flag and the comfort values. Export hands over the raw save
 * bytes, while import decodes them as a check before it overwrites the save and reloads the game.
 */
#include "game/popups/PopupSetting.h"

#include "engine/core/Log.h"
#include "engine/platform/FileExchange.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/foundation/ComfortSettings.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/FileUtilities.h"
#include "game/kingdom/save/SaveCodec.h"
#include "game/kingdom/GameSystem.h"
#include "game/kingdom/LocalizedFormat.h"
#include "game/popups/GamePopupIds.h"
#include "game/scene/AudioSystem.h"
#include "packages/mini-popup/UIManager.h"

ENGINE_REGISTER_COMPONENT(PopupSetting)

namespace {

// The scene an import restarts from.
constexpr int LOADING_SCENE_INDEX = 0;
// Far above any kingdom's save; a larger file is no save of ours.
constexpr std::size_t MAX_SAVE_BYTES = 64u << 20;

void Tell(std::string_view key) {
    Korvane::MiniPopup::UIManager::MessageBanner(EventManager::Tables().GetLocalizeText(key));
}

// A switch never stored counts as on, because the fallback is SETTING_ON; any stored value other
// than that is off.
bool IsOn(std::string_view key) {
    return engine::Preferences::GetInt(key, AudioSystem::SETTING_ON) == AudioSystem::SETTING_ON;
}

// Only x and y are used; the z of the place is dropped.
void Place(const engine::Ref<engine::RectTransform>& handle, engine::Vector3 place) {
    if (handle) handle->SetAnchoredPosition(place.xy());
}

// The switch's track: green when on, grey when off.
void PaintTrack(const engine::Ref<engine::Button>& button, bool on) {
    if (!button) return;
    if (auto* track = button->gameObject().GetComponent<engine::Image>())
        track->sprite = engine::Resources::LoadSprite(on ? "ui_switch_back" : "ui_switch_back_off");
}

// Flips a switch in the preferences, moves its handle to the new state's place, paints its
// track and lets the sound desk follow.
void Toggle(std::string_view key, const engine::Ref<engine::Button>& button,
            const engine::Ref<engine::RectTransform>& handle, engine::Vector3 onPlace, engine::Vector3 offPlace) {
    // Read before the preference is overwritten, since the handle and the track below are both
    // derived from the old state. A switch that was on is stored as 0, its handle goes to offPlace
    // and its track turns grey.
    const bool wasOn = IsOn(key);
    engine::Preferences::SetInt(key, wasOn ? 0 : AudioSystem::SETTING_ON);
    Place(handle, wasOn ? offPlace : onPlace);
    PaintTrack(button, !wasOn);
    // Told last, when the new preference is already stored.
    if (AudioSystem* audio = AudioSystem::Instance.get()) audio->UpdateSetting();
}

void Bind(const engine::Ref<engine::Button>& button, engine::Ref<PopupSetting> popup, void (PopupSetting::*click)()) {
    if (!button) return;
    // Cleared first, so binding a button again does not make one click run twice; two runs would
    // flip a switch and flip it straight back.
    button->onClick.RemoveAllListeners();
    // The listener holds a reference it tests at each click, so a click after the popup is gone
    // does nothing.
    button->onClick.AddListener([popup, click] {
        if (popup) (popup.get()->*click)();
    });
}

// The value is written into the button's child "txtValue"; a button without that child is left as
// it is.
void ShowValue(const engine::Ref<engine::Button>& button, std::string_view key, std::string_view fallback) {
    if (!button) return;
    if (auto* label = Utils::GetChildComponent<engine::RichText>(button->gameObject(), "txtValue"))
        label->text = LocalizedFormat::Text(key, fallback);
}

struct SpeedText {
    std::string_view key, fallback;
};
// Indexed by the numeric value of the text speed in ShowComfort, so the order must match that enum
// and a new speed needs its own entry here.
constexpr SpeedText SPEED_TEXTS[] = {
    {"UI_SpeedSlow", "Slow"}, {"UI_SpeedNormal", "Normal"}, {"UI_SpeedFast", "Fast"}, {"UI_SpeedInstant", "Instant"}};

void ShowSwitch(const engine::Ref<engine::Button>& button, bool on) {
    ShowValue(button, on ? "UI_On" : "UI_Off", on ? "On" : "Off");
}

}  // namespace

// The controls must be looked up before they are placed, painted or bound; one that is not found
// is skipped by the helpers. The button fields are not serialized, so they are filled here and not
// from the scene.
void PopupSetting::OnCustomStart() {
    engine::GameObject& popup = gameObject();
    btnMusic = Utils::GetChildComponent<engine::Button>(popup, "btnMusic");
    btnSound = Utils::GetChildComponent<engine::Button>(popup, "btnSound");
    handleMusic = Utils::GetChildComponent<engine::RectTransform>(popup, "groupMusic/handleMusic");
    handleSound = Utils::GetChildComponent<engine::RectTransform>(popup, "groupSound/handleSound");
    // The handles start where the stored switches are, so a switch left off in an earlier
    // session does not read "on".
    Place(handleMusic, IsOn(AudioSystem::PREF_MUSIC) ? musicPos1 : musicPos2);
    Place(handleSound, IsOn(AudioSystem::PREF_SOUND) ? soundPos1 : soundPos2);
    PaintTrack(btnMusic, IsOn(AudioSystem::PREF_MUSIC));
    PaintTrack(btnSound, IsOn(AudioSystem::PREF_SOUND));
    Bind(btnMusic, this, &PopupSetting::MusicButtonClick);
    Bind(btnSound, this, &PopupSetting::SoundButtonClick);
    btnTextSpeed = Utils::GetChildComponent<engine::Button>(popup, "btnTextSpeed");
    btnReducedMotion = Utils::GetChildComponent<engine::Button>(popup, "btnReducedMotion");
    btnSignNotices = Utils::GetChildComponent<engine::Button>(popup, "btnSignNotices");
    Bind(btnTextSpeed, this, &PopupSetting::TextSpeedButtonClick);
    Bind(btnReducedMotion, this, &PopupSetting::ReducedMotionButtonClick);
    Bind(btnSignNotices, this, &PopupSetting::SignNoticesButtonClick);
    ShowComfort();
}

void PopupSetting::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    // The flag is set again at every showing, from the stored language or "en" when none is
    // stored.
    ShowFlag(engine::Preferences::GetString(Constants::PLAYER_PREF_LANGUAGE, FLAG_LANGUAGE_WHEN_UNSET));
    ShowComfort();
    GameSystem::DoEffectAppear(gameObject(), 0.8f, 1);
}

void PopupSetting::HidePopup() { GameSystem::DoEffectDisappear(gameObject(), 1, 0.8f); }

void PopupSetting::MusicButtonClick() { Toggle(AudioSystem::PREF_MUSIC, btnMusic, handleMusic, musicPos1, musicPos2); }

void PopupSetting::SoundButtonClick() { Toggle(AudioSystem::PREF_SOUND, btnSound, handleSound, soundPos1, soundPos2); }

void PopupSetting::LanguageButtonClick() {
    Korvane::MiniPopup::UIManager::ShowPopup(GamePopupIds::popupLanguageChoose);
}

void PopupSetting::TextSpeedButtonClick() {
    // Stored first, because ShowComfort reads the setting back instead of being given it.
    ComfortSettings::SetTextSpeed(ComfortSettings::Next(ComfortSettings::textSpeed()));
    ShowComfort();
}

void PopupSetting::ReducedMotionButtonClick() {
    ComfortSettings::SetReducedMotion(!ComfortSettings::reducedMotion());
    ShowComfort();
}

void PopupSetting::SignNoticesButtonClick() {
    ComfortSettings::SetSignNotices(!ComfortSettings::signNotices());
    ShowComfort();
}

void PopupSetting::ShowComfort() {
    // Looked up anew at each call, so the same function serves a click, a showing and a language
    // change.
    const SpeedText& speed = SPEED_TEXTS[static_cast<int>(ComfortSettings::textSpeed())];
    ShowValue(btnTextSpeed, speed.key, speed.fallback);
    ShowSwitch(btnReducedMotion, ComfortSettings::reducedMotion());
    ShowSwitch(btnSignNotices, ComfortSettings::signNotices());
}

void PopupSetting::ExportButtonClick() {
    std::string whyNot;
    // Read with the same size limit as an import, so an exported file is never too large to be
    // taken back.
    const auto bytes = engine::ReadWholeFile(FileUtilities::SavePath(), MAX_SAVE_BYTES, &whyNot);
    if (!bytes) {
        engine::Log::Error("Cannot export the save " + FileUtilities::SavePath().string() + ": " + whyNot);
        return;
    }
    const auto where = engine::FileExchange::Current().Offer(FileUtilities::SAVE_FILE_NAME, *bytes);
    // No result means nothing was handed over, so no success is announced. An empty place still
    // counts as success; there is just no location to log.
    if (!where) return;
    if (!where->empty()) engine::Log::Info("Save exported to " + *where);
    Tell("UI_SaveExported");
}

void PopupSetting::ImportButtonClick() {
    // The bytes arrive through a callback. ImportSave is static and the callback captures nothing,
    // so it does not depend on this popup still existing.
    engine::FileExchange::Current().Ask(FileUtilities::SAVE_FILE_NAME, MAX_SAVE_BYTES,
                                        [](const std::string& bytes) { ImportSave(bytes); });
}

bool PopupSetting::ImportSave(std::string_view bytes) {
    // Decoded only to find out whether the bytes are a save; the decoded data itself is not used.
    // This comes before any write, so a wrong file leaves the present save untouched.
    const UserDataReadResult read = SaveCodec::Decode(bytes);
    if (!read.data) {
        engine::Log::Error("The file to import is not a save (" + read.error + "); the kingdom is kept");
        Tell("UI_NotASave");
        return false;
    }
    // The very bytes, so the save goes on exactly as exported; then the game starts over.
    if (!engine::DataFolder::Ensure() || !engine::WriteFileAtomic(FileUtilities::SavePath(), bytes)) return false;
    // Follows the write and precedes the scene change, so the restarted game does not go on with
    // the old kingdom in memory.
    GameSystem::LoadUserData();
    engine::SceneManager::LoadScene(LOADING_SCENE_INDEX);
    return true;
}

void PopupSetting::NotifyLanguageChange(const std::string& language) {
    // Uses the language passed in, without reading the preference again.
    ShowFlag(language);
    ShowComfort();
}

void PopupSetting::ShowFlag(std::string_view language) {
    // The sprite name is built from the language code: "en" loads "flag_en".
    if (auto* flag = Utils::GetChildComponent<engine::Image>(gameObject(), "imgLanguage"))
        flag->sprite = engine::Resources::LoadSprite("flag_" + std::string(language));
}

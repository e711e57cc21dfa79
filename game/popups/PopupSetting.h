#pragma once
// The settings popup: the music and sound switches, whose handles slide between an "on" and
// an "off" place, the comfort settings (text speed, reduced motion, signs on the stat notices:
// each button shows its value and steps to the next), the language button with the flag of the
// language in use, and the save carried between devices (exported as a file, imported from one).
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/ILanguageChangeListerner.h"
#include "packages/mini-popup/core/UIPopupBase.h"

class PopupSetting : public Korvane::MiniPopup::Core::UIPopupBase, public ILanguageChangeListerner {
public:
    // The language shown when none has been chosen yet.
    static constexpr std::string_view FLAG_LANGUAGE_WHEN_UNSET = "en";

    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::Button> btnSound;
    // x and y of the handles' places: 1 is "on", 2 is "off".
    engine::Vector3 musicPos1;
    engine::Vector3 musicPos2;
    engine::Vector3 soundPos1;
    engine::Vector3 soundPos2;
    engine::Ref<engine::RectTransform> handleMusic;
    engine::Ref<engine::RectTransform> handleSound;
    engine::Ref<engine::Button> btnTextSpeed;
    engine::Ref<engine::Button> btnReducedMotion;
    engine::Ref<engine::Button> btnSignNotices;
    ENGINE_DERIVED_FIELDS(PopupSetting, UIPopupBase, musicPos1, musicPos2, soundPos1, soundPos2)

    void OnCustomStart() override;
    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    void HidePopup();
    void MusicButtonClick();
    void SoundButtonClick();
    void LanguageButtonClick();
    void TextSpeedButtonClick();
    void ReducedMotionButtonClick();
    void SignNoticesButtonClick();
    // The save file as it stands, handed to the player (a download in the browser).
    void ExportButtonClick();
    // A save file from the player replaces the kingdom, and the game starts again from it.
    void ImportButtonClick();
    ENGINE_ACTIONS(PopupSetting, HidePopup, MusicButtonClick, SoundButtonClick, LanguageButtonClick,
                   TextSpeedButtonClick, ReducedMotionButtonClick, SignNoticesButtonClick, ExportButtonClick,
                   ImportButtonClick)

    // The import itself: false (the kingdom untouched, the player told) for bytes that are no
    // save.
    static bool ImportSave(std::string_view bytes);

    void NotifyLanguageChange(const std::string& language) override;

private:
    void ShowFlag(std::string_view language);
    // The comfort buttons' values, in the language in use.
    void ShowComfort();
};

#pragma once
// The game's popups by template name, as "Korvane UISettings" lists them. Each name is its own
// value. (The popup package has its own constants for the message boxes it opens itself.)
#include <string_view>

struct GamePopupIds {
    static constexpr std::string_view popupDayFinish = "popupDayFinish";
    static constexpr std::string_view popupGameOver = "popupGameOver";
    static constexpr std::string_view popupSideEffect = "popupSideEffect";
    static constexpr std::string_view popupSpecialEvent = "popupSpecialEvent";
    static constexpr std::string_view popupSpecialEventResult = "popupSpecialEventResult";
    static constexpr std::string_view popupSpecialEventStatus = "popupSpecialEventStatus";
    static constexpr std::string_view popupToldTheKing = "popupToldTheKing";
    static constexpr std::string_view popupMiniGame = "popupMiniGame";
    static constexpr std::string_view popupWatchAds = "popupWatchAds";
    static constexpr std::string_view popupSetting = "popupSetting";
    static constexpr std::string_view popupLanguageChoose = "popupLanguageChoose";
    static constexpr std::string_view popupStatus = "popupStatus";
    static constexpr std::string_view popupShop = "popupShop";
    static constexpr std::string_view popupKinhLup = "popupKinhLup";
    static constexpr std::string_view popupBook = "popupBook";
};

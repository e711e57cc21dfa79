/*
 * Holds no state: the members are compile-time values, so other code reads them without an
 * instance. The day steps count answers against the question limits, the end-of-day rules take
 * their loss ratio and collapse codes from here, and the event judges compare ids and character
 * codes with these strings. Those comparisons are exact, so a string changed here stops matching
 * data that still carries the old text.
 */
#pragma once
// Fixed numbers, ids, table names and colours of the kingdom's rules.
#include <array>
#include <string_view>

#include "engine/core/Color.h"
#include "game/foundation/Utils.h"

struct Constants {
    static constexpr int START_PEOPLE = 100;
    static constexpr int START_GOLD = 200;
    static constexpr int START_HAPPINESS = 100;
    // IsNight and CountAnswer both test against this number, so one change here moves nightfall in
    // both: with 3, the fourth answer is the first to raise nightCount.
    static constexpr int DAY_QUESTION_COUNT = 3;
    static constexpr int NIGHT_QUESTION_COUNT = 3;
    static constexpr int QUESTION_NUMBER_FOR_REWARD = 10;
    static constexpr int DAY_SHOW_ADS_CAPPING = 1;
    static constexpr int DAY_BETWEEN_SPECIAL_EVENTS = 2;
    static constexpr int DAY_BETWEEN_VISITS = 4;
    // Counted from one, while dayCount starts at 0: the unlock event falls due when dayCount is 3
    // - 1 = 2, before that day's first answer.
    static constexpr int DAY_UNLOCK_MINI_GAME = 3;
    static constexpr int MAX_GOLD = 5000;
    static constexpr float ADD_PEOPLE_RATIO = 1.0f;
    // Multiplies the happiness missing below 100: at 95 the shortfall is -5, -5 * 0.5 = -2.5, and
    // truncation leaves two people lost.
    static constexpr float SUBTRACT_PEOPLE_RATIO = 0.5f;
    static constexpr float START_GAME_FADE_TIME = 1.0f;
    static constexpr float BACKGROUND_FADE_TIME = 1.0f;
    static constexpr float TEXT_DAY_FADE_TIME = 2.0f;
    static constexpr float NPC_RIGHT_POSITION = 6.0f;
    static constexpr float NPC_LEFT_POSITION = 2.0f;
    static constexpr float NPC_WALK_TIME = 2.0f;
    static constexpr float SHAKING_ANIMATION_ANGLE = 10.0f;
    static constexpr int SHAKING_ANIMATION_TIMES = 2;
    static constexpr float SHAKING_ANIMATION_SPEED = 0.5f;
    static constexpr float CAPPING_INTERTISTIAL = 60.0f;
    static constexpr float CAPPING_REWARDED = 60.0f;
    static constexpr int DIAMOND_FOR_WATCH_ADS_INTERTISTIAL = 10;
    static constexpr int DEFAULT_DIALOG_SPEED = 3;
    static constexpr char DIALOG_SEPARATOR = '#';
    // Takes the marker from Utils instead of spelling it again, so there is one text to change.
    static constexpr std::string_view EMPTY_CELL = Utils::EMPTY_CELL;
    static constexpr float MINIGAME_SCORE_HAHA = 1.0f;
    static constexpr float MINIGAME_SCORE_HUHU = -1.0f;
    static constexpr float MINIGAME_SCORE_QUESTION = 0.0f;
    static constexpr int MINIGAME_TALK_COUNT = 5;
    static constexpr std::string_view DEFAULT_LANGUAGE = "vi";
    static constexpr std::string_view PLAYER_PREF_LANGUAGE = "language";
    static constexpr std::string_view GAME_OVER_CODE_NO_PEOPLE = "NoPeople";
    static constexpr std::string_view GAME_OVER_CODE_NO_GOLD = "NoGold";
    static constexpr std::string_view GAME_OVER_CODE_NO_HAPPY = "NoHappy";
    // Same text as EVENT_GAME_OVER_TANG_THUE further down; the two are separate literals, so
    // renaming one leaves the other behind.
    static constexpr std::string_view GAME_OVER_CODE_TANG_THUE = "GameOverTangThue";
    static constexpr std::string_view EVENT_START_GAME = "StartGame";
    static constexpr std::string_view EVENT_ANNOUNCE_MINI_GAME = "ThongBaoMiniGame";
    static constexpr std::string_view EVENT_UNLOCK_MINI_GAME = "UnlockMiniGame";
    static constexpr std::string_view EVENT_ANNOUNCE_SPECIAL_EVENT = "SpecialEvent";
    static constexpr std::string_view EVENT_GAME_OVER_TANG_THUE = "GameOverTangThue";
    static constexpr std::string_view EVENT_XEM_QUANG_CAO = "XemQuangCao_Vang";
    static constexpr std::string_view EVENT_NPC_NGUOI_KE_CHUYEN = "NguoiKeChuyen";
    static constexpr std::string_view EVENT_CUOI_TUAN_DI_CHOI = "CuoiTuanDiChoi";
    static constexpr std::string_view CHARACTER_THIEN_SU_ONG_NOI = "ThienSuOngNoi";
    static constexpr std::string_view CHARACTER_LAP_TRINH_VIEN = "LapTrinhVien";
    static constexpr std::string_view FILE_NAME_EVENT_DATA = "Vellmora - Event2";
    static constexpr std::string_view FILE_NAME_SPECIAL_EVENT_DATA = "Vellmora - EventSpecial";
    static constexpr std::string_view FILE_NAME_CHARACTER_DATA = "Vellmora - Character";
    static constexpr std::string_view FILE_NAME_LOCALIZE_DATA = "Vellmora - Localize Text";
    static constexpr std::string_view FILE_NAME_VISIT_PLACES_DATA = "Vellmora - Visit Places.tsv";
    static constexpr std::string_view FILE_NAME_MINI_GAME_PHAT_BIEU_DATA = "Vellmora - MiniGame.tsv";
    static constexpr std::string_view FILE_NAME_MINI_GAME_PHAT_BIEU_ALL_WORD = "Vellmora - MiniGameWord.tsv";
    // The size is written out: an eighth name would not compile until it is raised, and with fewer
    // than seven the remaining entries would be empty views.
    static constexpr std::array<std::string_view, 7> LIST_STORIES = {
        "LuChuot", "KhoBau", "NuHoangTuyet", "SieuTrom", "LoveStory", "ThanhGuomDietRong", "EmGaiElfMatTich"};
    static constexpr engine::Color COLOR_RED = engine::Color::FromBytes(182, 64, 60, 255);
    static constexpr engine::Color COLOR_GREEN = engine::Color::FromBytes(61, 127, 70, 255);
    static constexpr engine::Color COLOR_NIGHT = engine::Color::FromBytes(107, 177, 224, 255);
};

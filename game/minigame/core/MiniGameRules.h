#pragma once
// How the crowd judges a sentence and how a speech ends: the score of each reaction, the
// texts (by game-text key) the popup types, and the closing message.
#include <string>
#include <string_view>

#include "game/minigame/core/MiniGamePhatBieuData.h"

enum class MiniGameReaction { NoMatch, Sad, Applause, Puzzled };

struct MiniGameRules {
    // Reactions are compared exactly, case included; an unknown one puzzles the crowd.
    static MiniGameReaction Judge(const MiniGamePhatBieuData* match);
    static float ScoreStep(MiniGameReaction reaction);
    // "MiniGame6" (no match), "MiniGame7" (sad), "MiniGame8" (applause), "MiniGame9" (puzzled).
    static std::string_view ReactionTextKey(MiniGameReaction reaction);

    // "MiniGame1" below 0, "MiniGame2" from 0 to below 1, "MiniGame3" from 1.
    static std::string_view EndTextKey(float score);
    // The score truncated toward zero; a speech's score stays within plus or minus five.
    static int HappinessChange(float score);
    // The localized "MiniGame4" text followed by the signed change ("+5", "0", "-1").
    static std::string ResultMessage(std::string_view resultText, int happinessChange);
};

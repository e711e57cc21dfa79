/*
 * Carries a speech from a matched sentence to its closing line, without keeping any state. Judge
 * turns the match into a reaction, and the reaction selects both the score step and the text key.
 * The caller adds up the steps, and the total then selects the end text and the happiness change
 * shown in the result message.
 */
#include "game/minigame/core/MiniGameRules.h"

#include "game/kingdom/Constants.h"
#include "game/foundation/NumberText.h"

MiniGameReaction MiniGameRules::Judge(const MiniGamePhatBieuData* match) {
    if (match == nullptr) return MiniGameReaction::NoMatch;
    // An absent reaction equals neither word, so it ends as Puzzled.
    if (match->reaction == "sad") return MiniGameReaction::Sad;
    if (match->reaction == "applause") return MiniGameReaction::Applause;
    return MiniGameReaction::Puzzled;
}

float MiniGameRules::ScoreStep(MiniGameReaction reaction) {
    switch (reaction) {
        case MiniGameReaction::Sad: return Constants::MINIGAME_SCORE_HUHU;
        case MiniGameReaction::Applause: return Constants::MINIGAME_SCORE_HAHA;
        case MiniGameReaction::NoMatch:
        case MiniGameReaction::Puzzled: break;
    }
    return Constants::MINIGAME_SCORE_QUESTION;
}

std::string_view MiniGameRules::ReactionTextKey(MiniGameReaction reaction) {
    switch (reaction) {
        case MiniGameReaction::NoMatch: return "MiniGame6";
        case MiniGameReaction::Sad: return "MiniGame7";
        case MiniGameReaction::Applause: return "MiniGame8";
        case MiniGameReaction::Puzzled: break;
    }
    return "MiniGame9";
}

std::string_view MiniGameRules::EndTextKey(float score) {
    if (score < 0) return "MiniGame1";
    if (score < 1) return "MiniGame2";
    return "MiniGame3";
}

// A score of -0.5 gives 0 here, although EndTextKey already treats it as below zero.
int MiniGameRules::HappinessChange(float score) { return static_cast<int>(score); }

std::string MiniGameRules::ResultMessage(std::string_view resultText, int happinessChange) {
    return std::string(resultText) + NumberText::Signed(happinessChange);
}

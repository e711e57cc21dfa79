/*
 * Checks the rules that turn the crowd's reactions into the outcome of a speech, with no popup or
 * scene involved. A table entry, or null where none matched, is judged to be a reaction; each
 * reaction moves the score by one step; and the final score picks the end text, the happiness
 * change and its message.
 */
#include "game/minigame/core/MiniGameRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MiniGameRules, TheCrowdJudgesByTheExactReaction) {
    struct Case {
        std::optional<std::string> reaction;
        bool matched;
        MiniGameReaction judged;
        float step;
        const char* textKey;
    };
    // An entry whose reaction is not recognised is Puzzled, while no entry at all is NoMatch. Both
    // leave the score alone but show different texts.
    const Case cases[] = {
        {"applause", true, MiniGameReaction::Applause, 1.0f, "MiniGame8"},
        {"sad", true, MiniGameReaction::Sad, -1.0f, "MiniGame7"},
        {"Applause", true, MiniGameReaction::Puzzled, 0.0f, "MiniGame9"},
        {"sad ", true, MiniGameReaction::Puzzled, 0.0f, "MiniGame9"},
        {"confused", true, MiniGameReaction::Puzzled, 0.0f, "MiniGame9"},
        {std::nullopt, false, MiniGameReaction::NoMatch, 0.0f, "MiniGame6"},
    };
    for (const Case& c : cases) {
        MiniGamePhatBieuData data{"Ta giảm thuế", c.reaction};
        // A null pointer stands for a sentence without a match, which is also what the matcher
        // returns for one.
        MiniGameReaction judged = MiniGameRules::Judge(c.matched ? &data : nullptr);
        EXPECT_EQ(judged, c.judged) << c.textKey;
        EXPECT_EQ(MiniGameRules::ScoreStep(judged), c.step) << c.textKey;
        EXPECT_EQ(MiniGameRules::ReactionTextKey(judged), c.textKey);
    }
}

TEST(MiniGameRules, ASpeechEndsByItsScore) {
    using R = MiniGameReaction;
    struct Case {
        std::vector<R> speech;
        const char* endKey;
        int happiness;
        const char* message;
    };
    // The third speech adds up to -1 + 0 + 0 + 0 + 0 = -1, a negative end. In the message a gain
    // gets a plus sign and zero gets none.
    const Case cases[] = {
        {{R::Applause, R::Applause, R::Applause, R::Applause, R::Applause}, "MiniGame3", 5, "Dân chúng: +5"},
        {{R::Sad, R::Applause, R::NoMatch, R::Sad, R::Applause}, "MiniGame2", 0, "Dân chúng: 0"},
        {{R::Sad, R::Puzzled, R::Puzzled, R::NoMatch, R::Puzzled}, "MiniGame1", -1, "Dân chúng: -1"},
        {{R::Applause, R::Puzzled, R::Puzzled, R::Puzzled, R::Puzzled}, "MiniGame3", 1, "Dân chúng: +1"},
        {{R::Sad, R::Sad, R::Sad, R::Sad, R::Sad}, "MiniGame1", -5, "Dân chúng: -5"},
    };
    for (const Case& c : cases) {
        float score = 0;
        for (R reaction : c.speech) score += MiniGameRules::ScoreStep(reaction);
        EXPECT_EQ(MiniGameRules::EndTextKey(score), c.endKey) << c.message;
        int happiness = MiniGameRules::HappinessChange(score);
        EXPECT_EQ(happiness, c.happiness) << c.message;
        EXPECT_EQ(MiniGameRules::ResultMessage("Dân chúng: ", happiness), c.message);
    }
    // The bounds between the three ends, and truncation toward zero.
    EXPECT_EQ(MiniGameRules::EndTextKey(-0.01f), "MiniGame1");
    // The middle end takes scores from 0 up to, but not including, 1. Steps are whole numbers, so
    // a played speech never lands between the bounds.
    EXPECT_EQ(MiniGameRules::EndTextKey(0.0f), "MiniGame2");
    EXPECT_EQ(MiniGameRules::EndTextKey(0.99f), "MiniGame2");
    EXPECT_EQ(MiniGameRules::EndTextKey(1.0f), "MiniGame3");
    // Rounding down would give -2 here, and rounding to the nearest would give 1 for the 0.99
    // below.
    EXPECT_EQ(MiniGameRules::HappinessChange(-1.5f), -1);
    EXPECT_EQ(MiniGameRules::HappinessChange(0.99f), 0);
}

}  // namespace

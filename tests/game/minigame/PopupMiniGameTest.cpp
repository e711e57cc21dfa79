/*
 * Plays speeches through the popup: words are caught from the moving band with the Talk button,
 * three of them make a sentence, the crowd judges it, and Next leads to another sentence or, after
 * the fifth, to the end of the speech. The Speech helper owns the scene and offers these steps,
 * which the tests mix with direct looks at the popup's fields. Most sentences are picked from the
 * tables the popup has loaded, so few tests depend on a fixed wording.
 */
#include "game/minigame/PopupMiniGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "common/game/PopupScene.h"
#include "game/foundation/Utils.h"
#include "game/minigame/core/MiniGameMatcher.h"
#include "game/popups/PopupLanguageChoose.h"

namespace {

const std::string POPUP = "popupMiniGame";

// Splits at runs of white space, so double or trailing spaces give no empty words that Catch would
// wait for in vain.
std::vector<std::string> Words(const std::string& sentence) {
    std::istringstream in(sentence);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Plays the speech through the popup's own controls, as a player would.
class Speech {
public:
    Speech() { Open(); }

    // Also serves to open the popup a second time within one test; the step lets the scene run
    // once before anything is read or clicked.
    void Open() {
        popup = &scene.Show<PopupMiniGame>(POPUP);
        scene.driver().Step();
    }

    // The band's word nearest to the Talk button, and how far it is across.
    std::pair<std::string, float> Nearest() const {
        // With an empty band this starting value is returned as it is: no word, and a distance too
        // large for Catch to accept.
        std::pair<std::string, float> best{"", 1e9f};
        float nearest = 1e9f;
        const engine::Transform& talk = popup->btnTalk->transform();
        for (const engine::GameObject* word : popup->groupFlyingText->gameObject().children()) {
            const float d = Utils::DistanceTo(word->transform(), talk);
            // Strictly less, so of two words equally near the earlier child stays, which is the
            // popup's own rule for a tie.
            if (d < nearest) {
                nearest = d;
                // The word is chosen by its full distance, but the caller gets the sideways part
                // alone, since that is what changes as the word scrolls past.
                best = {GroupFlyingText::WordOf(*word), std::abs(word->transform().position().x - talk.position().x)};
            }
        }
        return best;
    }

    // Waits until the wanted word is the nearest and almost in line with the button, then clicks.
    // Words are 2 units apart, so a neighbour takes over at 1 unit; pressing within 0.5 keeps
    // clear of that point. The word must be among the current choices, or the wait runs out. A
    // failed ASSERT leaves only this helper, and the calling test goes on with the failure
    // recorded.
    void Catch(const std::string& word) {
        ASSERT_TRUE(scene.driver().RunUntil(
            [&] {
                auto [w, dx] = Nearest();
                return w == word && dx < 0.5f;
            },
            15))
            << word;
        ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, "btnTalk")));
    }

    void Build(const std::string& sentence) {
        for (const std::string& word : Words(sentence)) Catch(word);
    }
    // Waits for the crowd's verdict and the Next button.
    void Verdict() {
        ASSERT_TRUE(scene.driver().RunUntil([&] { return popup->btnNext->gameObject().activeSelf(); }, 20));
    }
    void Say(const std::string& sentence) {
        Build(sentence);
        Verdict();
    }

    bool Next() { return scene.driver().Click(PopupScene::PathIn(POPUP, "resultGroup/btnNext")); }

    // A sentence of the table with that reaction, and one the table does not know.
    std::string With(const std::string& reaction) const {
        // An entry without a reaction never equals a string, so lines too short to be a sentence
        // are passed over before their missing text could be read.
        for (const auto& data : popup->datas)
            if (data.reaction == reaction) return *data.fullSentense;
        return "";
    }
    // Tries the first, second and third words in every combination and returns the first one
    // without a match. If the table knew them all, the result would be empty, as it is from With
    // for a reaction that does not occur.
    std::string Unknown() const {
        for (const auto& a : popup->allWords[0])
            for (const auto& b : popup->allWords[1])
                for (const auto& c : popup->allWords[2])
                    if (!MiniGameMatcher::FindMatch(popup->datas, a + " " + b + " " + c)) return a + " " + b + " " + c;
        return "";
    }

    int Happiness() const { return scene.Happiness(); }
    std::string Text(const char* key) const { return scene.events->GetLocalizeText(key); }

    PopupScene scene;
    // Belongs to the scene. Closing the popup only deactivates it, so the tests can still read its
    // fields after the speech has ended.
    PopupMiniGame* popup = nullptr;
};

struct SpeechCase {
    const char* name;
    std::vector<const char*> reactions;  // "" for a sentence the table does not know
    const char* endKey;
    // The change expected from this speech, added to the happiness measured before it.
    int happiness;
    const char* change;
};

class WholeSpeech : public ::testing::TestWithParam<SpeechCase> {};

TEST_P(WholeSpeech, TheCrowdsVerdictsAddUpToTheHappinessChangeAndItsMessage) {
    const SpeechCase& c = GetParam();
    Speech speech;
    const int before = speech.Happiness();
    for (std::size_t i = 0; i < c.reactions.size(); ++i) {
        const std::string reaction = c.reactions[i];
        const std::string sentence = reaction.empty() ? speech.Unknown() : speech.With(reaction);
        ASSERT_FALSE(sentence.empty());
        speech.Say(sentence);
        // The count has already gone up when the verdict is in: after the first sentence, where i
        // is 0, it is 1.
        EXPECT_EQ(speech.popup->talkCount, static_cast<int>(i) + 1);
        ASSERT_TRUE(speech.Next());
    }
    // After the last Next the popup shows the end text and closes by itself. The text stays in the
    // hidden popup, so it can be compared afterwards.
    ASSERT_TRUE(speech.scene.driver().RunUntil([&] { return !speech.popup->gameObject().activeSelf(); }, 10));
    EXPECT_EQ(speech.popup->txtContent->text, speech.Text(c.endKey));
    EXPECT_EQ(speech.Happiness(), before + c.happiness);
    EXPECT_EQ(speech.scene.Messages(), std::vector<std::string>{speech.Text("MiniGame4") + c.change});
}

// Applause adds 1, sad takes 1 away, and anything else adds nothing. The second speech therefore
// runs -1, 0, 0, -1, 0 and ends without a change, which the message writes as a plain 0.
INSTANTIATE_TEST_SUITE_P(
    Speeches, WholeSpeech,
    ::testing::Values(
        SpeechCase{"FiveApplauded", {"applause", "applause", "applause", "applause", "applause"}, "MiniGame3", 5, "+5"},
        SpeechCase{"TwoSadTwoApplaudedOneUnknown", {"sad", "applause", "", "sad", "applause"}, "MiniGame2", 0, "0"},
        SpeechCase{
            "OneSadFourPuzzled", {"confused", "sad", "confused", "confused", "confused"}, "MiniGame1", -1, "-1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PopupMiniGame, TheCaughtWordIsTheOneNearestTheTalkButtonAndTheEarlierOneOnATie) {
    Speech speech;
    auto words = speech.popup->groupFlyingText->gameObject().children();
    ASSERT_GE(words.size(), 3u);
    const engine::Vector3 talk = speech.popup->btnTalk->transform().position();
    auto place = [&](engine::GameObject* word, float dx) {
        word->transform().SetPosition({talk.x + dx, word->transform().position().y, 0});
    };
    // Moves every word well out of the way, so that only the two placed next compete for the
    // button.
    for (engine::GameObject* word : words) place(word, 5);
    place(words[2], -0.5f);  // as near as the next one, but later in the band
    place(words[1], 0.5f);
    const std::string first = GroupFlyingText::WordOf(*words[1]);
    // Called directly, with no driver step since the words were placed; a step would scroll the
    // band and break the tie.
    speech.popup->Talk();
    // Each caught word is followed by a space, so a complete sentence ends in one as well. The
    // matcher ignores it.
    EXPECT_EQ(speech.popup->txtThinking->text, first + " ");
    EXPECT_EQ(speech.popup->currentWordId, 1);
    EXPECT_EQ(speech.popup->groupFlyingText->datas, speech.popup->allWords[1]);  // the second word's choices

    const std::string wanted = speech.popup->allWords[1].back();
    speech.Catch(wanted);
    EXPECT_EQ(speech.popup->txtThinking->text, first + " " + wanted + " ");
    EXPECT_TRUE(speech.scene.log.Has("This is talk"));
    EXPECT_TRUE(speech.scene.log.Has(wanted));
}

TEST(PopupMiniGame, ASentenceIsTypedThenJudgedWithTheCrowdsPictureAndItsLines) {
    Speech speech;
    const std::string sentence = speech.With("sad");
    // Build stops at the third word without waiting for the verdict, so the checks that follow see
    // the popup while the king is still speaking.
    speech.Build(sentence);
    EXPECT_FALSE(speech.popup->btnTalk->gameObject().activeSelf());
    EXPECT_FALSE(speech.popup->groupFlyingText->gameObject().activeSelf());
    EXPECT_TRUE(speech.popup->resultGroup->activeSelf());
    EXPECT_EQ(speech.popup->imgKing->sprite, speech.popup->sprTalking);
    EXPECT_TRUE(speech.scene.log.Has("Full sentense: " + sentence + " "));
    speech.scene.driver().Step();
    // One step is too short for the whole line, so only its start is compared; substr counts bytes
    // here, not letters. The sentence itself is typed after this introduction.
    EXPECT_EQ(speech.popup->txtContent->text.substr(0, 3), speech.Text("MiniGame5").substr(0, 3));  // typing
    ASSERT_TRUE(speech.scene.driver().RunUntil([&] { return speech.popup->txtContent->text == sentence + " "; }, 5));
    speech.Verdict();
    EXPECT_EQ(speech.popup->txtContent->text, speech.Text("MiniGame7"));
    EXPECT_EQ(speech.popup->imgBackground->sprite, speech.popup->sprCrowdSad);
    EXPECT_TRUE(speech.scene.log.Has("Reaction: sad"));
    EXPECT_FLOAT_EQ(speech.popup->score, -1);

    ASSERT_TRUE(speech.Next());  // the next sentence starts from the first word again
    EXPECT_FALSE(speech.popup->resultGroup->activeSelf());
    EXPECT_EQ(speech.popup->txtThinking->text, "...");
    EXPECT_EQ(speech.popup->imgKing->sprite, speech.popup->sprThinking);
    EXPECT_EQ(speech.popup->groupFlyingText->datas, speech.popup->allWords[0]);

    // A sentence missing from the table has its own text, MiniGame6, unlike one that is listed
    // with a reaction the crowd finds puzzling.
    speech.Say(speech.Unknown());
    EXPECT_TRUE(speech.scene.log.Has("Reaction: Null reaction"));
    EXPECT_EQ(speech.popup->imgBackground->sprite, speech.popup->sprCrowdQuestion);
    EXPECT_EQ(speech.popup->txtContent->text, speech.Text("MiniGame6"));
}

TEST(PopupMiniGame, NextTheMomentItAppearsAfterTheFifthSentenceEndsTheSpeech) {
    Speech speech;
    for (int i = 0; i < 5; ++i) {
        speech.Say(speech.With("applause"));
        ASSERT_TRUE(speech.Next());  // the very frame the button has popped in
    }
    // The Talk button staying hidden shows that no sixth sentence has begun.
    EXPECT_FALSE(speech.popup->btnTalk->gameObject().activeSelf());
    ASSERT_TRUE(speech.scene.driver().RunUntil([&] { return !speech.popup->gameObject().activeSelf(); }, 10));
    EXPECT_EQ(speech.popup->talkCount, 5);
    // Exactly one message, so the end of the speech was carried out once.
    EXPECT_EQ(speech.scene.Messages().size(), 1u);
}

TEST(PopupMiniGame, ASpeechClosedEarlyChangesNothingStopsTheTypingAndTheNextOpeningStartsAfresh) {
    Speech speech;
    engine::AudioSource* typing = speech.scene.audio->audioSourceTyping.get();
    ASSERT_NE(typing, nullptr);
    const int before = speech.Happiness();
    // One sentence is judged first, so there is a score that closing has to discard.
    speech.Say(speech.With("applause"));
    ASSERT_TRUE(speech.Next());
    // The second sentence is built but not waited for, which leaves the typing in progress when
    // the popup is closed.
    speech.Build(speech.With("applause"));
    speech.scene.driver().Step();
    ASSERT_EQ(typing->volume(), 1);  // the king is speaking

    ASSERT_TRUE(speech.scene.driver().Click(PopupScene::PathIn(POPUP, "btnClose")));
    // Long enough for any typing, verdict or ending still pending to show itself.
    speech.scene.driver().StepSeconds(30);
    EXPECT_FALSE(speech.popup->gameObject().activeSelf());
    EXPECT_EQ(typing->volume(), 0);
    EXPECT_EQ(speech.Happiness(), before);
    EXPECT_TRUE(speech.scene.Messages().empty());

    speech.Open();
    EXPECT_EQ(speech.popup->talkCount, 0);
    EXPECT_FLOAT_EQ(speech.popup->score, 0);
    EXPECT_FALSE(speech.popup->resultGroup->activeSelf());
    // Leaves only the lines of the single click below, so a handler bound again on reopening would
    // show up as a count of 2.
    speech.scene.log.Clear();
    ASSERT_TRUE(speech.scene.driver().Click(PopupScene::PathIn(POPUP, "btnTalk")));
    EXPECT_EQ(speech.scene.log.Count("This is talk"), 1);  // bound once, however often it opened
}

}  // namespace

namespace {

TEST(PopupMiniGame, ASwitchToEnglishRestartsTheSentenceWithTheEnglishWordsAndTheCrowdJudgesEnglish) {
    Speech speech;
    // One word has to be caught already, so that the switch has an unfinished sentence to throw
    // away.
    speech.Catch("Trẫm");
    ASSERT_EQ(speech.popup->currentWordId, 1);

    speech.scene.Show<PopupLanguageChoose>("popupLanguageChoose").ChooseLanguage("en");
    EXPECT_EQ(speech.popup->currentWordId, 0);
    EXPECT_EQ(speech.popup->txtThinking->text, "...");
    EXPECT_EQ(speech.popup->groupFlyingText->datas, (MiniGameWordList{"I", "Kings", "People", "Officials", "Soldiers",
                                                                      "Dragons", "Rats", "Cats", "Jesters"}));

    // Judged by the English table, this sentence earns applause and brings the score from 0 to 1.
    speech.Build("I lower taxes");
    speech.Verdict();
    EXPECT_EQ(speech.popup->imgBackground->sprite, speech.popup->sprCrowdHappy);
    EXPECT_FLOAT_EQ(speech.popup->score, 1);
}

}  // namespace

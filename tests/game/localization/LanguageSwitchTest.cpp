// A language switch while a screen is open re-labels everything on it at once. Each case opens a
// screen of the real game, switches through the language popup as a player does, lets a frame
// pass and reads every visible label: none may still hold a text (or a key) of the tables of the
// language left, unless the new language has the same text.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "common/game/GameScreen.h"
#include "game/ads/RewardManager.h"
#include "game/kingdom/AnswerEffects.h"
#include "game/kingdom/DayEndRules.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/KingdomInPlay.h"
#include "game/kingdom/KingdomTables.h"
#include "game/localization/LocalizedText.h"
#include "game/minigame/core/MiniGameLoader.h"
#include "game/scene/DialogManager.h"
#include "packages/mini-localization/core/LanguageFile.h"
#include "packages/mini-popup/UIManager.h"

namespace {

using Korvane::MiniPopup::UIManager;

std::string Shipped(const std::string& file) {
    // Opened in binary so the bytes arrive unchanged, carriage returns included. A file that
    // cannot be opened gives an empty string, which the loader in LanguageTexts turns into
    // nullopt.
    std::ifstream in(GameTestWorld::ShippedResources() + "/text/" + file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Everything a player can read in one language: the tables' texts (sentences of a question or
// a reply one by one, as the speech box shows them), the speech's words and sentences, the
// interface kit's texts, and the keys, which must never show.
class LanguageTexts {
public:
    explicit LanguageTexts(const std::string& code) {
        KingdomTables tables;
        tables.Load(code, [](std::string_view name) -> std::optional<std::string> {
            // The tables ask for some files with the ending and for others without, so it is added
            // just where it is lacking.
            const std::string bytes = Shipped(std::string(name) + (name.ends_with(".tsv") ? "" : ".tsv"));
            return bytes.empty() ? std::nullopt : std::optional<std::string>(bytes);
        });
        // These entries feed both sets: the key goes to keys_ as it is, the text through Add,
        // which trims it and sorts out texts with places for numbers.
        for (const auto& [key, text] : tables.LocalizeTexts()) {
            keys_.insert(std::string(key));
            Add(text);
        }
        for (const KingdomEvent& e : tables.AllEvents()) {
            if (e.displayName) Add(*e.displayName);
            Sentences(e.question);
            for (const Selection* s : {&e.selectionYes, &e.selectionNo})
                if (s->answer) Sentences(*s->answer);
        }
        for (const auto& challenge : tables.AllSpecialEvents())
            for (const auto* text : {&challenge->eventName, &challenge->description, &challenge->happenMessage})
                if (*text) Sentences(**text);
        // One table for every language: its names read the same in both.
        for (const VisitPlaceData& place : tables.VisitPlaceDatas()) Add(place.name.value_or(""));
        for (const CharacterData& c : tables.AllCharacterDatas()) {
            Add(c.titleName);
            Add(c.characterRealName);
        }
        // Vietnamese speech files carry no suffix, while another language adds its code, so "en"
        // reads "Vellmora - MiniGameWord_en.tsv".
        const std::string speech = code == "vi" ? "" : "_" + code;
        for (const auto& list : MiniGameLoader::LoadAllWords(Shipped("Vellmora - MiniGameWord" + speech + ".tsv")))
            for (const std::string& word : list) Add(word);
        for (const auto& line : MiniGameLoader::LoadPhatBieuData(Shipped("Vellmora - MiniGame" + speech + ".tsv")))
            if (line.fullSentense) Add(*line.fullSentense);
        auto kit = Korvane::MiniLocalization::LanguageFile::Parse(
            Shipped(code == "vi" ? "Localization_Vietnamese.xml" : "Localization_English.xml"), "kit");
        if (kit)
            kit->ForEachEntry([this](const std::string& key, std::string text) {
                keys_.insert(key);
                Add(text);
            });
    }

    bool Has(const std::string& text) const { return texts_.count(text) > 0; }

    // Why `shown` reads as this language and not as `other`, or nothing.
    std::string Trace(const std::string& shown, const LanguageTexts& other) const {
        if (keys_.count(shown) && !other.keys_.count(shown)) return "a key";
        // One byte, such as a lone digit, says nothing about a language. Sizes in this method are
        // bytes, so a single accented letter can already count as two or more.
        if (shown.size() < 2) return "";
        for (const std::string& text : texts_) {
            // A text both languages share cannot tell them apart, and a label that is a whole text
            // of the other language is correct however it resembles this one.
            if (other.Has(text) || other.Has(shown)) continue;
            if (shown == text) return "\"" + text + "\"";
            // Partly typed, or a word run into a number ("Dân 138 / 200").
            if (shown.size() >= 6 && text.compare(0, shown.size(), shown) == 0 && !other.StartsOne(shown))
                return "typing \"" + text + "\"";
            // Looks for a table text inside a longer label. The six byte minimum keeps short words
            // from matching by chance in the middle of others.
            if (text.size() >= 6 && shown.find(text) != std::string::npos) return "holds \"" + text + "\"";
            // Covers words too short for the check before it. "Dân" is four bytes long, yet "Dân
            // 138 / 200" is caught because the label starts with it and a space follows. Requiring
            // a space or digit there keeps a short word from matching the start of a longer one.
            if (shown.size() > text.size() && shown.compare(0, text.size(), text) == 0 &&
                std::string(" 0123456789").find(shown[text.size()]) != std::string::npos && !other.Has(text))
                return "starts with \"" + text + "\"";
        }
        // Tried last, since a text with places for numbers never equals its label: with "{0} vàng"
        // stored as the pieces "" and " vàng", the label "50 vàng" matches with 50 in the place.
        for (const auto& [pieces, format] : formats_)
            if (MadeFrom(pieces, shown)) return "a text made from \"" + format + "\"";
        return "";
    }

private:
    void Add(std::string text) {
        while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) text.pop_back();
        if (text.empty()) return;
        // Texts with places go to formats_ and not to texts_, because a label shows a number where
        // the table has the braces.
        if (text.find('{') != std::string::npos) {
            // "{0} vàng": the words around each place, any number in the place
            std::vector<std::string> pieces(1);
            for (std::size_t i = 0; i < text.size(); ++i) {
                // Starts a new piece at a closed place and jumps to its brace, so what stands
                // inside is dropped. For "{0} vàng" the first step opens the second piece and
                // moves i to 2, and " vàng" follows. An opening brace that is never closed is kept
                // as an ordinary character.
                if (text[i] == '{' && text.find('}', i) != std::string::npos) {
                    pieces.emplace_back();
                    i = text.find('}', i);
                } else {
                    pieces.back() += text[i];
                }
            }
            // The original text is kept beside its pieces so a failure can name it as it stands in
            // the table.
            formats_.emplace_back(std::move(pieces), text);
            return;
        }
        texts_.insert(text);
    }

    void Sentences(const std::string& text) {
        // Both the whole and its sentences are kept, since one label may show the full text while
        // the speech box shows a sentence at a time. A text of one sentence is stored once,
        // because texts_ is a set.
        Add(text);
        for (const std::string& sentence : DialogManager::SplitSentences(text)) Add(sentence);
    }

    // `shown` is the pieces from `piece` on with a number ([-0-9.,]+) between each two.
    static bool MadeFrom(const std::vector<std::string>& pieces, std::string_view shown, std::size_t piece = 0) {
        const std::string& words = pieces[piece];
        // substr shortens itself when the label has fewer bytes left than the piece, so a label
        // that ends too early simply compares unequal.
        if (shown.substr(0, words.size()) != words) return false;
        shown.remove_prefix(words.size());
        // After the last piece nothing may be left over; otherwise a label that merely begins like
        // the text would count as made from it.
        if (piece + 1 == pieces.size()) return shown.empty();
        // Tries numbers of one character, then two and so on, until the rest fits. With the pieces
        // "", " / " and "" and the label "13 / 20", taking "1" fails as "3" follows, and taking
        // "13" lets " / " match; then "2" leaves "0" over and "20" succeeds. Taking the longest
        // run at once would swallow a full stop or comma that belongs to the next piece.
        for (std::size_t end = 0;
             end < shown.size() && std::string_view("-0123456789.,").find(shown[end]) != std::string_view::npos;)
            if (MadeFrom(pieces, shown.substr(++end), piece + 1)) return true;
        return false;
    }

    bool StartsOne(const std::string& prefix) const {
        // Lets Trace excuse a partly typed label whose beginning fits a text of the other language
        // as well, for then it proves neither.
        for (const std::string& text : texts_)
            if (text.compare(0, prefix.size(), prefix) == 0) return true;
        return false;
    }

    // Trimmed texts without places, shared by the exact, partial and containing checks. The set is
    // ordered, so a label that matches several of them is reported with the first in byte order.
    std::set<std::string> texts_;
    std::set<std::string> keys_;
    std::vector<std::pair<std::vector<std::string>, std::string>> formats_;
};

const LanguageTexts& Texts(const std::string& code) {
    // Both languages are loaded on the first call and kept for the whole run, because each check
    // compares one with the other. A code other than "vi" gives the English set.
    static const LanguageTexts vi("vi"), en("en");
    return code == "vi" ? vi : en;
}

bool Visible(const engine::TextLabel& label) {
    // A label faded out fully may keep its old text without a player seeing it.
    if (label.color.a <= 0) return false;
    // Starts at the label's own object and climbs to the root, since a CanvasGroup with alpha 0
    // hides everything beneath it, however far down the label sits.
    for (const engine::GameObject* o = &label.gameObject(); o; o = o->parent())
        if (const auto* group = o->GetComponent<engine::CanvasGroup>(); group && group->alpha <= 0) return false;
    return true;
}

// Every visible label reading as `left` rather than `now`, with its path.
std::vector<std::string> LeftOver(const std::string& left, const std::string& now) {
    std::vector<std::string> found;
    engine::VisitActiveComponents([&](engine::Component& c) {
        const auto* label = dynamic_cast<const engine::TextLabel*>(&c);
        if (!label || !Visible(*label)) return true;
        const std::string shown = label->visibleText();
        // The language left behind does the tracing and the new one serves as the excuse; swapping
        // the two would report the labels that are right.
        if (const std::string why = Texts(left).Trace(shown, Texts(now)); !why.empty())
            found.push_back(label->gameObject().Path() + " reads " + why);
        return true;
    });
    // Callers compare this list with an empty one instead of testing a bool, so a failure prints
    // each label's path and the reason.
    return found;
}

class LanguageSwitch : public ::testing::Test {
protected:
    // Chooses `code` on the language popup, as from the settings, and lets a frame pass.
    void Switch(const std::string& code) {
        const std::string popup = std::string(GameScreen::POPUPS) + "popupLanguageChoose/";
        // A fatal assertion leaves this method only, not the test that called it, which is why
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(UIManager::ShowPopup("popupLanguageChoose"), nullptr);
        const std::string button = popup + (code == "vi" ? "btnVietnamese" : "btnEnglish");
        // The button is not clickable as soon as the popup exists, so the click waits until it is
        // ready.
        ASSERT_TRUE(screen.driver().RunUntil([&] { return screen.Ready(button); }, 5));
        ASSERT_TRUE(screen.driver().Click(button));
        screen.driver().Step();
    }

    // Both ways from the screen as it stands: to English, then back to Vietnamese.
    void ExpectEveryLabelFollows() {
        // Expects the screen to be in Vietnamese and leaves it so, which lets a test call this
        // again after moving to another state. The label checks are not fatal, so the way back is
        // tested even when the first direction found something.
        ASSERT_NO_FATAL_FAILURE(Switch("en"));
        EXPECT_EQ(LeftOver("vi", "en"), std::vector<std::string>{}) << "after vi -> en";
        ASSERT_NO_FATAL_FAILURE(Switch("vi"));
        EXPECT_EQ(LeftOver("en", "vi"), std::vector<std::string>{}) << "after en -> vi";
    }

    void PassTitle() { ASSERT_NO_FATAL_FAILURE(screen.PassTitle("btnStartNew")); }

    void OpenPopup(std::string_view name, Korvane::MiniPopup::Core::InstantiateData data = {}) {
        ASSERT_NE(UIManager::ShowPopup(name, data), nullptr) << name;
        // Gives the popup time to open before its labels are read or a second popup is put on top
        // of it.
        screen.driver().StepSeconds(1.5);
    }

    // Plays on, Yes to every question and every popup closed, until `reached` holds.
    bool PlayUntil(const std::function<bool()>& reached) {
        return screen.driver().RunUntil(
            [&] {
                // Asked before anything is clicked. When a test waits for a popup's own btnClose,
                // the loop would otherwise close that very popup and play past it.
                if (reached()) return true;
                // The layer is looked up anew on each round and may not be there, in which case
                // the round goes on to the dialog.
                if (engine::GameObject* layer = screen.driver().Find("/CanvasPopup"))
                    for (engine::GameObject* popup : layer->children())
                        if (const std::string close = popup->Path() + "/btnClose"; screen.Ready(close)) {
                            // Leaves right after the click, because closing a popup can change the
                            // list of children being walked. The remaining popups wait for later
                            // rounds.
                            screen.driver().Click(close);
                            return false;
                        }
                const std::string dialog = GameScreen::DIALOG;
                if (screen.Ready(dialog + "btnNext")) screen.driver().Click(dialog + "btnNext");
                // Answers only after the text has run to its end, so the question is complete
                // before the kingdom moves on.
                if (DialogManager::runAllTextDone && screen.Ready(dialog + "btnYes"))
                    screen.driver().Click(dialog + "btnYes");
                return false;
            },
            600);
    }

    // The framework builds the fixture anew for each test, so none of them inherits a screen
    // another one left open. The shipped tables are needed because LanguageTexts compares labels
    // with the shipped files.
    GameScreen screen{GameScreen::Tables::Shipped};
};

TEST_F(LanguageSwitch, TheTitleAndTheChronicle) {
    screen.Open();
    ASSERT_TRUE(screen.driver().RunUntil([&] { return screen.Ready("/CanvasStart/btnStartNew"); }));
    ExpectEveryLabelFollows();
    // Opened over the title, before a game has started, so the title's labels are checked again
    // together with the popup's.
    ASSERT_NO_FATAL_FAILURE(OpenPopup("popupBook"));
    ExpectEveryLabelFollows();
}

TEST_F(LanguageSwitch, TheThroneRoomWithItsQuestionTheCityAndTheStoryPlate) {
    screen.Open();
    ASSERT_NO_FATAL_FAILURE(PassTitle());
    // Sets the story directly instead of playing until one begins; UpdateDisplay then brings the
    // change to the labels before the language is switched.
    screen.kingdom().currentStory = "LoveStory";
    screen.gameplay().UpdateDisplay();
    ExpectEveryLabelFollows();
}

TEST_F(LanguageSwitch, AQuestionBeingTypedStartsItsSentenceAgainInTheNewLanguage) {
    screen.Open();
    ASSERT_NO_FATAL_FAILURE(PassTitle());
    screen.Answer(true);
    const std::string question = std::string(GameScreen::DIALOG) + "txtQuestion";
    // Waits for the question after the first answer and catches it in mid-typing: more than three
    // bytes are shown and runAllTextDone is still false. Switching later would test a finished
    // sentence instead.
    ASSERT_TRUE(screen.driver().RunUntil([&] {
        return screen.gameplay().currentEvent() && !DialogManager::runAllTextDone &&
               screen.driver().LabelText(question).value_or("").size() > 3 && screen.kingdom().morningCount == 1;
    }));
    ExpectEveryLabelFollows();
    // The sentence goes on to its end in Vietnamese, and the answers come.
    ASSERT_TRUE(screen.WaitForAnswers());
    // Looks once more after typing has ended, since a sentence that restarted correctly could
    // still continue with text from the language left.
    EXPECT_EQ(LeftOver("en", "vi"), std::vector<std::string>{});
}

TEST_F(LanguageSwitch, ANameBeingTypedShowsWholeAndTheQuestionAfterItComesInTheNewLanguage) {
    screen.Open();
    ASSERT_NO_FATAL_FAILURE(PassTitle());
    screen.Answer(true);
    const std::string name = std::string(GameScreen::DIALOG) + "txtCharacterName";
    ASSERT_TRUE(screen.driver().RunUntil([&] {
        const auto& asked = screen.gameplay().currentEvent();
        const std::string typed = screen.driver().LabelText(name).value_or("");
        // A typed name shorter than the event's displayName means the name is still being written
        // and the question has not had its turn.
        return screen.kingdom().morningCount == 1 && asked && !typed.empty() &&
               typed.size() < asked->displayName.value_or("").size();
    }));
    // Switches one way only. Going back to Vietnamese at once would hide whether the question that
    // follows the name really arrives in English.
    ASSERT_NO_FATAL_FAILURE(Switch("en"));
    EXPECT_EQ(LeftOver("vi", "en"), std::vector<std::string>{});
    ASSERT_TRUE(screen.WaitForAnswers());
    EXPECT_EQ(LeftOver("vi", "en"), std::vector<std::string>{});
}

TEST_F(LanguageSwitch, TheKingsReplyBeingTypedStartsAgainInTheNewLanguage) {
    screen.Open();
    ASSERT_NO_FATAL_FAILURE(PassTitle());
    // A question whose Yes has a reply to type.
    const std::string question = std::string(GameScreen::DIALOG) + "txtQuestion";
    // Looks for a question whose Yes reply exceeds 20 bytes, so that there is time to switch while
    // it is typed. The break leaves that question open, and up to twelve others are answered on
    // the way.
    for (int asked = 0; asked < 12; ++asked) {
        const auto& yes = screen.gameplay().currentEvent()->selectionYes.answer;
        if (yes && yes->size() > 20) break;
        ASSERT_NO_FATAL_FAILURE(screen.AnswerAndWait(true));
    }
    // Uses Answer and not AnswerAndWait, because waiting would let the reply finish before the
    // switch.
    screen.Answer(true);
    ASSERT_TRUE(screen.driver().RunUntil(
        [&] { return !DialogManager::runAllTextDone && screen.driver().LabelText(question).value_or("").size() > 3; }));
    ExpectEveryLabelFollows();
}

TEST_F(LanguageSwitch, TheDaySummary) {
    screen.Open();
    ASSERT_NO_FATAL_FAILURE(PassTitle());
    // The day is played to its end by answering Yes, and PlayUntil stops with the summary still
    // open because its button is what the condition asks for.
    ASSERT_TRUE(PlayUntil([&] { return screen.Ready(std::string(GameScreen::POPUPS) + "popupDayFinish/btnClose"); }));
    screen.driver().StepSeconds(1);
    ExpectEveryLabelFollows();
}

TEST_F(LanguageSwitch, TheChallengeResultAndTheGameOver) {
    screen.Open();
    ASSERT_NO_FATAL_FAILURE(PassTitle());
    // Sets the challenge's day to 0 so its result is due early, within the time PlayUntil allows.
    // The special event must exist by now, which holds after the title has been passed.
    GameSystem::userdata.specialEvent->occurDay = 0;
    ASSERT_TRUE(
        PlayUntil([&] { return screen.Ready(std::string(GameScreen::POPUPS) + "popupSpecialEventResult/btnClose"); }));
    screen.driver().StepSeconds(1);
    ExpectEveryLabelFollows();
    // A deep debt brings the game over as play goes on. The result popup is still open here, and
    // PlayUntil closes it on the way because the condition now asks for a different popup.
    screen.kingdom().gold = -100000;
    ASSERT_TRUE(PlayUntil([&] { return screen.Ready(std::string(GameScreen::POPUPS) + "popupGameOver/btnReplay"); }));
    screen.driver().StepSeconds(1);
    ExpectEveryLabelFollows();
}

TEST_F(LanguageSwitch, ThePopupsOpenedFromTheThroneRoom) {
    screen.Open();
    ASSERT_NO_FATAL_FAILURE(PassTitle());
    struct Case {
        const char* control;
        const char* popup;
    };
    for (const Case& c : {Case{"/Canvas/btnChallenge", "popupSpecialEventStatus"}, Case{"/Canvas/btnShop", "popupShop"},
                          Case{"/Canvas/btnSetting", "popupSetting"}}) {
        SCOPED_TRACE(c.popup);
        // Opened through the button a player uses, unlike OpenPopup, so the data shown is what the
        // game itself hands to the popup.
        ASSERT_TRUE(screen.driver().Click(c.control));
        screen.driver().StepSeconds(1.5);
        ExpectEveryLabelFollows();
        screen.Close(c.popup);
        // Lets the closed popup go before the next control is clicked.
        screen.driver().StepSeconds(1.5);
    }
}

TEST_F(LanguageSwitch, TheMagnifierTheProphecyCardTheWeekendAndTheStoryChoice) {
    screen.Open();
    ASSERT_NO_FATAL_FAILURE(PassTitle());
    for (const char* popup : {"popupKinhLup", "popupToldTheKing", "popupWeekend"}) {
        SCOPED_TRACE(popup);
        // None of these is closed before the next one opens, so each round also checks whatever
        // labels of the earlier popups are still active.
        ASSERT_NO_FATAL_FAILURE(OpenPopup(popup));
        ExpectEveryLabelFollows();
    }
    SCOPED_TRACE("the story choice");
    // The story choice is an object of the throne room's canvas and not a popup of UIManager, so
    // it is switched on directly; it must exist in the scene.
    screen.driver().Find("/Canvas/popupSprint")->SetActive(true);
    screen.driver().Step();
    ExpectEveryLabelFollows();
}

TEST_F(LanguageSwitch, TheMessagesOffersAndTheSpeech) {
    screen.Open();
    ASSERT_NO_FATAL_FAILURE(PassTitle());
    {
        SCOPED_TRACE("a message: the speech is still locked");
        // The same control serves twice in this test: while the speech is locked it brings up
        // popupStatus, and after the unlocking event below it opens popupMiniGame.
        ASSERT_TRUE(screen.driver().Click("/Canvas/miniGameManager"));
        screen.driver().StepSeconds(1.5);
        ASSERT_TRUE(screen.PopupShown("popupStatus"));
        ExpectEveryLabelFollows();
        screen.Close("popupStatus");
        screen.driver().StepSeconds(1.5);
    }
    {
        SCOPED_TRACE("the tax penalty's message, as the effects of an answer show it");
        // ApplyTaxPenalty changes the kingdom and its result is the message to show, so the popup
        // carries the same content as in play. The coroutine only starts here; the steps that
        // follow let it run up to the open popup.
        screen.gameplay().StartCoroutine(
            KingdomInPlay::ShowMessageAndWait(AnswerEffects::ApplyTaxPenalty(screen.kingdom())));
        screen.driver().StepSeconds(1.5);
        ASSERT_TRUE(screen.PopupShown("popupStatus"));
        ExpectEveryLabelFollows();
        screen.Close("popupStatus");
        screen.driver().StepSeconds(1.5);
    }
    {
        SCOPED_TRACE("the speech");
        // Brings about the unlocking event without playing until it comes; without it the click
        // below would show the locked message again.
        screen.Force(std::string(Constants::EVENT_UNLOCK_MINI_GAME));
        ASSERT_TRUE(screen.driver().Click("/Canvas/miniGameManager"));
        screen.driver().StepSeconds(1.5);
        ASSERT_TRUE(screen.PopupShown("popupMiniGame"));
        ExpectEveryLabelFollows();
    }
    {
        SCOPED_TRACE("a building's yield, as the day's end announces it");
        // Hands over a text key rather than a finished sentence, so the popup has something to
        // look up again after a switch. The first building's yield stands for the others.
        ASSERT_NO_FATAL_FAILURE(OpenPopup(
            "popupSideEffect", {LocalizedText::Key(std::string(DayEndRules::BUILDING_YIELDS.front().textKey))}));
        ExpectEveryLabelFollows();
    }
    for (bool pet : {true, false}) {
        SCOPED_TRACE(pet ? "a pet offer" : "a reward offer");
        // The instance belongs to the running game, so it can be used only after the screen has
        // been opened.
        RewardManager& rewards = *RewardManager::Instance;
        ASSERT_NO_FATAL_FAILURE(
            OpenPopup("popupWatchAds", {pet ? rewards.RandomRewardPet() : rewards.RandomRewardNormal()}));
        ExpectEveryLabelFollows();
    }
    {
        SCOPED_TRACE("a message box of the interface kit");
        // Labels of the kit are recognised through the entries LanguageTexts reads from the two
        // Localization files, not through the kingdom's tables.
        ASSERT_NE(UIManager::MessageBox("", "", true, {}), nullptr);
        screen.driver().StepSeconds(1.5);
        ExpectEveryLabelFollows();
    }
}

}  // namespace

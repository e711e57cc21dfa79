/*
 * Drives the dialogue box through its typewriter, its queue of sentences and its answer buttons.
 * RunTextSentences splits a text at '#' and types it piece by piece: after each earlier piece it
 * waits for Next, and after the last it shows the buttons of the chosen option and raises
 * runAllTextDone. Only then do Yes and No reach chooseYes and chooseNo. These callbacks and flags
 * are static and so outlive a single box. Times are read from the game clock, which moves only
 * when the tests step frames.
 */
#include "game/scene/DialogManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineHandle.h"
#include "common/game/GameScreen.h"
#include "common/game/GameTestWorld.h"
#include "game/scene/AudioSystem.h"

namespace {

using engine::GameObject;
using Option = DialogShowButtonOption;

constexpr double FRAME = 1.0 / 60;

class DialogManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* box = GameObject::CreateUI("dialogManager");
        box->AddComponent<engine::CanvasGroup>();
        for (const char* name : {"btnYes", "btnNo", "btnNext"})
            GameObject::CreateUI(name, box)->AddComponent<engine::Button>();
        for (const char* name : {"txtQuestion", "txtCharacterName"})
            GameObject::CreateUI(name, box)->AddComponent<engine::RichText>();
        // Added after its children, because it finds its buttons and labels among them when it is
        // created.
        dialog = box->AddComponent<DialogManager>();

        GameObject* desk = GameObject::Create("audio");
        desk->SetActive(false);  // woken once wired, as a scene file does it
        typing = desk->AddComponent<engine::AudioSource>();
        audio = desk->AddComponent<AudioSystem>();
        audio->audioSourceTyping = typing;
        desk->SetActive(true);

        savedYes = DialogManager::chooseYes;
        savedNo = DialogManager::chooseNo;
        DialogManager::chooseYes = [this] { answers.push_back("yes"); };
        DialogManager::chooseNo = [this] { answers.push_back("no"); };
        driver().Step();  // a first frame, so that the clock has a frame length
    }
    // The callbacks set up for a test capture this fixture. Left in place, they would let a later
    // test call into a destroyed object.
    void TearDown() override {
        DialogManager::chooseYes = savedYes;
        DialogManager::chooseNo = savedNo;
    }

    engine::HeadlessDriver& driver() { return world.driver(); }
    std::string Question() const { return dialog->txtQuestion->text; }
    bool Shown(const engine::Ref<engine::Button>& b) const { return b->gameObject().activeSelf(); }

    // Every distinct text the label shows while the typewriter runs, with the game time at
    // which it first showed.
    struct Typed {
        // The two lists run in parallel: times[i] is the moment at which states[i] was first seen.
        std::vector<std::string> states;
        std::vector<double> times;
    };
    // Starts the typewriter and steps frames until it ends, noting the label before the first step
    // and after each one. The run writes its first characters while it is being started, so that
    // first note already holds them, and the "old" text set by the tests never appears among the
    // states.
    Typed Type(std::optional<std::string> content, int speed) {
        Typed typed;
        auto note = [&] {
            if (typed.states.empty() || typed.states.back() != Question()) {
                typed.states.push_back(Question());
                typed.times.push_back(engine::Time::timeAsDouble());
            }
        };
        engine::RoutineHandle run = dialog->StartCoroutine(dialog->IERunText(dialog->txtQuestion, content, speed));
        note();
        while (run.IsRunning()) {
            driver().Step();
            note();
        }
        return typed;
    }

    GameTestWorld world;
    DialogManager* dialog = nullptr;
    engine::AudioSource* typing = nullptr;
    AudioSystem* audio = nullptr;
    std::vector<std::string> answers;
    DialogManager::Callback savedYes, savedNo;
};

TEST_F(DialogManagerTest, BindsItsChildrenOnCreation) {
    EXPECT_EQ(DialogManager::Instance.get(), dialog);
    EXPECT_EQ(dialog->btnNext->name(), "btnNext");
    EXPECT_EQ(dialog->txtCharacterName->name(), "txtCharacterName");
    EXPECT_EQ(dialog->canvasGroup.get(), dialog->GetComponent<engine::CanvasGroup>());
}

TEST_F(DialogManagerTest, TheTypewriterWritesSpeedCharactersPerStepWithAShortWaitBetween) {
    struct Case {
        const char* content;
        int speed;
        std::vector<std::string> states;
    };
    // Ten characters at speed 3 take four steps, 3 + 3 + 3 + 1, and the last one is shorter. An
    // empty text is still written once and so clears the old one.
    const Case cases[] = {
        {"0123456789", 3, {"012", "012345", "012345678", "0123456789"}},
        {"abc", 3, {"abc"}},
        {"", 3, {""}},
        {"abc", 1, {"a", "ab", "abc"}},
        // Characters, never bytes: no state holds half a letter.
        {"h\xC3\xA9llo w\xC3\xB6rld",
         3,
         {"h\xC3\xA9l", "h\xC3\xA9llo ", "h\xC3\xA9llo w\xC3\xB6r", "h\xC3\xA9llo w\xC3\xB6rld"}},
        // A speed below one would never finish; it types one character at a time.
        {"ab", 0, {"a", "ab"}},
    };
    for (const Case& c : cases) {
        dialog->txtQuestion->text = "old";
        const Typed typed = Type(std::string(c.content), c.speed);
        EXPECT_EQ(typed.states, c.states) << c.content;
        for (std::size_t i = 1; i < typed.times.size(); ++i) {
            const double gap = typed.times[i] - typed.times[i - 1];
            EXPECT_GE(gap, 0.02 - 1e-6) << c.content;
            // A wait can end only on a frame: 0.02 seconds is 1.2 frames, so the next characters
            // come with the second frame, after about 0.033. The two extra frames leave room for
            // that.
            EXPECT_LE(gap, 0.02 + 2 * FRAME) << c.content;
        }
    }
}

TEST_F(DialogManagerTest, TheTextSpeedSettingTypesFewerOrMoreCharactersPerStepOrAllAtOnce) {
    struct Case {
        const char* speed;
        std::vector<std::string> states;
    };
    // All cases pass a speed of 3, and the setting scales it: slow types 1 character a step,
    // normal 3 and fast 9, so ten characters take 10, 4 and 2 steps. Instant takes one.
    const Case cases[] = {
        {"slow", {"0", "01", "012", "0123", "01234", "012345", "0123456", "01234567", "012345678", "0123456789"}},
        {"normal", {"012", "012345", "012345678", "0123456789"}},
        {"fast", {"012345678", "0123456789"}},
        {"instant", {"0123456789"}},
    };
    for (const Case& c : cases) {
        engine::Preferences::SetString("textSpeed", c.speed);
        dialog->txtQuestion->text = "old";
        EXPECT_EQ(Type(std::string("0123456789"), 3).states, c.states) << c.speed;
        EXPECT_FALSE(dialog->typing()) << c.speed;
    }
}

TEST_F(DialogManagerTest, FinishingTheTypingShowsTheSentenceAtTheNextStepAndAnswersOnlyWhileTyping) {
    EXPECT_FALSE(dialog->FinishTyping());
    // Sixty characters are long enough that the run is still typing after two frames.
    const std::string sentence(60, 'x');
    engine::RoutineHandle run = dialog->StartCoroutine(dialog->IERunText(dialog->txtQuestion, sentence));
    driver().Step(2);
    ASSERT_TRUE(dialog->typing());
    // The return value tells the caller whether there was any typing to finish, so it is false
    // before a run and again after it.
    EXPECT_TRUE(dialog->FinishTyping());
    // The run takes up the request when its present wait of 0.02 seconds ends, and two frames
    // cover that.
    driver().Step(2);
    EXPECT_EQ(Question(), sentence);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_FALSE(dialog->typing());
    EXPECT_FALSE(dialog->FinishTyping());
}

TEST_F(DialogManagerTest, TheTypingSoundRunsOnlyWhileWriting) {
    engine::RoutineHandle run =
        dialog->StartCoroutine(dialog->IERunText(dialog->txtQuestion, std::string("0123456789")));
    // Checked without a step, because the sound is turned up as the run starts and not with the
    // first frame.
    EXPECT_FLOAT_EQ(typing->volume(), 1);
    driver().RunUntil([&] { return !run.IsRunning(); });
    EXPECT_FLOAT_EQ(typing->volume(), 0);

    // The last run left the volume at 0, so this shows that a new run does not raise it while
    // sound is off.
    audio->soundEnable = false;
    dialog->StartCoroutine(dialog->IERunText(dialog->txtQuestion, std::string("0123456789")));
    EXPECT_FLOAT_EQ(typing->volume(), 0);
}

TEST_F(DialogManagerTest, SkipTextShowsTheRestAtTheNextStep) {
    const std::string sentence(60, 'x');
    engine::RoutineHandle run = dialog->StartCoroutine(dialog->IERunText(dialog->txtQuestion, sentence));
    driver().Step(2);
    ASSERT_LT(Question().size(), sentence.size());
    dialog->SkipText();
    driver().Step(2);
    EXPECT_EQ(Question(), sentence);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_FLOAT_EQ(typing->volume(), 0);
    // The flag is static. If it stayed up after a skip, the next sentence would be finished too
    // instead of being typed.
    dialog->StartCoroutine(dialog->IERunText(dialog->txtQuestion, std::string("again")));
    EXPECT_FALSE(DialogManager::skipText);  // every run starts without it
}

TEST_F(DialogManagerTest, AnAbsentTextLeavesTheLabelButClearsTheAnswers) {
    dialog->txtQuestion->text = "kept";
    const Typed typed = Type(std::nullopt, 3);
    EXPECT_EQ(typed.states, std::vector<std::string>{"kept"});
    EXPECT_FLOAT_EQ(typing->volume(), 0);

    // A run without answers (the game-over message) leaves Yes and No doing nothing.
    DialogManager::runAllTextDone = true;
    // With runAllTextDone raised, unfinished text no longer holds the buttons back, so the empty
    // list below shows that the callbacks themselves are gone.
    Type(std::string("The end"), 1);
    dialog->OnYesButtonClick();
    dialog->OnNoButtonClick();
    EXPECT_TRUE(answers.empty());
}

TEST(DialogSentences, SplitsAtTheSeparatorAndEndsEverySentence) {
    struct Case {
        const char* content;
        std::vector<std::string> sentences;
    };
    // Pieces that are empty before trimming are dropped; the others lose the blanks at their ends
    // and get a full stop unless they already close with a mark. So " a \r# #b" gives "a.", "."
    // and "b.". The trimming also takes the multi-byte blank that ends the last case.
    const Case cases[] = {
        {"Hello#How are you?", {"Hello.", "How are you?"}},
        {"Wait,#", {"Wait,"}},  // a comma closes; the empty piece is dropped
        {"One", {"One."}},
        {"Stop!", {"Stop!"}},
        {" a \r# #b", {"a.", ".", "b."}},  // a piece of blanks is not empty: it becomes "."
        {"##x", {"x."}},
        {"", {}},
        {"Xin ch\xC3\xA0o \xE3\x80\x80", {"Xin ch\xC3\xA0o."}},
    };
    for (const Case& c : cases) EXPECT_EQ(DialogManager::SplitSentences(c.content), c.sentences) << c.content;
}

TEST_F(DialogManagerTest, TheLastSentenceShowsTheButtonsOfItsOptionThenTheTextIsDone) {
    struct Case {
        Option option;
        bool yes, no;
        double noAfter;    // seconds from the end of typing to the No button
        double doneAfter;  // seconds from the end of typing to runAllTextDone
    };
    // The text counts as done half a second after the last button, or after the typing if there is
    // none. With both buttons, No follows Yes by 0.2 seconds, so the end comes at 0.2 + 0.5 = 0.7.
    const Case cases[] = {
        {Option::YesOnly, true, false, 0, 0.5},
        {Option::All, true, true, 0.2, 0.7},
        {Option::NoButton, false, false, 0, 0.5},
    };
    for (const Case& c : cases) {
        dialog->RunTextSentences("Will you help us", c.option);
        // The flag has to drop at once. Still raised from the case before, it would end the second
        // wait below on its first check.
        EXPECT_FALSE(DialogManager::runAllTextDone);
        EXPECT_FALSE(Shown(dialog->btnYes) || Shown(dialog->btnNo) || Shown(dialog->btnNext));
        ASSERT_TRUE(driver().RunUntil([&] { return Question() == "Will you help us."; }, 2));
        const double typedAt = engine::Time::timeAsDouble();
        EXPECT_EQ(Shown(dialog->btnYes), c.yes);
        // A value of -1 means No has not been seen yet. Where no such button is expected, the end
        // of typing stands in, so the difference comes out as the 0 in the table.
        double noAt = c.no ? -1 : typedAt;
        ASSERT_TRUE(driver().RunUntil(
            [&] {
                if (noAt < 0 && Shown(dialog->btnNo)) noAt = engine::Time::timeAsDouble();
                return DialogManager::runAllTextDone;
            },
            2));
        const double doneAt = engine::Time::timeAsDouble();
        // Both moments are seen only at whole frames, so each may be a frame late.
        EXPECT_NEAR(noAt - typedAt, c.noAfter, 2 * FRAME) << static_cast<int>(c.option);
        EXPECT_NEAR(doneAt - typedAt, c.doneAfter, 2 * FRAME) << static_cast<int>(c.option);
        EXPECT_EQ(Shown(dialog->btnNo), c.no);
        EXPECT_FALSE(Shown(dialog->btnNext));
        EXPECT_EQ(dialog->btnYes->transform().localScale().x, 1.0f);  // the pop-in has settled
    }
}

TEST_F(DialogManagerTest, SentencesBeforeTheLastWaitForNext) {
    // The option belongs to the end of the whole text, so Yes and No stay hidden after the first
    // sentence and only Next is offered.
    dialog->RunTextSentences("First#Second?", Option::All);
    ASSERT_TRUE(driver().RunUntil([&] { return Shown(dialog->btnNext); }, 2));
    EXPECT_EQ(Question(), "First.");
    EXPECT_FALSE(Shown(dialog->btnYes) || Shown(dialog->btnNo));
    driver().StepSeconds(1);
    EXPECT_FALSE(DialogManager::runAllTextDone);  // nothing goes on without Next

    dialog->btnNext->Press();
    EXPECT_FALSE(Shown(dialog->btnNext));
    ASSERT_TRUE(driver().RunUntil([] { return DialogManager::runAllTextDone; }, 2));
    EXPECT_EQ(Question(), "Second?");
    EXPECT_TRUE(Shown(dialog->btnYes) && Shown(dialog->btnNo));

    dialog->Next();  // past the last sentence: nothing starts
    driver().Step();
    EXPECT_EQ(Question(), "Second?");
}

TEST_F(DialogManagerTest, YesAndNoAnswerOnlyOnceAllTheTextIsShown) {
    dialog->RunTextSentences("Taxes", Option::All);
    ASSERT_TRUE(driver().RunUntil([&] { return Shown(dialog->btnNo); }, 2));
    dialog->btnYes->Press();  // the buttons are still settling
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(driver().RunUntil([] { return DialogManager::runAllTextDone; }, 2));
    // Each press now reaches its callback, also a repeated one. The early press above was dropped
    // and not kept for later, or the list would begin with two yes answers.
    dialog->btnYes->Press();
    dialog->btnNo->Press();
    dialog->btnYes->Press();
    EXPECT_EQ(answers, (std::vector<std::string>{"yes", "no", "yes"}));
}

TEST_F(DialogManagerTest, FadesTheWholeBoxInAndOutOverOneSecond) {
    dialog->FadeIn();
    // FadeIn clears the box at once, before any frame, so the fade starts from 0 whatever was
    // shown before.
    EXPECT_FLOAT_EQ(dialog->canvasGroup->alpha, 0);
    driver().StepSeconds(0.5);
    EXPECT_GT(dialog->canvasGroup->alpha, 0.2f);
    EXPECT_LT(dialog->canvasGroup->alpha, 1);
    driver().StepSeconds(0.5);
    EXPECT_FLOAT_EQ(dialog->canvasGroup->alpha, 1);
    dialog->FadeOut();
    driver().StepSeconds(1);
    EXPECT_FLOAT_EQ(dialog->canvasGroup->alpha, 0);
}

TEST_F(DialogManagerTest, ClearTextEmptiesTheLabelsAndHidesTheButtons) {
    dialog->RunTextSentences("Hi", Option::All);
    // Waiting for the end first means that the buttons are really showing and ClearText has
    // something to hide.
    ASSERT_TRUE(driver().RunUntil([] { return DialogManager::runAllTextDone; }, 2));
    dialog->txtCharacterName->text = "Farmer";
    dialog->ClearText();
    EXPECT_EQ(Question(), "");
    EXPECT_EQ(dialog->txtCharacterName->text, "");
    EXPECT_FALSE(Shown(dialog->btnYes) || Shown(dialog->btnNo) || Shown(dialog->btnNext));
}

}  // namespace

namespace {

TEST_F(DialogManagerTest, RetellTypesTheSentenceBeingTypedAgainInTheNewTextAndReplacesOneAlreadyTyped) {
    const std::string second = "Hai con rồng đang bay qua núi cao.";
    dialog->RunTextSentences("Một.#" + second + "#Ba.", Option::All);
    // Called directly, without waiting for the button, this moves on to the second sentence even
    // though the first has had no frame in which to finish.
    dialog->Next();
    driver().Step(2);
    ASSERT_GT(Question().size(), 0u);
    ASSERT_LT(Question().size(), second.size());
    // The place in the text is kept, not the words: sentence 1 of the new text replaces sentence 1
    // of the old, and the box does not go back to the beginning.
    dialog->Retell("One.#Two dragons fly over the hills.#Three.");
    EXPECT_EQ(dialog->currentSentense, 1);
    // Typed again from its start, never ending in the old words.
    ASSERT_TRUE(driver().RunUntil([&] { return Shown(dialog->btnNext); }, 5));
    EXPECT_EQ(Question(), "Two dragons fly over the hills.");

    // Typed and waiting for Next: only its words change. A shorter text keeps the place in range.
    dialog->Retell("Just one.");
    // The place was 1, but the new text has a single sentence, so it is drawn back to 0. Next
    // stays visible, since only the words are replaced.
    EXPECT_EQ(dialog->currentSentense, 0);
    EXPECT_EQ(Question(), "Just one.");
    EXPECT_TRUE(Shown(dialog->btnNext));
    // The separator alone splits into empty pieces, which are all dropped, so there is no sentence
    // to show.
    dialog->Retell("#");  // nothing to say: the text stays
    EXPECT_EQ(Question(), "Just one.");
}

TEST_F(DialogManagerTest, TheTypewriterLeavesALabelSomeoneElseRewroteMeanwhile) {
    engine::RoutineHandle run =
        dialog->StartCoroutine(dialog->IERunText(dialog->txtCharacterName, std::string("Thầy tu Minh Triết"), 1));
    driver().Step(2);
    dialog->txtCharacterName->text = "Monk";
    // The run has to end by itself once the label no longer holds what it wrote; its next
    // characters would otherwise overwrite the new name.
    ASSERT_TRUE(driver().RunUntil([&] { return !run.IsRunning(); }, 2));
    EXPECT_EQ(dialog->txtCharacterName->text, "Monk");
}

TEST(DialogOnTheGameScreen, ATapOnTheBoxFinishesTheSentenceBeingTyped) {
    GameScreen screen(GameScreen::Tables::Shipped);
    screen.Open();
    ASSERT_TRUE(screen.driver().Click("/CanvasStart/btnContinue"));
    DialogManager& dialog = *DialogManager::Instance;
    // The label is also required to hold something, so that the tap lands in the middle of a
    // sentence and not before its first characters.
    ASSERT_TRUE(screen.driver().RunUntil([&] { return dialog.typing() && !dialog.txtQuestion->text.empty(); }));
    const std::string sentence = dialog.sentences.at(static_cast<std::size_t>(dialog.currentSentense));
    // Without this check a sentence that was already complete would let the test pass with the tap
    // doing nothing.
    ASSERT_LT(dialog.txtQuestion->text.size(), sentence.size());
    // Low in the box, clear of its buttons and labels.
    const engine::Vector2 box = screen.driver().ScreenPointOf(dialog.gameObject());
    screen.driver().Tap({box.x - 200, box.y - 60});
    screen.driver().Step();
    EXPECT_EQ(dialog.txtQuestion->text, sentence);
    EXPECT_FALSE(dialog.typing());
}

}  // namespace

#pragma once
// A bot that plays the game through its real interface, as a player would: it looks at the
// screen each frame and, after a moment's thought, presses the control a player would press —
// Continue or New game on the title, Next, Yes or No by its policy, the close control of a
// popup or of an advert — by tapping it, or by the keys a keyboard player would use. It prints
// one JSON object per line as things happen (questions with the stats after the answer, day
// summaries, challenges, side effects, the game's end), each with the game time, and stops after the
// given number of days, at a game over, or when nothing has happened for too long.
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/driver/HeadlessDriver.h"
#include "engine/scene/Json.h"
#include "engine/scene/Ref.h"
#include "game/flow/AutoplayPolicy.h"
#include "game/flow/GameplayWatcher.h"

class Autoplay : public GameplayWatcher {
public:
    static constexpr double STALL_SECONDS = 120;  // of game time without a press or a line
    static constexpr double THINK_TIME = 1.0;     // a player's look at a control before pressing it
    static constexpr int EXIT_DONE = 0;
    static constexpr int EXIT_STALLED = 3;
    static constexpr int EXIT_QUESTION_BEHIND_POPUP = 4;

    enum class Input { Taps, Keys };

    struct Options {
        AutoplayPolicy::Kind policy = AutoplayPolicy::Kind::Wise;
        Input input = Input::Taps;
        int days = 1;
        bool newGame = false;
        // Accepts each reward offer once and watches the advert until it has earned the reward
        // (an offer still open after that, as with no advert to show, is declined).
        bool watchAds = false;
        double thinkTime = THINK_TIME;  // 0: presses as soon as a control answers
        // Keeps the game running after the bot is done, until the app quits by itself (a
        // screenshot taken later than the last line).
        bool lingerUntilQuit = false;
        // Game time after which the run stops as the app would (exit code 0), wherever play is.
        double quitAfter = -1;
        std::uint64_t seed = 0;  // of the random king's coin
    };

    // Watches the game screen for as long as it lives.
    Autoplay(engine::HeadlessDriver& driver, Options options, std::ostream& out);
    ~Autoplay() override;
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Plays; the exit code: EXIT_DONE, EXIT_STALLED, or the app's own when it quits first.
    int Run();
    // One frame of play: a look at the screen, a press when one is due, the frame itself.
    // False once the bot is done (its exit code then set).
    bool Step();
    int exitCode() const { return exitCode_; }

    // Fails the run when a question starts while a popup the turn waits on is still open.
    void OnQuestionAsked(const KingdomEvent& event) override;
    void OnQuestionResolved(const KingdomEvent& event, Answer answer, const KingdomStat& kingdom, bool night) override;
    void OnDaySummary(const KingdomStat& kingdom) override;
    void OnChallengeHappened(const SpecialEvent& challenge) override;
    void OnSideEffect(std::string_view text) override;
    void OnGameOver(std::string_view code, std::string_view title, std::string_view message) override;

private:
    // The control to press now, or null.
    engine::GameObject* NextControl();
    engine::GameObject* PopupControl();
    engine::GameObject* AdvertControl();
    engine::GameObject* AnswerControl();
    // The child button of `parent` when it would take a tap, or null.
    static engine::GameObject* Ready(engine::GameObject* parent, std::string_view child);
    // Presses `control` as `options_.input` says; true when the press is done (a key press
    // that only moves the focus towards it is not).
    bool Press(engine::GameObject& control);
    bool PressByKeys(engine::GameObject& control);
    // Whether a key press reaches `control` only through the focus (not Yes, No, Next or a close).
    bool NeedsFocus(const engine::GameObject& control) const;
    // By keys, one Tab towards `control` when the focus is not on it yet; true when pressed.
    bool FocusTowards(engine::GameObject& control);
    engine::GameObject* Found(engine::Ref<engine::GameObject>& cached, std::string_view path) const;
    bool DaysDone() const;
    void Print(const engine::Json& line);
    double Now() const;

    engine::HeadlessDriver& driver_;
    Options options_;
    AutoplayPolicy policy_;
    std::ostream& out_;
    engine::Ref<engine::GameObject> title_, popupLayer_, dialog_, advert_;
    engine::Ref<engine::GameObject> looking_;  // the control being looked at, since `lookingSince_`
    double lookingSince_ = 0;
    double lastProgress_ = 0;
    bool titlePassed_ = false;
    bool offerAccepted_ = false;  // the reward offer on screen has been accepted once
    std::int32_t firstDay_ = 0;
    const KingdomEvent* decidedFor_ = nullptr;  // the question whose answer is chosen
    bool answerYes_ = true;
    bool finished_ = false;
    bool fault_ = false;  // a question started behind a popup: the run fails
    int exitCode_ = EXIT_DONE;
};

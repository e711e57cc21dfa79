#include "game/flow/Autoplay.h"

#include <cmath>
#include <cstdio>

#include "engine/ads/SimulatedAdProvider.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ads/AdManager.h"
#include "game/ads/SimulatedAdView.h"
#include "game/flow/AutoplayLines.h"
#include "game/flow/Gameplay.h"
#include "game/flow/KeyboardPlay.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/GameSystem.h"
#include "game/popups/GamePopupIds.h"
#include "game/scene/DialogManager.h"
#include "game/kingdom/Saturating.h"

namespace {

constexpr std::string_view POPUP_LAYER = "/CanvasPopup";
// The advertising network's screen, over everything.
constexpr std::string_view ADVERT = "/AdManager/fullScreen";
constexpr std::string_view TITLE = "/CanvasStart";
constexpr std::string_view DIALOG = "/Canvas/dialogManager";
constexpr std::string_view CLOSE = "btnClose";
constexpr std::string_view LANGUAGE = "btnVietnamese";
constexpr std::string_view WATCH = "btnWatch";

}  // namespace

Autoplay::Autoplay(engine::HeadlessDriver& driver, Options options, std::ostream& out)
    : driver_(driver), options_(options), policy_(options.policy, options.seed), out_(out), lastProgress_(Now()) {
    Gameplay::watcher = this;
}

Autoplay::~Autoplay() {
    if (Gameplay::watcher == this) Gameplay::watcher = nullptr;
}

double Autoplay::Now() const { return engine::Time::timeAsDouble(); }

void Autoplay::Print(const engine::Json& line) {
    engine::Json timed = line;
    timed["time"] = std::round(Now() * 1000) / 1000;  // game seconds, to the millisecond
    out_ << timed.dump() << '\n';
    out_.flush();
    lastProgress_ = Now();
}

int Autoplay::Run() {
    while (Step()) {
    }
    return exitCode_;
}

bool Autoplay::Step() {
    if (engine::Application::isQuitting()) {
        exitCode_ = engine::Application::exitCode();
        return false;
    }
    if (options_.quitAfter >= 0 && Now() + 1e-9 >= options_.quitAfter) {
        exitCode_ = EXIT_DONE;
        return false;
    }
    if (fault_) {
        exitCode_ = EXIT_QUESTION_BEHIND_POPUP;
        return false;
    }
    if (finished_ || DaysDone()) {
        exitCode_ = EXIT_DONE;
        if (!options_.lingerUntilQuit) return false;
        driver_.Step();
        return true;
    }
    // Only a printed line counts as progress: a press that changes nothing, again and again,
    // is a stall too.
    if (Now() - lastProgress_ > STALL_SECONDS) {
        std::fprintf(stderr, "autoplay: nothing has happened for %.0f s of game time; play has stalled\n",
                     STALL_SECONDS);
        exitCode_ = EXIT_STALLED;
        return false;
    }
    if (offerAccepted_ && !driver_.IsActive(std::string(POPUP_LAYER) + "/" + std::string(GamePopupIds::popupWatchAds)))
        offerAccepted_ = false;  // that offer has gone: the next one is new
    engine::GameObject* control = NextControl();
    if (control != looking_.get()) {
        looking_ = control;
        lookingSince_ = Now();
    }
    // By keys, the look moves the focus to the control, a Tab a frame, so the press comes on the
    // very frame a tap would: the game runs the same frames either way.
    if (control && FocusTowards(*control)) return true;
    if (control && Now() - lookingSince_ >= options_.thinkTime) {
        const bool title = control->parent() == title_.get();
        const bool accept = control->name() == WATCH;
        if (Press(*control)) {  // a press runs a frame
            titlePassed_ |= title;
            offerAccepted_ |= accept;
            looking_.reset();
            return true;
        }
    }
    driver_.Step();
    return true;
}

bool Autoplay::Press(engine::GameObject& control) {
    if (options_.input == Input::Keys) return PressByKeys(control);
    return driver_.Click(control.Path());
}

bool Autoplay::NeedsFocus(const engine::GameObject& control) const {
    return control.parent() != dialog_.get() && control.name() != CLOSE;
}

bool Autoplay::FocusTowards(engine::GameObject& control) {
    const KeyboardPlay* keyboard = KeyboardPlay::Instance.get();
    auto* button = control.GetComponent<engine::Button>();
    if (options_.input != Input::Keys || !keyboard || !button || !NeedsFocus(control) || keyboard->focused() == button)
        return false;
    driver_.PressKey(engine::Key::Tab);
    return true;
}

bool Autoplay::PressByKeys(engine::GameObject& control) {
    auto* button = control.GetComponent<engine::Button>();
    const KeyboardPlay* keyboard = KeyboardPlay::Instance.get();
    if (!button || !keyboard) return false;
    engine::Key key = engine::Key::Return;
    if (control.parent() == dialog_.get()) {
        if (control.name() == "btnYes") key = engine::Key::Y;
        if (control.name() == "btnNo") key = engine::Key::N;
    } else if (control.name() == CLOSE) {
        key = engine::Key::Escape;
    } else if (keyboard->focused() != button) {
        return false;  // the focus is still on its way
    }
    const engine::Ref<engine::Button> pressed(button);
    const engine::Ref<engine::GameObject> shown(&control);
    const int before = button->clickCount();
    driver_.PressKey(key);
    // An advert's screen takes Escape itself and closes without a click of its control.
    return (pressed && pressed->clickCount() > before) || !shown || !shown->activeInHierarchy();
}

bool Autoplay::DaysDone() const {
    const Gameplay* gameplay = Gameplay::Instance.get();
    return titlePassed_ && gameplay && gameplay->kingdomStat &&
           gameplay->kingdomStat->dayCount >= SaturatingAdd(firstDay_, options_.days);
}

engine::GameObject* Autoplay::Found(engine::Ref<engine::GameObject>& cached, std::string_view path) const {
    // Looked up again only once the scene that held it has gone.
    if (!cached) cached = driver_.Find(path);
    return cached.get();
}

engine::GameObject* Autoplay::Ready(engine::GameObject* parent, std::string_view child) {
    engine::GameObject* object = parent ? parent->Find(child) : nullptr;
    if (!object || !object->activeInHierarchy()) return nullptr;
    auto* button = object->GetComponent<engine::Button>();
    return button && button->IsInteractable() ? object : nullptr;
}

engine::GameObject* Autoplay::NextControl() {
    // A full-screen advert takes every tap: its close control, once it shows, comes first.
    if (engine::GameObject* advert = Found(advert_, ADVERT); advert && advert->activeInHierarchy())
        return AdvertControl();
    if (engine::GameObject* popup = PopupControl()) return popup;
    if (!titlePassed_) {
        engine::GameObject* title = Found(title_, TITLE);
        if (!title || !title->activeInHierarchy()) return nullptr;
        if (const Gameplay* gameplay = Gameplay::Instance.get(); gameplay && gameplay->kingdomStat && !options_.newGame)
            firstDay_ = gameplay->kingdomStat->dayCount;
        return Ready(title, options_.newGame ? "btnStartNew" : "btnContinue");
    }
    return AnswerControl();
}

// The advert's close control once it answers; a bot that watches adverts waits for the reward,
// as the countdown tells a player.
engine::GameObject* Autoplay::AdvertControl() {
    const engine::SimulatedAdProvider* network = SimulatedAdView::Network();
    if (options_.watchAds && network && network->showing() == engine::AdFormat::Rewarded && !network->rewardEarned())
        return nullptr;
    return Ready(advert_.get(), CLOSE);
}

// The close control of the popup in front, if it has one the bot knows (or, for a bot that
// watches adverts, the accept control of a reward offer it has not accepted yet).
engine::GameObject* Autoplay::PopupControl() {
    engine::GameObject* layer = Found(popupLayer_, POPUP_LAYER);
    if (!layer) return nullptr;
    const auto& popups = layer->children();
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        engine::GameObject* popup = *it;
        if (!popup->activeInHierarchy() || popup->name() == GamePopupIds::popupGameOver) continue;
        if (options_.watchAds && popup->name() == GamePopupIds::popupWatchAds && !offerAccepted_)
            if (engine::GameObject* watch = Ready(popup, WATCH)) return watch;
        // A first start asks for the language first; the bot keeps the game's own.
        const bool language = popup->name() == GamePopupIds::popupLanguageChoose;
        if (engine::GameObject* control = Ready(popup, language ? LANGUAGE : CLOSE)) return control;
    }
    return nullptr;
}

engine::GameObject* Autoplay::AnswerControl() {
    engine::GameObject* dialog = Found(dialog_, DIALOG);
    if (engine::GameObject* next = Ready(dialog, "btnNext")) return next;
    const Gameplay* gameplay = Gameplay::Instance.get();
    engine::GameObject* yes = Ready(dialog, "btnYes");
    if (!gameplay || !DialogManager::runAllTextDone || !yes) return nullptr;
    const KingdomEvent* event = gameplay->currentEvent().get();
    if (!event) return nullptr;
    if (event != decidedFor_) {
        decidedFor_ = event;
        answerYes_ = policy_.ChooseYes(*event, *gameplay->kingdomStat, GameSystem::userdata.specialEvent.get(),
                                       EventManager::Tables().AllEvents());
    }
    engine::GameObject* no = Ready(dialog, "btnNo");
    // With Yes only, Yes it is.
    return answerYes_ || !no ? yes : no;
}

void Autoplay::OnQuestionResolved(const KingdomEvent& event, Answer answer, const KingdomStat& kingdom, bool night) {
    decidedFor_ = nullptr;
    Print(AutoplayLines::Question(event, answer, kingdom, night));
}

void Autoplay::OnDaySummary(const KingdomStat& kingdom) { Print(AutoplayLines::DaySummary(kingdom)); }

void Autoplay::OnChallengeHappened(const SpecialEvent& challenge) { Print(AutoplayLines::Challenge(challenge)); }

void Autoplay::OnSideEffect(std::string_view text) { Print(AutoplayLines::SideEffect(text)); }

void Autoplay::OnQuestionAsked(const KingdomEvent& event) {
    // The popups a turn waits on; a question must never start while one of them is open.
    static constexpr std::string_view TURN_POPUPS[] = {GamePopupIds::popupDayFinish, GamePopupIds::popupSideEffect,
                                                       GamePopupIds::popupSpecialEventResult,
                                                       GamePopupIds::popupWatchAds, GamePopupIds::popupGameOver};
    std::string open = Gameplay::AwaitedPopupShown() ? Gameplay::awaitedPopup : std::string();
    if (AdManager::IsShowingAd()) open = "an advert";
    if (engine::GameObject* layer = Found(popupLayer_, POPUP_LAYER); layer && open.empty())
        for (engine::GameObject* popup : layer->children())
            for (std::string_view name : TURN_POPUPS)
                if (popup->activeInHierarchy() && popup->name() == name) open = popup->name();
    if (open.empty()) return;
    std::fprintf(stderr, "autoplay: question %s started while %s is open\n", event.eventId.c_str(), open.c_str());
    fault_ = true;
}

void Autoplay::OnGameOver(std::string_view code, std::string_view title, std::string_view message) {
    Print(AutoplayLines::GameOver(code, title, message));
    finished_ = true;
}

#include "game/flow/Autoplay.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/flow/Gameplay.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/GameSystem.h"
#include "game/popups/GamePopupIds.h"
#include "game/scene/DialogManager.h"

namespace {

constexpr std::string_view POPUP_LAYER = "/CanvasPopup";
constexpr std::string_view TITLE = "/CanvasStart";
constexpr std::string_view DIALOG = "/Canvas/dialogManager";
constexpr std::string_view CLOSE = "btnClose";
constexpr std::string_view LANGUAGE = "btnVietnamese";

std::string AnswerName(GameplayWatcher::Answer answer) {
    switch (answer) {
        case GameplayWatcher::Answer::Yes: return "yes";
        case GameplayWatcher::Answer::No: return "no";
        case GameplayWatcher::Answer::None: return "none";
    }
    return "none";
}

void AddStats(engine::Json& line, const KingdomStat& kingdom) {
    line["people"] = kingdom.people;
    line["gold"] = kingdom.gold;
    line["happiness"] = kingdom.happiness;
}

}  // namespace

Autoplay::Autoplay(engine::HeadlessDriver& driver, Options options, std::ostream& out)
    : driver_(driver), options_(options), policy_(options.policy), out_(out) {
    Gameplay::watcher = this;
}

Autoplay::~Autoplay() {
    if (Gameplay::watcher == this) Gameplay::watcher = nullptr;
}

double Autoplay::Now() const { return engine::Time::timeAsDouble(); }

void Autoplay::Print(const engine::Json& line) {
    out_ << line.dump() << '\n';
    out_.flush();
    lastProgress_ = Now();
}

int Autoplay::Run() {
    lastProgress_ = Now();
    while (!engine::Application::isQuitting()) {
        if (finished_ || DaysDone()) {
            if (!options_.lingerUntilQuit) return EXIT_DONE;
            driver_.Step();
            continue;
        }
        const std::string control = NextControl();
        if (control != looking_) {
            looking_ = control;
            lookingSince_ = Now();
        }
        if (!control.empty() && Now() - lookingSince_ >= THINK_TIME) {
            if (driver_.Click(control)) {
                if (control.starts_with(TITLE)) titlePassed_ = true;
                looking_.clear();
                lastProgress_ = Now();
            }
            continue;  // a click runs a frame
        }
        if (Now() - lastProgress_ > STALL_SECONDS) {
            std::fprintf(stderr, "autoplay: nothing has happened for %.0f s of game time; play has stalled\n",
                         STALL_SECONDS);
            return EXIT_STALLED;
        }
        driver_.Step();
    }
    return engine::Application::exitCode();
}

bool Autoplay::DaysDone() const {
    const Gameplay* gameplay = Gameplay::Instance.get();
    return titlePassed_ && gameplay && gameplay->kingdomStat &&
           gameplay->kingdomStat->dayCount >= firstDay_ + options_.days;
}

bool Autoplay::Ready(const std::string& path) const {
    engine::GameObject* object = driver_.Find(path);
    if (!object || !object->activeInHierarchy()) return false;
    auto* button = object->GetComponent<engine::Button>();
    return button && button->IsInteractable();
}

std::string Autoplay::NextControl() {
    if (std::string popup = PopupControl(); !popup.empty()) return popup;
    if (!titlePassed_) {
        const std::string title(TITLE);
        if (!driver_.IsActive(title)) return {};
        if (const Gameplay* gameplay = Gameplay::Instance.get(); gameplay && gameplay->kingdomStat && !options_.newGame)
            firstDay_ = gameplay->kingdomStat->dayCount;
        return title + (options_.newGame ? "/btnStartNew" : "/btnContinue");
    }
    return AnswerControl();
}

// The close control of the popup in front, if it has one the bot knows.
std::string Autoplay::PopupControl() const {
    engine::GameObject* layer = driver_.Find(POPUP_LAYER);
    if (!layer) return {};
    const auto& popups = layer->children();
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        engine::GameObject* popup = *it;
        if (!popup->activeInHierarchy() || popup->name() == GamePopupIds::popupGameOver) continue;
        // A first start asks for the language first; the bot keeps the game's own.
        const bool language = popup->name() == GamePopupIds::popupLanguageChoose;
        const std::string path = popup->Path() + "/" + std::string(language ? LANGUAGE : CLOSE);
        if (Ready(path)) return path;
    }
    return {};
}

std::string Autoplay::AnswerControl() {
    const std::string dialog(DIALOG);
    if (Ready(dialog + "/btnNext")) return dialog + "/btnNext";
    const Gameplay* gameplay = Gameplay::Instance.get();
    if (!gameplay || !DialogManager::runAllTextDone || !Ready(dialog + "/btnYes")) return {};
    const KingdomEvent* event = gameplay->currentEvent().get();
    if (!event) return {};
    if (event != decidedFor_) {
        decidedFor_ = event;
        answerYes_ = policy_.ChooseYes(*event, *gameplay->kingdomStat, GameSystem::userdata.specialEvent.get(),
                                       EventManager::Tables().AllEvents());
    }
    // With Yes only, Yes it is.
    return dialog + (answerYes_ || !Ready(dialog + "/btnNo") ? "/btnYes" : "/btnNo");
}

void Autoplay::OnQuestionResolved(const KingdomEvent& event, Answer answer, const KingdomStat& kingdom, bool night) {
    decidedFor_ = nullptr;
    engine::Json line;
    line["kind"] = "question";
    line["day"] = kingdom.dayCount + 1;
    line["slot"] = night ? "night" : "day";
    line["event"] = event.eventId;
    line["character"] = event.characterCode;
    line["answer"] = AnswerName(answer);
    AddStats(line, kingdom);
    Print(line);
}

void Autoplay::OnDaySummary(const KingdomStat& kingdom) {
    engine::Json line;
    line["kind"] = "daySummary";
    line["day"] = kingdom.dayCount + 1;
    AddStats(line, kingdom);
    line["goldChange"] = kingdom.gold - kingdom.lastGold;
    line["happinessChange"] = kingdom.happiness - kingdom.lastHappiness;
    line["peopleChange"] = kingdom.people - kingdom.lastPeople;
    Print(line);
}

void Autoplay::OnChallengeHappened(const SpecialEvent& challenge) {
    engine::Json line;
    line["kind"] = "challenge";
    line["code"] = challenge.eventCode.value_or("");
    line["affectStat"] = challenge.affectStat.value_or("");
    line["change"] = challenge.changeStatNumber;
    Print(line);
}

void Autoplay::OnSideEffect(std::string_view text) {
    engine::Json line;
    line["kind"] = "sideEffect";
    line["text"] = std::string(text);
    Print(line);
}

void Autoplay::OnGameOver(std::string_view title, std::string_view message) {
    engine::Json line;
    line["kind"] = "gameOver";
    line["title"] = std::string(title);
    line["message"] = std::string(message);
    Print(line);
    finished_ = true;
}

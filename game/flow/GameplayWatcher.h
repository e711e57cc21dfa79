#pragma once
// Told what happens in play, for whoever follows a game from outside (the autoplay bot). The
// game screen calls it after each step has taken effect; every hook does nothing by default.
#include <string_view>

#include "game/kingdom/KingdomEvent.h"
#include "game/kingdom/KingdomStat.h"
#include "game/kingdom/SpecialEvent.h"

class GameplayWatcher {
public:
    enum class Answer { Yes, No, None };  // None: a storyteller page, which has no buttons

    virtual ~GameplayWatcher() = default;

    // A question is put to the king: its answer buttons are about to wait for him.
    virtual void OnQuestionAsked(const KingdomEvent&) {}
    // An answer (or a page) has changed the stats and been recorded; `night` is the light it
    // was asked in.
    virtual void OnQuestionResolved(const KingdomEvent&, Answer, const KingdomStat&, bool /*night*/) {}
    // The day's summary opens.
    virtual void OnDaySummary(const KingdomStat&) {}
    // The pending challenge happens (before its change lands).
    virtual void OnChallengeHappened(const SpecialEvent&) {}
    // A building's end-of-day yield is announced.
    virtual void OnSideEffect(std::string_view /*text*/) {}
    // An ending: `code` names its kind whatever the language ("UI_GameOver", "UI_BadEnding"),
    // `title` and `message` are what the screen shows.
    virtual void OnGameOver(std::string_view /*code*/, std::string_view /*title*/, std::string_view /*message*/) {}
};

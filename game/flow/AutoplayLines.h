#pragma once
// The autoplay's report of play, one JSON object per line and kind: a question with the stats
// after its answer, the day's summary, a challenge that falls, a building's yield, the ending.
// The bot prints them as the game runs; the author's simulator can print the same lines, so
// that a game and its simulation compare line for line.
#include <string_view>

#include "engine/scene/Json.h"
#include "game/flow/GameplayWatcher.h"
#include "game/kingdom/KingdomEvent.h"
#include "game/kingdom/KingdomStat.h"
#include "game/kingdom/SpecialEvent.h"

struct AutoplayLines {
    static engine::Json Question(const KingdomEvent& event, GameplayWatcher::Answer answer, const KingdomStat& kingdom,
                                 bool night);
    static engine::Json DaySummary(const KingdomStat& kingdom);
    static engine::Json Challenge(const SpecialEvent& challenge);
    static engine::Json SideEffect(std::string_view text);
    static engine::Json GameOver(std::string_view code, std::string_view title, std::string_view message);
};

#pragma once
// The day's rules as plain steps on the kingdom, in the order a day runs them: an answer
// counted by daylight or by night, then at the day's end the settlement, the buildings' yields,
// the challenge's fall, the collapse check and the next day's start. The game screen runs each
// step between its popups and animations; the author's simulator runs them back to back.
// Nothing here knows a scene: draws come from the stream handed in.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "game/kingdom/DayEndRules.h"
#include "game/kingdom/EventSelection.h"
#include "game/kingdom/KingdomStat.h"
#include "game/kingdom/KingdomTables.h"
#include "game/kingdom/SpecialEvent.h"
#include "game/kingdom/UserData.h"

struct StatChange {
    std::int32_t people = 0, happiness = 0, gold = 0;
    bool operator==(const StatChange&) const = default;
};

class DayCycle {
public:
    struct Count {
        bool nightFalls = false;  // this answer was the day's third by daylight
        bool dayOver = false;     // and this one the third by night: the day's end follows
    };

    // Whether the kingdom is in its night: after the day's third answer.
    static bool IsNight(const KingdomStat& kingdom);
    // Counts an answered question: three by daylight, then three by night.
    static Count CountAnswer(KingdomStat& kingdom);
    // Adds a change to the stats. Nothing is clamped: a stat below zero ends the game at the
    // day's end.
    static void Apply(KingdomStat& kingdom, StatChange change);

    // ---- the day's end, in order ----
    // As the summary closes: the next summary counts from here, and the people follow their
    // happiness. The change is returned for the caller to apply (and show).
    static StatChange Settle(KingdomStat& kingdom);
    // The buildings that yield this evening, in the order they act. Each raised building draws
    // once from `random`; one that is not raised draws nothing.
    static std::vector<const DayEndRules::BuildingYield*> Yields(const KingdomStat& kingdom,
                                                                 engine::RandomStream& random);
    static StatChange YieldChange(const DayEndRules::BuildingYield& yield);
    // Whether the pending challenge falls this evening (before the day moves on).
    static bool ChallengeFalls(const SpecialEvent* challenge, const KingdomStat& kingdom);
    // What a fallen challenge does to its stat.
    static StatChange ChallengeChange(const SpecialEvent& challenge);
    // The challenge after one has fallen, drawn for the kingdom's day and stored as pending.
    static void DrawNextChallenge(UserData& user, KingdomTables& tables, const KingdomStat& kingdom);
    // The text key of the collapse, or empty while the kingdom stands.
    static std::string_view Collapse(const KingdomStat& kingdom) { return DayEndRules::GameOverCause(kingdom); }
    // The next day begins by daylight, with a new story attempt.
    static void StartNextDay(KingdomStat& kingdom, EventSelection& selection);

    // ---- the answer ----
    // The prophet's announcement, answered with a reply to type, tells the king of the pending
    // challenge. True when it did.
    static bool TellTheKing(const KingdomEvent& event, const Selection& selection, SpecialEvent* challenge);
    // The answer remembered, for the events that follow it.
    static void RecordAnswer(KingdomStat& kingdom, const KingdomEvent& event, bool yes);
};

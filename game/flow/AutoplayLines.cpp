/*
 * Builds the JSON object for one happening in play and returns it; writing it out is left to the
 * caller. Each builder works from its arguments alone and keeps no state, so a line shows the
 * kingdom as it stands at the call. Questions and day summaries share AddStats, so both carry the
 * stats under the same keys.
 */
#include "game/flow/AutoplayLines.h"

#include <string>

#include "game/kingdom/Saturating.h"

namespace {

std::string AnswerName(GameplayWatcher::Answer answer) {
    switch (answer) {
        case GameplayWatcher::Answer::Yes: return "yes";
        case GameplayWatcher::Answer::No: return "no";
        case GameplayWatcher::Answer::None: return "none";
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when an answer is added.
    return "none";
}

void AddStats(engine::Json& line, const KingdomStat& kingdom) {
    line["people"] = kingdom.people;
    line["gold"] = kingdom.gold;
    line["happiness"] = kingdom.happiness;
}

}  // namespace

engine::Json AutoplayLines::Question(const KingdomEvent& event, GameplayWatcher::Answer answer,
                                     const KingdomStat& kingdom, bool night) {
    engine::Json line;
    line["kind"] = "question";
    // Written one above dayCount, so a count of 0 reads as day 1; at the type's limit the sum
    // stays there instead of overflowing.
    line["day"] = SaturatingAdd(kingdom.dayCount, 1);
    line["slot"] = night ? "night" : "day";
    line["event"] = event.eventId;
    line["character"] = event.characterCode;
    line["answer"] = AnswerName(answer);
    AddStats(line, kingdom);
    return line;
}

engine::Json AutoplayLines::DaySummary(const KingdomStat& kingdom) {
    engine::Json line;
    line["kind"] = "daySummary";
    line["day"] = SaturatingAdd(kingdom.dayCount, 1);
    AddStats(line, kingdom);
    line["goldChange"] = kingdom.gold - kingdom.lastGold;
    line["happinessChange"] = kingdom.happiness - kingdom.lastHappiness;
    line["peopleChange"] = kingdom.people - kingdom.lastPeople;
    return line;
}

engine::Json AutoplayLines::Challenge(const SpecialEvent& challenge) {
    engine::Json line;
    line["kind"] = "challenge";
    // An unset code or stat becomes an empty string, so the key is there on each challenge line.
    line["code"] = challenge.eventCode.value_or("");
    line["affectStat"] = challenge.affectStat.value_or("");
    line["change"] = challenge.changeStatNumber;
    return line;
}

engine::Json AutoplayLines::SideEffect(std::string_view text) {
    engine::Json line;
    line["kind"] = "sideEffect";
    line["text"] = std::string(text);
    return line;
}

engine::Json AutoplayLines::GameOver(std::string_view code, std::string_view title, std::string_view message) {
    engine::Json line;
    line["kind"] = "gameOver";
    line["title"] = std::string(title);
    line["code"] = std::string(code);
    line["message"] = std::string(message);
    return line;
}

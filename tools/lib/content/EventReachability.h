#pragma once
// Which events of a table could ever be asked. Stats, sprints, advertisements and chance are
// taken as favourable; what remains are the rules no play can get around: the repetition
// rule, the story series, and requirement cells that name events which are never asked, or
// never answered the way the cell needs (a storyteller page records no answer; a Yes-only
// question is never answered No).
#include <cstddef>
#include <string>
#include <vector>

#include "game/kingdom/KingdomEvent.h"

class EventReachability {
public:
    // `hasChallenges`: whether the challenge table can give a challenge to announce.
    EventReachability(const std::vector<KingdomEvent>& events, bool hasChallenges);

    bool CanBeAsked(std::size_t index) const { return asked_[index]; }
    // Why the event can never be asked; empty when it can.
    const std::string& Reason(std::size_t index) const { return reasons_[index]; }

    // The pieces of a condition cell as the history reads them; empty for "_".
    static std::vector<std::string> ConditionIds(const std::string& cell);

private:
    std::vector<bool> asked_;
    std::vector<std::string> reasons_;
};

#pragma once
// The story series of one event table: enough events, a storyteller page, endings of both
// kinds, and random playthroughs of each story on its own under the game's own conditions
// (stats plenty, advertisements ready) that all run out of events and reach every event.
#include <string>
#include <vector>

#include "game/kingdom/KingdomEvent.h"
#include "tools/lib/content/LintFindings.h"

class StoryLint {
public:
    static constexpr int PLAYTHROUGHS = 400;
    static constexpr std::size_t MIN_EVENTS = 5;
    static constexpr int MIN_ENDINGS = 2;  // of each kind, over all stories

    // `lines`: the table line of each event.
    static void Check(const std::vector<KingdomEvent>& events, const std::vector<int>& lines, const std::string& file,
                      LintFindings& out);
};

#pragma once
// The balance budget: a few reigns of the simulator by the wise king and by the careless ones
// (always Yes, always No), so that an author sees at once what an edit does to the game. A
// thoughtful king should rule for a month; a king who answers without reading should fall
// within about two weeks. Either broken is a warning on the event table.
#include <cstdint>
#include <string>

#include "game/kingdom/KingdomTables.h"
#include "tools/lib/content/LintFindings.h"

class BalanceLint {
public:
    static constexpr int GAMES = 16;  // a median of this many settles; the lint stays quick
    static constexpr std::int32_t WISE_MEDIAN_AT_LEAST = 30;
    static constexpr std::int32_t CARELESS_MEDIAN_AT_MOST = 15;

    // Plays on `tables` (their challenge rows are drawn, as in the game); warnings go to `file`.
    static void Check(KingdomTables& tables, const std::string& file, LintFindings& out);
};

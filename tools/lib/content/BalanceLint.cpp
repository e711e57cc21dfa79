/*
 * Plays a batch of simulated reigns for each of three kings, takes the median length and warns
 * when it falls on the wrong side of that king's limit. The wise king has a lower limit, the two
 * careless ones an upper limit.
 */
#include "tools/lib/content/BalanceLint.h"

#include "tools/lib/content/Simulation.h"

namespace {

// Prints 30.0 as "30" and 14.5 as "14.5". Any fraction comes out as .5, which fits a median of
// whole days: with an even number of games it can lie halfway between two of them.
std::string Days(double days) {
    const auto whole = static_cast<long long>(days);
    return static_cast<double>(whole) == days ? std::to_string(whole) : std::to_string(whole) + ".5";
}

}  // namespace

void BalanceLint::Check(KingdomTables& tables, const std::string& file, LintFindings& out) {
    // Without events there is no game to measure, so no balance warning is given.
    if (tables.AllEvents().empty()) return;
    struct King {
        AutoplayPolicy::Kind kind;
        const char* name;
        bool careless;
    };
    static constexpr King KINGS[] = {{AutoplayPolicy::Kind::Wise, "the wise king", false},
                                     {AutoplayPolicy::Kind::Yes, "a king who always says Yes", true},
                                     {AutoplayPolicy::Kind::No, "a king who always says No", true}};
    for (const King& king : KINGS) {
        SimulationOptions options;
        options.games = GAMES;
        options.king = king.kind;
        // Only whether the median crosses its line matters: a day past it is enough.
        options.days = king.careless ? CARELESS_MEDIAN_AT_MOST + 1 : WISE_MEDIAN_AT_LEAST;
        const double median = Simulation::Run(tables, options).summary().median;
        const std::string measured = std::string("the median reign of ") + king.name + " is " + Days(median) +
                                     " days in " + std::to_string(GAMES) + " simulated reigns";
        // The limits themselves pass: a wise median of 30 is fine and 29.5 warns, a careless one
        // of 15 is fine and 15.5 warns.
        if (!king.careless && median < WISE_MEDIAN_AT_LEAST)
            out.Warning(file, -1,
                        "balance: " + measured + ", below " + std::to_string(WISE_MEDIAN_AT_LEAST) +
                            "; a thoughtful king should rule for a month (vellmora-content simulate shows why)");
        if (king.careless && median > CARELESS_MEDIAN_AT_MOST)
            out.Warning(file, -1,
                        "balance: " + measured + ", above " + std::to_string(CARELESS_MEDIAN_AT_MOST) +
                            "; answering without reading should not rule for long (vellmora-content simulate "
                            "shows why)");
    }
}

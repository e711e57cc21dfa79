#pragma once
// Many reigns of the simulator and what an author reads from them: how long they last and how
// they end, which questions are asked and how often again, how the stories go, and the stats
// day by day. Seeds follow one another from the first, so the same options give the same report.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/flow/AutoplayPolicy.h"
#include "game/kingdom/KingdomTables.h"
#include "tools/lib/content/Simulator.h"

struct SimulationOptions {
    int games = 1000;
    AutoplayPolicy::Kind king = AutoplayPolicy::Kind::Wise;
    std::int32_t days = 60;
    std::string language = "vi";
    std::uint64_t seed = 1;  // of the first game; game i plays seed + i
};

class Simulation {
public:
    struct Spread {
        double mean = 0, deviation = 0;
    };
    struct Day {
        int reigns = 0;               // still on the throne at this day's end (the day it fell included)
        std::array<Spread, 3> stats;  // people, gold, happiness
    };
    struct Story {
        int started = 0, finished = 0, abandoned = 0;
    };
    struct Summary {
        std::int32_t shortest = 0, longest = 0;
        double lowerQuartile = 0, median = 0, upperQuartile = 0;
        double reachingDays = 0;                        // share of reigns still on the throne after all the days
        std::vector<int> lengths;                       // reigns by length: lengths[d] ended on day d
        std::vector<std::pair<std::string, int>> ends;  // how reigns end, most first
        int onChallengeEvening = 0;                     // reigns that collapsed as a challenge fell
        std::vector<std::pair<std::string, double>> happyEndings;  // share of reigns reaching each, table order
        long long questions = 0;
        std::vector<std::pair<std::string, double>> eventShares;  // share of questions, most asked first
        std::vector<std::string> neverAsked;                      // table order
        double repeatRate = 0;  // questions asked before in their reign / all questions
        int longestRunWithoutNew = 0;
        std::vector<std::pair<std::string, Story>> stories;  // the game's story list order
        std::vector<Day> days;                               // days[0] is the first
    };

    // Plays the games; `progress(done, total)` after each.
    static Simulation Run(KingdomTables& tables, const SimulationOptions& options,
                          const std::function<void(int, int)>& progress = {});

    const SimulationOptions& options() const { return options_; }
    const Summary& summary() const { return summary_; }
    const std::vector<Simulator::Reign>& reigns() const { return reigns_; }

    // What an end key says ("NoGold" → "the treasury ran dry").
    static std::string DescribeEnd(const std::string& end, std::int32_t days);
    std::string Text(const std::string& picturePath = {}) const;
    nlohmann::ordered_json Json() const;

private:
    void Summarise(const KingdomTables::EventList& events);

    SimulationOptions options_;
    std::vector<Simulator::Reign> reigns_;
    Summary summary_;
};

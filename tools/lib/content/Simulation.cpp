/*
 * Plays many reigns with a simulator and condenses them into one summary, which Text renders for
 * reading and Json for other programs. Run is the entry point: it stores the options, plays the
 * reigns one after another and then calls Summarise once. Summarise first gathers raw counts over
 * all reigns and afterwards turns them into shares, quartiles and daily averages. Events are
 * counted by their index in the table, so the list it is given must be the one the reigns were
 * played with.
 */
#include "tools/lib/content/Simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "game/kingdom/Constants.h"

namespace {

constexpr std::size_t SHOWN_EVENTS = 15;  // the text lists the most asked; the JSON has them all
constexpr std::size_t LINE_WIDTH = 100;

// Linear between the two nearest ranks.
double Quantile(const std::vector<std::int32_t>& sorted, double p) {
    if (sorted.empty()) return 0;
    // The position may fall between two values. For 10, 20, 30, 40 and p = 0.25 it is 0.75, which
    // gives 10 + 0.75 * 10 = 17.5.
    const double at = p * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    // Keeps the upper neighbour inside the list when the position is the last value, as with p = 1
    // or a single reign.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (at - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

std::string Number(double value) {
    char text[32];
    // Whole values lose their decimal: 20 prints as "20", 17.5 as "17.5".
    std::snprintf(text, sizeof text, value == std::floor(value) ? "%.0f" : "%.1f", value);
    return text;
}

std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", 100 * share);
    return text;
}

const char* KingName(AutoplayPolicy::Kind king) {
    switch (king) {
        case AutoplayPolicy::Kind::Yes: return "yes";
        case AutoplayPolicy::Kind::No: return "no";
        case AutoplayPolicy::Kind::Random: return "random";
        case AutoplayPolicy::Kind::Wise: return "wise";
    }
    // Reached only by a value outside the enumeration; every path has to return a name.
    return "wise";
}

// Words after a heading, wrapped under it.
void Wrapped(std::ostream& out, const std::vector<std::string>& words) {
    std::size_t column = 0;
    for (const std::string& word : words) {
        // The 2 is for the ", " before the word: at column 95 a word of 4 letters would make 101
        // and starts a new line. Column 0 marks a fresh line, so a word longer than the width is
        // still printed instead of wrapping forever.
        if (column > 0 && column + word.size() + 2 > LINE_WIDTH) {
            out << ",\n";
            column = 0;
        }
        out << (column == 0 ? "    " : ", ") << word;
        column += word.size() + (column == 0 ? 4 : 2);
    }
    if (column > 0) out << "\n";
}

}  // namespace

Simulation Simulation::Run(KingdomTables& tables, const SimulationOptions& options,
                           const std::function<void(int, int)>& progress) {
    Simulation simulation;
    simulation.options_ = options;
    Simulator simulator(tables);
    // A negative number of games counts as none; cast directly, it would become a huge size.
    simulation.reigns_.reserve(static_cast<std::size_t>(std::max(0, options.games)));
    for (int i = 0; i < options.games; ++i) {
        // Each reign has its own seed, counted up from the first: three games from seed 100 use
        // 100, 101 and 102.
        simulation.reigns_.push_back(
            simulator.Play(options.seed + static_cast<std::uint64_t>(i), options.king, options.days));
        // The callback is optional, and calling an empty std::function would throw.
        if (progress) progress(i + 1, options.games);
    }
    // Has to follow the loop and the storing of the options, since it reads both the reigns and
    // the number of days.
    simulation.Summarise(tables.AllEvents());
    return simulation;
}

void Simulation::Summarise(const KingdomTables::EventList& events) {
    Summary& s = summary_;
    const int games = static_cast<int>(reigns_.size());
    std::vector<std::int32_t> lengths;
    std::map<std::string, int> ends;
    std::vector<long long> asked(events.size(), 0);
    std::vector<int> happy(events.size(), 0);
    long long repeats = 0;
    std::map<std::string, Story> stories;
    // One place more than there are days, so that a reign that lasts the full number has its own
    // place. The index is the length itself.
    s.lengths.assign(static_cast<std::size_t>(std::max(0, options_.days)) + 1, 0);
    std::vector<std::array<double, 3>> sums, squares;
    std::vector<int> alive;
    for (const Simulator::Reign& reign : reigns_) {
        lengths.push_back(reign.days);
        // A length outside the histogram is left out of it but still counts in the quartiles.
        if (reign.days >= 0 && static_cast<std::size_t>(reign.days) < s.lengths.size())
            ++s.lengths[static_cast<std::size_t>(reign.days)];
        ++ends[reign.end];
        s.onChallengeEvening += reign.onChallengeEvening;
        // Starts afresh for each reign, so a question is a repeat only within the same reign.
        std::vector<bool> seen(events.size(), false);
        int run = 0;
        for (std::uint32_t index : reign.questions) {
            ++asked[index];
            if (seen[index]) {
                ++repeats;
                // Counts repeats in a row. For the questions A B A B C A the run goes 0, 0, 1, 2,
                // 0, 1: the longest is 2, and three are repeats.
                s.longestRunWithoutNew = std::max(s.longestRunWithoutNew, ++run);
            } else {
                run = 0;
            }
            seen[index] = true;
        }
        s.questions += static_cast<long long>(reign.questions.size());
        // Flags instead of a count, so an ending listed twice in one reign adds 1 and its share
        // cannot exceed 100%.
        std::vector<bool> reached(events.size(), false);
        for (std::uint32_t index : reign.happyEndings) reached[index] = true;
        for (std::size_t i = 0; i < events.size(); ++i) happy[i] += reached[i];
        for (const std::string& story : reign.storiesStarted) {
            Story& counts = stories[story];
            ++counts.started;
            // A started story that is not among the finished ones counts as abandoned, even if the
            // reign ended in the middle of it.
            const bool finished = std::find(reign.storiesFinished.begin(), reign.storiesFinished.end(), story) !=
                                  reign.storiesFinished.end();
            ++(finished ? counts.finished : counts.abandoned);
        }
        for (std::size_t d = 0; d < reign.statsByDay.size(); ++d) {
            // The three lists grow together when a reign outlasts those before it. Each new day is
            // counted in `alive` at once, so the averages below never divide by zero.
            if (d >= sums.size()) {
                sums.push_back({});
                squares.push_back({});
                alive.push_back(0);
            }
            ++alive[d];
            for (std::size_t stat = 0; stat < 3; ++stat) {
                const double value = reign.statsByDay[d][stat];
                sums[d][stat] += value;
                squares[d][stat] += value * value;
            }
        }
    }
    // Quantile and the shortest and longest reign all need the lengths in order.
    std::sort(lengths.begin(), lengths.end());
    if (!lengths.empty()) {
        s.shortest = lengths.front();
        s.longest = lengths.back();
    }
    s.lowerQuartile = Quantile(lengths, 0.25);
    s.median = Quantile(lengths, 0.5);
    s.upperQuartile = Quantile(lengths, 0.75);
    const auto reigning = ends.find(std::string(Simulator::END_REIGNING));
    s.reachingDays = games > 0 && reigning != ends.end() ? static_cast<double>(reigning->second) / games : 0;
    s.ends.assign(ends.begin(), ends.end());
    // The map delivers the ends by code, and the stable sort keeps that order among equally
    // frequent ones.
    std::stable_sort(s.ends.begin(), s.ends.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

    for (std::size_t i = 0; i < events.size(); ++i) {
        const KingdomEvent& e = events[i];
        // Only storyteller pages that hold a happy ending are listed, with a share of 0 if no
        // reign reached them.
        if (e.characterName == Constants::EVENT_NPC_NGUOI_KE_CHUYEN && !e.happyEnding.empty())
            s.happyEndings.emplace_back(e.eventId, games > 0 ? static_cast<double>(happy[i]) / games : 0);
        if (asked[i] == 0) {
            s.neverAsked.push_back(e.eventId);
        } else {
            // An event that was asked at all makes the number of questions at least 1, so this
            // division is sound.
            s.eventShares.emplace_back(e.eventId, static_cast<double>(asked[i]) / static_cast<double>(s.questions));
        }
    }
    std::stable_sort(s.eventShares.begin(), s.eventShares.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    s.repeatRate = s.questions > 0 ? static_cast<double>(repeats) / static_cast<double>(s.questions) : 0;
    // Follows the game's list of stories, so one that never started still appears, with zeros.
    for (std::string_view code : Constants::LIST_STORIES) {
        const auto found = stories.find(std::string(code));
        s.stories.emplace_back(std::string(code), found == stories.end() ? Story{} : found->second);
    }
    for (std::size_t d = 0; d < sums.size(); ++d) {
        Day day;
        day.reigns = alive[d];
        for (std::size_t stat = 0; stat < 3; ++stat) {
            // Divides by the reigns that have this day, not by all of them, so later days describe
            // only the longer reigns.
            const double mean = sums[d][stat] / alive[d];
            // The deviation is the root of the mean square less the squared mean: for 2 and 4 that
            // is 10 - 9 = 1. Rounding can push the difference just below 0, where the root would
            // be NaN, hence the max.
            day.stats[stat] = {mean, std::sqrt(std::max(0.0, squares[d][stat] / alive[d] - mean * mean))};
        }
        s.days.push_back(day);
    }
}

// Turns an end code into words. A code that is none of the fixed ones is taken for a bad ending
// and shown as it is; `days` matters only for a king still reigning.
std::string Simulation::DescribeEnd(const std::string& end, std::int32_t days) {
    if (end == Simulator::END_REIGNING) return "still reigning after " + std::to_string(days) + " days";
    if (end == Simulator::END_NO_EVENT) return "nothing left to ask";
    if (end == Simulator::END_STALLED) return "a question without buttons";
    if (end == Constants::GAME_OVER_CODE_NO_PEOPLE) return "no people left (NoPeople)";
    if (end == Constants::GAME_OVER_CODE_NO_GOLD) return "the treasury ran dry (NoGold)";
    if (end == Constants::GAME_OVER_CODE_NO_HAPPY) return "no happiness left (NoHappy)";
    if (end == Constants::GAME_OVER_CODE_TANG_THUE) return "the tax uprising (GameOverTangThue)";
    return "bad ending " + end;
}

std::string Simulation::Text(const std::string& picturePath) const {
    const Summary& s = summary_;
    std::ostringstream out;
    // The last seed is the first plus the number of reigns less 1: seed 5 and three reigns show
    // 5..7. With no reigns nothing is subtracted, as the unsigned sum could wrap below zero.
    out << "Simulated " << reigns_.size() << " reigns of up to " << options_.days << " days, king "
        << KingName(options_.king) << ", language " << options_.language << ", seeds " << options_.seed << ".."
        << options_.seed + reigns_.size() - (reigns_.empty() ? 0 : 1) << "\n\n";
    out << "Reign length (days): min " << s.shortest << ", quartiles " << Number(s.lowerQuartile) << " / "
        << Number(s.median) << " / " << Number(s.upperQuartile) << ", max " << s.longest << "; reaching day "
        << options_.days << ": " << Percent(s.reachingDays) << "\n\n";
    out << "How reigns end:\n";
    for (const auto& [end, count] : s.ends) {
        char line[160];
        // The buffer size bounds the line, so an overlong description is cut off. The temporary
        // strings behind c_str() live until the call has returned.
        std::snprintf(line, sizeof line, "  %-52s %6d  %6s\n", DescribeEnd(end, options_.days).c_str(), count,
                      Percent(reigns_.empty() ? 0 : static_cast<double>(count) / reigns_.size()).c_str());
        out << line;
    }
    out << "  (on the evening a challenge fell: " << s.onChallengeEvening << ", "
        << Percent(reigns_.empty() ? 0 : static_cast<double>(s.onChallengeEvening) / reigns_.size()) << ")\n";
    out << "\nHappy endings (share of reigns reaching each):\n";
    for (const auto& [page, share] : s.happyEndings) {
        char line[160];
        std::snprintf(line, sizeof line, "  %-40s %6s\n", page.c_str(), Percent(share).c_str());
        out << line;
    }
    out << "\nQuestions: " << s.questions << " asked, " << s.eventShares.size() << " distinct events; repeat rate "
        << Percent(s.repeatRate) << "; longest run without a new question: " << s.longestRunWithoutNew << "\n";
    out << "  most asked (share of all questions):\n";
    // Relies on Summarise having sorted the shares from high to low.
    for (std::size_t i = 0; i < s.eventShares.size() && i < SHOWN_EVENTS; ++i) {
        char line[160];
        std::snprintf(line, sizeof line, "    %-40s %6s\n", s.eventShares[i].first.c_str(),
                      Percent(s.eventShares[i].second).c_str());
        out << line;
    }
    out << "  never asked (" << s.neverAsked.size() << " events):\n";
    Wrapped(out, s.neverAsked);
    out << "\nStories (started / finished / abandoned):\n";
    for (const auto& [code, story] : s.stories) {
        char line[160];
        std::snprintf(line, sizeof line, "  %-20s %6d / %6d / %6d\n", code.c_str(), story.started, story.finished,
                      story.abandoned);
        out << line;
    }
    if (!picturePath.empty()) out << "\nPicture: " << picturePath << "\n";
    return out.str();
}

// Uses ordered_json because it keeps the order of insertion; the plain json type would sort the
// keys and lose the order by frequency.
nlohmann::ordered_json Simulation::Json() const {
    const Summary& s = summary_;
    nlohmann::ordered_json json;
    json["games"] = reigns_.size();
    json["king"] = KingName(options_.king);
    json["days"] = options_.days;
    json["language"] = options_.language;
    json["seed"] = options_.seed;
    json["reign"] = {{"min", s.shortest},    {"lowerQuartile", s.lowerQuartile},
                     {"median", s.median},   {"upperQuartile", s.upperQuartile},
                     {"max", s.longest},     {"reachingDays", s.reachingDays},
                     {"byLength", s.lengths}};
    // Made an object explicitly, so that without any reigns it is written as {} and not as null.
    nlohmann::ordered_json ends = nlohmann::ordered_json::object();
    for (const auto& [end, count] : s.ends) ends[end] = count;
    json["ends"] = ends;
    json["onChallengeEvening"] = s.onChallengeEvening;
    nlohmann::ordered_json happy = nlohmann::ordered_json::object();
    for (const auto& [page, share] : s.happyEndings) happy[page] = share;
    json["happyEndings"] = happy;
    nlohmann::ordered_json shares = nlohmann::ordered_json::object();
    for (const auto& [id, share] : s.eventShares) shares[id] = share;
    json["questions"] = {{"asked", s.questions},       {"distinct", s.eventShares.size()},
                         {"repeatRate", s.repeatRate}, {"longestRunWithoutNew", s.longestRunWithoutNew},
                         {"shares", shares},           {"neverAsked", s.neverAsked}};
    nlohmann::ordered_json stories = nlohmann::ordered_json::object();
    for (const auto& [code, story] : s.stories)
        stories[code] = {{"started", story.started}, {"finished", story.finished}, {"abandoned", story.abandoned}};
    json["stories"] = stories;
    nlohmann::ordered_json days = nlohmann::ordered_json::array();
    static constexpr const char* STATS[3] = {"people", "gold", "happiness"};
    for (std::size_t d = 0; d < s.days.size(); ++d) {
        // The index counts from 0, the written day from 1.
        nlohmann::ordered_json day = {{"day", d + 1}, {"reigns", s.days[d].reigns}};
        for (std::size_t stat = 0; stat < 3; ++stat)
            day[STATS[stat]] = {{"mean", s.days[d].stats[stat].mean}, {"deviation", s.days[d].stats[stat].deviation}};
        days.push_back(day);
    }
    json["statsByDay"] = days;
    return json;
}

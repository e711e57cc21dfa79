/*
 * Works out which events could ever be asked in a game and, for the others, writes down why not.
 * Reasons that lie in an event's own cells are found first; then a set of possible events grows
 * from the scripted ones until a pass adds nothing, and what is left is explained from the final
 * sets. The estimate is generous: day limits and the gold, people and happiness demands are not
 * looked at, and exclusions count only against the same event's requirements.
 */
#include "tools/lib/content/EventReachability.h"

#include <algorithm>
#include <array>
#include <set>

#include "game/foundation/Utils.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventConditions.h"

namespace {

// The values are used as indexes into REQUIREMENTS and into the constructor's `possible` sets, so
// their order must match the rows of that table.
enum Kind { HAPPEN, YES, NO };

struct Requirement {
    const char* cell;       // the name of the requirement cell
    const char* exclusion;  // the name of its exclusion cell
    const char* needs;      // what the cell needs of the events it names
};
constexpr std::array<Requirement, 3> REQUIREMENTS = {{{"requireHappen", "dontHappenIfHappen", "asked"},
                                                      {"requireYes", "dontHappenIfYes", "answered Yes"},
                                                      {"requireNo", "dontHappenIfNo", "answered No"}}};

// These events start the search: they are marked as asked whatever their own cells say.
bool IsScripted(const KingdomEvent& e) {
    return e.eventId == Constants::EVENT_START_GAME || e.eventId == Constants::EVENT_ANNOUNCE_MINI_GAME ||
           e.eventId == Constants::EVENT_UNLOCK_MINI_GAME;
}

bool IsStoryteller(const KingdomEvent& e) { return e.characterName == Constants::EVENT_NPC_NGUOI_KE_CHUYEN; }

// Tells whether an event can leave a mark in the history of this kind. Being asked is enough for
// HAPPEN; a Yes or No needs a page with buttons, and YesOnly rules out the No.
bool CanAnswer(const KingdomEvent& e, Kind kind) {
    if (kind == HAPPEN) return true;
    if (IsStoryteller(e) || e.buttonShow == "NoButton") return false;
    return kind == YES || e.buttonShow != "YesOnly";
}

const std::string& Cell(const KingdomEvent& e, Kind kind) {
    return kind == HAPPEN ? e.requireHappen : kind == YES ? e.requireYes : e.requireNo;
}
const std::string& ExclusionCell(const KingdomEvent& e, Kind kind) {
    return kind == HAPPEN ? e.dontHappenIfHappen : kind == YES ? e.dontHappenIfYes : e.dontHappenIfNo;
}

std::string StoryList() {
    std::string list;
    for (std::string_view story : Constants::LIST_STORIES) list += (list.empty() ? "" : ", ") + std::string(story);
    return list;
}

// A reason that holds whatever else happens in the game, or "".
std::string StaticReason(const KingdomEvent& e) {
    if (e.repeat == EventConditions::REPEAT_NOT_HAPPEN)
        return "its repeat rule is NotHappen, and only the scripted events (StartGame, ThongBaoMiniGame, "
               "UnlockMiniGame) and the challenge announcement are asked despite it";
    // An empty story is allowed and means the event belongs to no series.
    if (!e.story.empty() && std::find(Constants::LIST_STORIES.begin(), Constants::LIST_STORIES.end(), e.story) ==
                                Constants::LIST_STORIES.end())
        return "its story \"" + e.story + "\" is not one of the story series (" + StoryList() + ")";
    for (Kind kind : {HAPPEN, YES, NO}) {
        if (Cell(e, kind) == Constants::EMPTY_CELL) continue;
        std::vector<std::string> required = EventReachability::ConditionIds(Cell(e, kind));
        std::vector<std::string> excluded = EventReachability::ConditionIds(ExclusionCell(e, kind));
        // One named event is enough to meet a cell, so all of them must be excluded before the
        // cell is hopeless. Requiring A or B while excluding A still works through B; excluding
        // both does not.
        bool allExcluded = !required.empty() && std::all_of(required.begin(), required.end(), [&](const auto& id) {
            return std::find(excluded.begin(), excluded.end(), id) != excluded.end();
        });
        if (allExcluded)
            return std::string("every event its ") + REQUIREMENTS[kind].cell + " names is also in its " +
                   REQUIREMENTS[kind].exclusion + ", so meeting the one rules it out";
    }
    return "";
}

}  // namespace

// Splits a condition cell into cleaned ids. The empty-cell mark gives none; otherwise n separators
// give n + 1 ids, a blank piece between two separators included.
std::vector<std::string> EventReachability::ConditionIds(const std::string& cell) {
    std::vector<std::string> ids;
    if (cell == Constants::EMPTY_CELL) return ids;
    std::size_t start = 0;
    while (true) {
        std::size_t end = cell.find(EventConditions::LIST_SEPARATOR, start);
        std::string scratch;
        // The cleaned key is copied into `ids` before `scratch` goes away at the end of this turn.
        ids.emplace_back(Utils::CleanKey(
            std::string_view(cell).substr(start, end == std::string::npos ? end : end - start), scratch));
        if (end == std::string::npos) return ids;
        start = end + 1;
    }
}

EventReachability::EventReachability(const std::vector<KingdomEvent>& events, bool hasChallenges)
    : asked_(events.size(), false), reasons_(events.size()) {
    // These reasons do not depend on other events, so they are computed once and not in each pass
    // below.
    std::vector<std::string> fixed(events.size());
    for (std::size_t i = 0; i < events.size(); ++i) fixed[i] = StaticReason(events[i]);
    auto announcement = std::find_if(events.begin(), events.end(), [](const KingdomEvent& e) {
        return e.eventId == Constants::EVENT_ANNOUNCE_SPECIAL_EVENT;
    });

    // The ids that could be true in each history map, grown until nothing changes: an event
    // counts once the events it requires could have come before it.
    std::array<std::set<std::string, std::less<>>, 3> possible;
    // Marks the event and enters its id in each history it can reach. Both answers may go in,
    // though one asking gives just one of them, because either could be the player's choice.
    auto markAsked = [&](std::size_t i) {
        asked_[i] = true;
        for (Kind kind : {HAPPEN, YES, NO})
            if (CanAnswer(events[i], kind)) possible[kind].insert(events[i].eventId);
    };
    // The cells are joined by "and", the ids inside a cell by "or": requireHappen naming A or B
    // with requireYes naming C needs C answered Yes and either A or B asked.
    auto requirementsMet = [&](const KingdomEvent& e) {
        for (Kind kind : {HAPPEN, YES, NO}) {
            if (Cell(e, kind) == Constants::EMPTY_CELL) continue;
            std::vector<std::string> ids = ConditionIds(Cell(e, kind));
            if (std::none_of(ids.begin(), ids.end(), [&](const auto& id) { return possible[kind].contains(id); }))
                return false;
        }
        return true;
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        // The announcement is a starting point only when there are challenges to announce. Without
        // them it goes through the ordinary rules.
        bool announces = hasChallenges && announcement != events.end() &&
                         i == static_cast<std::size_t>(announcement - events.begin());
        if (IsScripted(events[i]) || announces) markAsked(i);
    }
    // Repeats because an event may stand before the one it needs. With C needing B and B needing
    // A, listed C, B, A, the passes add A, then B, then C, and a fourth finds nothing. Two events
    // that need each other never get in. Marks are not taken back, so the loop ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (asked_[i] || !fixed[i].empty() || !requirementsMet(events[i])) continue;
            markAsked(i);
            grew = true;
        }
    }

    // Explain each event left out by the first requirement nothing can meet.
    std::set<std::string, std::less<>> ids;
    for (const KingdomEvent& e : events) ids.insert(e.eventId);
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (asked_[i]) continue;
        if (!fixed[i].empty()) {
            reasons_[i] = fixed[i];
            continue;
        }
        // An event without a fixed reason was left out because some cell is unmet, so this search
        // finds one. Cells that could be met are passed over.
        for (Kind kind : {HAPPEN, YES, NO}) {
            if (Cell(events[i], kind) == Constants::EMPTY_CELL) continue;
            std::vector<std::string> required = ConditionIds(Cell(events[i], kind));
            if (std::any_of(required.begin(), required.end(),
                            [&](const auto& id) { return possible[kind].contains(id); }))
                continue;
            std::string why;
            for (const std::string& id : required) {
                why += why.empty() ? "" : "; ";
                // The cases go from the root outwards: an id that is no event, an event that is
                // never asked, and last an event that is asked but cannot give the needed answer.
                if (!ids.contains(id)) {
                    why += "\"" + id + "\" names no event";
                } else if (!possible[HAPPEN].contains(id)) {
                    why += id + " can never be asked";
                } else {
                    why += id + " is never " + REQUIREMENTS[kind].needs +
                           (kind == YES || kind == NO ? " (a storyteller page records no answer, and its buttons "
                                                        "must offer that answer)"
                                                      : "");
                }
            }
            reasons_[i] = std::string("its ") + REQUIREMENTS[kind].cell + " needs " +
                          (required.size() == 1 ? "" : "one of ") + "\"" + Cell(events[i], kind) + "\" " +
                          REQUIREMENTS[kind].needs + ": " + why;
            // One unmet cell is enough to keep the event out, so the later cells are not
            // explained.
            break;
        }
    }
}

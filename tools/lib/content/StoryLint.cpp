/*
 * Checks that the stories in the event table can be played to an end. Check counts the ending
 * pages over the whole table, then gathers each listed story's events and hands them to Walk,
 * which plays the story alone many times under the game's own conditions. What Walk reports back
 * becomes errors: a playthrough that did not run out, or an event that no playthrough asked.
 */
#include "tools/lib/content/StoryLint.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <set>

#include "engine/core/Log.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventConditions.h"
#include "game/kingdom/KingdomStat.h"

namespace {

// What the playthroughs of one story showed together: `reached` is the union of the ids asked, and
// a single playthrough that does not end turns `alwaysEnds` false.
struct Walks {
    std::set<std::string> reached;
    bool alwaysEnds = true;
};

// Playthroughs of one story alone: each step asks a random event of the story that the
// game's conditions allow, answered at random where both buttons show, until none is left
// or a bad ending stops the game. One that outlasts the story's size never runs out.
Walks Walk(const std::vector<const KingdomEvent*>& members, const std::string& story) {
    // The history logs every id it does not hold yet, which is most of them in a walk.
    const bool echo = engine::Log::Echo();
    // The echo setting is global, so the former value is put back before returning.
    engine::Log::SetEcho(false);
    Walks walks;
    const std::function<bool()> adReady = [] { return true; };
    for (int seed = 0; seed < StoryLint::PLAYTHROUGHS; ++seed) {
        // Seeding with the loop's counter makes a repeated check walk the same paths.
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        KingdomStat kingdom;
        kingdom.currentStory = story;
        // Stats at their maximum keep a condition that asks for a minimum from hiding an event.
        kingdom.gold = kingdom.people = kingdom.happiness = std::numeric_limits<std::int32_t>::max();
        const EventConditions::Inputs inputs{&kingdom, nullptr, &adReady};
        bool ranOut = false;
        // One round more than there are events: 5 events get 6 rounds, the last of which must find
        // nothing left. If an event can come up again, candidates remain and ranOut stays false.
        for (std::size_t step = 0; step <= members.size() && !ranOut; ++step) {
            std::vector<const KingdomEvent*> candidates;
            for (const KingdomEvent* e : members)
                if (EventConditions::CheckCanHappen(*e, inputs)) candidates.push_back(e);
            if (candidates.empty()) {
                ranOut = true;
                break;
            }
            const KingdomEvent& e =
                *candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
            // `inputs` points at this kingdom, so the next round's conditions see what is recorded
            // here.
            kingdom.happens->Set(e.eventId, true);
            walks.reached.insert(e.eventId);
            if (!e.badEnding.empty() && e.characterName == Constants::EVENT_NPC_NGUOI_KE_CHUYEN) ranOut = true;
            // Pages have no answer to record.
            if (e.characterName != Constants::EVENT_NPC_NGUOI_KE_CHUYEN) {
                const bool yes = e.buttonShow == "YesOnly" || std::uniform_int_distribution<int>(0, 1)(random) == 1;
                (yes ? kingdom.selectYes : kingdom.selectNo)->Set(e.eventId, true);
            }
        }
        walks.alwaysEnds = walks.alwaysEnds && ranOut;
    }
    engine::Log::SetEcho(echo);
    return walks;
}

}  // namespace

void StoryLint::Check(const std::vector<KingdomEvent>& events, const std::vector<int>& lines, const std::string& file,
                      LintFindings& out) {
    auto isPage = [](const KingdomEvent& e) { return e.characterName == Constants::EVENT_NPC_NGUOI_KE_CHUYEN; };
    int happy = 0, bad = 0;
    for (const KingdomEvent& e : events) {
        // An ending counts only on a storyteller page, the same rule by which the simulator
        // recognises one.
        happy += isPage(e) && !e.happyEnding.empty();
        bad += isPage(e) && !e.badEnding.empty();
    }
    if (happy < MIN_ENDINGS || bad < MIN_ENDINGS)
        out.Error(file, -1,
                  std::to_string(happy) + " happy and " + std::to_string(bad) +
                      " bad endings; the game needs at least " + std::to_string(MIN_ENDINGS) + " of each");
    for (std::string_view storyName : Constants::LIST_STORIES) {
        const std::string story(storyName);
        std::vector<const KingdomEvent*> members;
        for (const KingdomEvent& e : events)
            if (e.story == story) members.push_back(&e);
        if (members.empty()) continue;  // said by the event table's own check
        // A short story is still walked, so one run reports its other errors too.
        if (members.size() < MIN_EVENTS)
            out.Error(file, -1,
                      "story " + story + " has only " + std::to_string(members.size()) + " events; it needs " +
                          std::to_string(MIN_EVENTS));
        if (std::none_of(members.begin(), members.end(), [&](const KingdomEvent* e) { return isPage(*e); }))
            out.Error(file, -1, "story " + story + " has no storyteller page");
        const Walks walks = Walk(members, story);
        if (!walks.alwaysEnds)
            out.Error(file, -1,
                      "story " + story +
                          ": a playthrough never runs out of events, so the story never "
                          "ends and no other is drawn");
        // `members` points into `events`, so the pointer's distance from the start is the row: the
        // third event takes lines[2]. `lines` therefore needs an entry per event, in the same
        // order.
        for (const KingdomEvent* e : members)
            if (!walks.reached.contains(e->eventId))
                out.Error(file, lines[static_cast<std::size_t>(e - events.data())],
                          "story " + story + ": " + e->eventId + " is never reached in a playthrough of the story");
    }
}

#pragma once
// The author's simulator: whole reigns played through the game's own rule code — the event
// choice, the answers and their effects, the day's end, the challenges and the endings — by
// one of the autoplay's kings, with no scene. For one seed and king it asks the same
// questions and reaches the same numbers as the game's headless autoplay, so a balance seen
// here is the game's. An advert is always ready, as on the desktop's simulated network; the
// king never watches one, plays the speech or buys in the shop.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/AutoplayPolicy.h"
#include "game/flow/GameplayWatcher.h"
#include "game/kingdom/EventSelection.h"
#include "game/kingdom/KingdomTables.h"
#include "game/kingdom/UserData.h"

class Simulator {
public:
    // How a reign ended besides the endings of the tables (a collapse's text key, "GameOverTangThue",
    // or a bad ending's page id).
    static constexpr std::string_view END_REIGNING = "reigning";  // still on the throne after the days asked
    static constexpr std::string_view END_NO_EVENT = "noEvent";   // nothing could be asked: the game stops
    static constexpr std::string_view END_STALLED = "stalled";    // a question without buttons waits for ever

    struct Reign {
        std::uint64_t seed = 0;
        // The day the reign ended on (counted from 1), or the days asked when it lasted them.
        std::int32_t days = 0;
        std::string end;
        bool badEnding = false;                // `end` is the page of a bad ending
        bool onChallengeEvening = false;       // it collapsed the evening a challenge fell
        std::vector<std::uint32_t> questions;  // indices into the event table, in the order asked
        std::vector<std::uint32_t> happyEndings;
        std::vector<std::string> storiesStarted;
        std::vector<std::string> storiesFinished;
        // People, gold and happiness after each day's end, from the first day on.
        std::vector<std::array<std::int32_t, 3>> statsByDay;
    };

    // Plays on `tables` (one language, loaded); the pending challenge is the tables' own row,
    // as in the game, so the tables are changed as they are played.
    explicit Simulator(KingdomTables& tables);
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // One new game with the seed `vellmora --seed` takes, until an ending or `days` days.
    // `watcher`, when given, hears what the game screen would tell it.
    Reign Play(std::uint64_t seed, AutoplayPolicy::Kind king, std::int32_t days, GameplayWatcher* watcher = nullptr);

private:
    // One question or page; false once the reign has ended.
    bool PlayQuestion(Reign& reign, const AutoplayPolicy& king, GameplayWatcher* watcher);
    bool EndDay(Reign& reign, GameplayWatcher* watcher);
    void End(Reign& reign, std::string_view end, std::string_view title, const std::string& message,
             GameplayWatcher* watcher);

    KingdomTables& tables_;
    UserData user_;
    EventSelection selection_;
};

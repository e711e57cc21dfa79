#pragma once
// The kingdom being played and the question being asked, as the screen that runs play hands
// them down to the rules and to the parts that only read or change the numbers. The rules
// never reach up to that screen: it publishes what they need here when it is created, in the
// same shape as EventSelection::Needs. Every entry may be empty (no screen runs play); a
// screen's entries read as empty once the screen is gone.
#include <functional>
#include <memory>
#include <string>

#include "engine/routines/Routine.h"
#include "game/kingdom/KingdomEvent.h"
#include "game/kingdom/KingdomStat.h"

class KingdomInPlay {
public:
    struct Needs {
        std::function<std::shared_ptr<KingdomStat>()> kingdom;              // the running kingdom
        std::function<std::shared_ptr<const KingdomEvent>()> currentEvent;  // the question asked
        // Shows a message and ends when the player has closed it; the message is read again
        // when the language changes meanwhile.
        std::function<engine::Routine(std::function<std::string()>)> showMessageAndWait;
        std::function<bool()> rewardedReady;  // whether a rewarded ad could be shown
    };

    // Replaces what was published before.
    static void Publish(Needs needs);

    // The running kingdom, or null.
    static KingdomStat* Kingdom();
    static std::shared_ptr<KingdomStat> SharedKingdom();
    // The question being asked, or null.
    static std::shared_ptr<const KingdomEvent> CurrentEvent();
    // Ends at once when there is no one to show it.
    static engine::Routine ShowMessageAndWait(std::function<std::string()> message);
    // Left empty when nothing was published, so the judges see no ad service.
    static const std::function<bool()>& RewardedReady();

private:
    static inline Needs needs_;
};

#pragma once
// The two judges of an event: whether it may be drawn (`CheckCanHappen`) and whether it is a
// scripted event due right now (`CheckHappenImediately`). They read the running kingdom and
// the advertising state given to them, nothing else, so the event manager's class-wide
// versions only forward with the game screen's kingdom.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "game/kingdom/KingdomEvent.h"
#include "game/kingdom/KingdomStat.h"

class EventConditions {
public:
    struct Inputs {
        const KingdomStat* kingdom = nullptr;                     // the running kingdom
        const std::vector<std::int32_t>* eventSprints = nullptr;  // absent: every sprint
        // Whether a rewarded advertisement is loaded and ready; absent without an ad service.
        const std::function<bool()>* rewardedReady = nullptr;
    };

    static constexpr std::string_view REPEAT_ASK_1_TIME = "Ask1Time";
    static constexpr std::string_view REPEAT_UNTIL_YES = "RepeatUntilYes";
    static constexpr std::string_view REPEAT_UNTIL_NO = "RepeatUntilNo";
    static constexpr std::string_view REPEAT_NOT_HAPPEN = "NotHappen";
    static constexpr char LIST_SEPARATOR = ',';

    // Two stages, each guarded: a failure in the filters is logged and the history stage
    // runs anyway; a failure in the history stage is logged and makes the event a candidate.
    static bool CheckCanHappen(const KingdomEvent& event, const Inputs& inputs);

    // Throws std::exception when it cannot judge (no running kingdom): its caller logs that.
    static bool CheckHappenImediately(const KingdomEvent& event, const Inputs& inputs);
};

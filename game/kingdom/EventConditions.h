#pragma once
// The two judges of an event: whether it may be drawn (`CheckCanHappen`) and whether it is a
// scripted event due right now (`CheckHappenImediately`). They read the running kingdom and
// the advertising state given to them, nothing else, so the event manager's class-wide
// versions only forward with the game screen's kingdom.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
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

    // The repetition rule of an event ("Any" for every other word, compared exactly) and the
    // scripted moment its id stands for.
    enum class Repeat : std::uint8_t { Any, Ask1Time, UntilYes, UntilNo, NotHappen };
    enum class Scripted : std::uint8_t { None, StartGame, AnnounceMiniGame, UnlockMiniGame };
    static Repeat RepeatOf(std::string_view repeat);
    static Scripted ScriptedOf(std::string_view eventId);

    // Two stages, each guarded: a failure in the filters is logged and the history stage
    // runs anyway; a failure in the history stage is logged and makes the event a candidate.
    static bool CheckCanHappen(const KingdomEvent& event, const Inputs& inputs);

    // Throws std::exception when it cannot judge (no running kingdom): its caller logs that.
    static bool CheckHappenImediately(const KingdomEvent& event, const Inputs& inputs);

    // An event list's cells read once, so that the choice, which judges every event at every
    // question, only looks keys up: every id of a condition cell cleaned and hashed, the
    // repetition rule and the scripted moment as numbers. The judges give the results and
    // log the lines of the two above. The list must outlive it, unchanged (the tables' lists
    // are const).
    class Prepared {
    public:
        Prepared() = default;
        explicit Prepared(const std::vector<KingdomEvent>& events);

        // The list it was made from; null when made empty.
        const std::vector<KingdomEvent>* Events() const { return events_; }
        bool CheckCanHappen(std::size_t index, const Inputs& inputs) const;
        bool CheckHappenImediately(std::size_t index, const Inputs& inputs) const;
        // CheckCanHappen with "Ask1Time", "RepeatUntilYes" and "RepeatUntilNo" set aside:
        // whether an event used up by its repetition rule could otherwise be asked. Never a
        // "NotHappen" event, nor a scripted one, which belongs to its moment.
        bool CheckCanHappenAgain(std::size_t index, const Inputs& inputs) const;

    private:
        class Cells;
        // A cleaned id: its characters in chars_, the low half of its TextHash, and whether
        // it is the empty-cell marker, which reads false without a lookup.
        struct Key {
            std::uint32_t start = 0;
            std::uint32_t size = 0;
            std::uint32_t hash = 0;
            bool marker = false;
        };
        // One cell: its ids in keys_, whether it is a condition (not exactly "_"), and whether
        // any of its ids is more than the marker, so that reading it needs a map at all.
        struct List {
            std::uint32_t first = 0;
            std::uint32_t count = 0;
            bool condition = false;
            bool ids = false;
        };
        struct Event {
            std::uint32_t self = 0;  // the event's own id in keys_, for its repetition rule
            List cells[6];           // requireHappen, requireYes, requireNo, then the three exclusions
            Repeat repeat = Repeat::Any;
            Scripted scripted = Scripted::None;
            bool programmer = false;
        };

        // Where each key of keys_ lies in one history map: its position + 1, 0 while not found
        // there. Positions hold for the map's lineage, so a choice reads values without
        // hashing; three tables, one for each map a kingdom has.
        struct Positions {
            std::uint64_t lineage = 0;
            std::vector<std::uint32_t> at;
        };

        std::uint32_t AddKey(std::string_view raw);
        List AddList(std::string_view cell);
        std::vector<std::uint32_t>& PositionsIn(const HistoryMap& map) const {
            const std::uint64_t lineage = map.Lineage();
            for (Positions& p : positions_)
                if (p.lineage == lineage) return p.at;
            return Relearn(map);
        }
        std::vector<std::uint32_t>& Relearn(const HistoryMap& map) const;

        const std::vector<KingdomEvent>* events_ = nullptr;
        std::vector<Event> prepared_;
        std::vector<Key> keys_;
        std::string chars_;
        // A cache of lookups, not a state: the judges stay const.
        mutable Positions positions_[3];
        mutable std::uint32_t nextPositions_ = 0;
    };
};

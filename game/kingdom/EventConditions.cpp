/*
 * Judges events by one set of rule templates run over two readings of an event's condition cells:
 * RawCells parses the text at each call, Prepared::Cells uses keys cleaned and hashed beforehand.
 * CanHappen runs PassesFilters and then PassesHistoryAndStats; HappenImediately matches the
 * scripted moments against the day and answer counts. Both readings must offer the same methods
 * and log alike, so a change to one needs its twin in the other. Prepared's const judges write to
 * its position cache, so calls on one object must not overlap across threads.
 */
#include "game/kingdom/EventConditions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/Constants.h"

namespace {

using Repeat = EventConditions::Repeat;
using Scripted = EventConditions::Scripted;

// The cells by number, in the order the rules read them.
enum Cell { REQUIRE_HAPPEN, REQUIRE_YES, REQUIRE_NO, NOT_IF_HAPPEN, NOT_IF_YES, NOT_IF_NO, CELLS };

// The array follows the order of Cell, and Prepared stores its six lists by the same numbers, so a
// new or moved cell has to change in both places.
const std::string& CellText(const KingdomEvent& e, int cell) {
    const std::string* cells[CELLS] = {&e.requireHappen,      &e.requireYes,      &e.requireNo,
                                       &e.dontHappenIfHappen, &e.dontHappenIfYes, &e.dontHappenIfNo};
    return *cells[cell];
}

// Judged on the raw text, without cleaning, so a blank cell or a marker with spaces around it
// counts as a condition.
bool IsConditionText(std::string_view cell) { return cell != Constants::EMPTY_CELL; }

const HistoryMap* MapOf(const std::optional<HistoryMap>& map) { return map ? &*map : nullptr; }

const KingdomStat& RunningKingdom(const EventConditions::Inputs& inputs) {
    if (inputs.kingdom == nullptr) throw std::logic_error("there is no running kingdom");
    return *inputs.kingdom;
}

// An event's cells read from its text at every call, as the history reads keys.
class RawCells {
public:
    explicit RawCells(const KingdomEvent& e) : e_(e) {}
    bool IsCondition(int cell) const { return IsConditionText(CellText(e_, cell)); }
    bool Read(const HistoryMap* map, int cell) const {
        return Utils::ValueMultiple(map, CellText(e_, cell), EventConditions::LIST_SEPARATOR);
    }
    bool Self(const HistoryMap* map) const { return Utils::Value(map, e_.eventId); }
    Repeat RepeatRule() const { return EventConditions::RepeatOf(e_.repeat); }
    Scripted ScriptedMoment() const { return EventConditions::ScriptedOf(e_.eventId); }
    bool Programmer() const { return e_.characterCode == Constants::CHARACTER_LAP_TRINH_VIEN; }

private:
    const KingdomEvent& e_;
};

// The rules, once, over either reading of the cells. `countRepeat` false sets the three
// "used up" rules aside.
template <class Cells>
bool PassesFilters(const KingdomEvent& e, const Cells& cells, const EventConditions::Inputs& inputs, bool countRepeat) {
    // No list lets every sprint through, while an empty list lets none.
    if (inputs.eventSprints &&
        std::find(inputs.eventSprints->begin(), inputs.eventSprints->end(), e.sprint) == inputs.eventSprints->end())
        return false;
    const KingdomStat& k = RunningKingdom(inputs);
    // An event without a story passes here; one with a story needs the kingdom to be in that same
    // story, and fails when no story is running.
    if (!e.story.empty() && (!k.currentStory || e.story != *k.currentStory)) return false;
    const Repeat repeat = cells.RepeatRule();
    if (countRepeat) {
        if (repeat == Repeat::Ask1Time && cells.Self(MapOf(k.happens))) return false;
        if (repeat == Repeat::UntilYes && cells.Self(MapOf(k.selectYes))) return false;
        if (repeat == Repeat::UntilNo && cells.Self(MapOf(k.selectNo))) return false;
    }
    // Stands outside the countRepeat test, so NotHappen rejects the event in either mode.
    return repeat != Repeat::NotHappen;
}

template <class Cells>
bool PassesHistoryAndStats(const KingdomEvent& e, const Cells& cells, const EventConditions::Inputs& inputs) {
    const KingdomStat& k = RunningKingdom(inputs);
    // Index 0, 1, 2 is happened, yes, no, in step with the enum: REQUIRE_HAPPEN + 1 is REQUIRE_YES
    // and NOT_IF_HAPPEN + 1 is NOT_IF_YES, both read from the selectYes map.
    const HistoryMap* maps[3] = {MapOf(k.happens), MapOf(k.selectYes), MapOf(k.selectNo)};
    // All three lists are read before any is judged, so each logs its missing ids.
    bool required[3];
    for (int kind = 0; kind < 3; ++kind) required[kind] = cells.Read(maps[kind], REQUIRE_HAPPEN + kind);
    // The three kinds must all hold, but within one cell a single true id is enough: with
    // requireYes "A,B", a yes to B alone passes.
    for (int kind = 0; kind < 3; ++kind)
        if (cells.IsCondition(REQUIRE_HAPPEN + kind) && !required[kind]) return false;

    // An exclusion counts only beside a real requirement of the same kind.
    bool excluded[3];
    for (int kind = 0; kind < 3; ++kind) excluded[kind] = cells.Read(maps[kind], NOT_IF_HAPPEN + kind);
    // With requireYes at the marker and an id in dontHappenIfYes already answered yes, excluded[1]
    // is true but the event is not rejected.
    for (int kind = 0; kind < 3; ++kind)
        if (excluded[kind] && cells.IsCondition(REQUIRE_HAPPEN + kind)) return false;

    if (e.requireGold > 0 && k.gold < e.requireGold) return false;
    if (e.requirePeople > 0 && k.people < e.requirePeople) return false;
    if (e.requireHappy > 0 && k.happiness < e.requireHappy) return false;

    // The programmer offers an advertisement: only worth asking when one is ready.
    if (cells.Programmer()) {
        // Thrown rather than answered with false, so CanHappen logs it and keeps the event as a
        // candidate.
        if (inputs.rewardedReady == nullptr || !*inputs.rewardedReady)
            throw std::logic_error("there is no advertising service to ask for a rewarded advertisement");
        return (*inputs.rewardedReady)();
    }
    return true;
}

template <class Cells>
bool CanHappen(const KingdomEvent& e, const Cells& cells, const EventConditions::Inputs& inputs, bool countRepeat) {
    try {
        // A plain false ends the judging here; only an exception goes on to the second stage.
        // Without a running kingdom both stages throw, so two lines are logged and the event
        // counts as a candidate, unless the sprint list rejects it first.
        if (!PassesFilters(e, cells, inputs, countRepeat)) return false;
    } catch (const std::exception& failure) {
        engine::Log::Error("Check can happen error (top) at key " + e.eventId + " : " + failure.what());
    }
    try {
        return PassesHistoryAndStats(e, cells, inputs);
    } catch (const std::exception& failure) {
        engine::Log::Error("Check can happen error (bottom) at key " + e.eventId + " : " + failure.what());
        return true;
    }
}

template <class Cells>
bool HappenImediately(const Cells& cells, const EventConditions::Inputs& inputs) {
    const KingdomStat& k = RunningKingdom(inputs);
    const Repeat repeat = cells.RepeatRule();
    if (repeat == Repeat::Ask1Time && cells.Self(MapOf(k.happens))) return false;
    if (repeat == Repeat::UntilYes && cells.Self(MapOf(k.selectYes))) return false;
    switch (cells.ScriptedMoment()) {
        case Scripted::StartGame: return k.dayCount == 0 && k.morningCount == 0;
        // Due on the first day after five answers, three by daylight and two by night, just before
        // the sixth.
        case Scripted::AnnounceMiniGame: return k.dayCount == 0 && k.nightCount == 2;
        case Scripted::UnlockMiniGame: return k.dayCount == Constants::DAY_UNLOCK_MINI_GAME - 1 && k.morningCount == 0;
        case Scripted::None: break;
    }
    return false;
}

}  // namespace

EventConditions::Repeat EventConditions::RepeatOf(std::string_view repeat) {
    if (repeat == REPEAT_ASK_1_TIME) return Repeat::Ask1Time;
    if (repeat == REPEAT_UNTIL_YES) return Repeat::UntilYes;
    if (repeat == REPEAT_UNTIL_NO) return Repeat::UntilNo;
    if (repeat == REPEAT_NOT_HAPPEN) return Repeat::NotHappen;
    return Repeat::Any;
}

EventConditions::Scripted EventConditions::ScriptedOf(std::string_view eventId) {
    if (eventId == Constants::EVENT_START_GAME) return Scripted::StartGame;
    if (eventId == Constants::EVENT_ANNOUNCE_MINI_GAME) return Scripted::AnnounceMiniGame;
    if (eventId == Constants::EVENT_UNLOCK_MINI_GAME) return Scripted::UnlockMiniGame;
    return Scripted::None;
}

bool EventConditions::CheckCanHappen(const KingdomEvent& event, const Inputs& inputs) {
    return CanHappen(event, RawCells(event), inputs, true);
}

bool EventConditions::CheckHappenImediately(const KingdomEvent& event, const Inputs& inputs) {
    return HappenImediately(RawCells(event), inputs);
}

// A prepared event's cells: the same reads as Utils::Value and Utils::ValueMultiple, with
// the cleaning, splitting and hashing done beforehand.
class EventConditions::Prepared::Cells {
public:
    Cells(const Prepared& table, std::size_t index) : table_(table), e_(table.prepared_[index]) {}
    bool IsCondition(int cell) const { return e_.cells[cell].condition; }
    bool Read(const HistoryMap* map, int cell) const {
        const List& list = e_.cells[cell];
        // Most cells are the empty-cell marker, which reads false and logs nothing from a map.
        if (map != nullptr && !list.ids) return false;
        bool any = false;
        // Every id is read: the log must name each missing one.
        for (std::uint32_t i = list.first; i < list.first + list.count; ++i) any = ReadKey(map, i) || any;
        return any;
    }
    bool Self(const HistoryMap* map) const { return ReadKey(map, e_.self); }
    Repeat RepeatRule() const { return e_.repeat; }
    Scripted ScriptedMoment() const { return e_.scripted; }
    bool Programmer() const { return e_.programmer; }

private:
    bool ReadKey(const HistoryMap* map, std::uint32_t index) const {
        if (map == nullptr) {
            engine::Log::Error("Dictionary is null");
            return false;
        }
        const Key& key = table_.keys_[index];
        if (key.marker) return false;
        std::vector<std::uint32_t>& at = table_.PositionsIn(*map);
        // Stored as position plus one: a key at position 4 is kept as 5 and read with ValueAt(4),
        // leaving 0 for a key not found yet. The value itself comes from the map each time, so a
        // changed answer is seen at once.
        if (at[index] != 0) return map->ValueAt(at[index] - 1);
        return LookUp(*map, index, at);
    }

    // Kept out of line, so that the reads of found keys stay small.
    [[gnu::noinline]] bool LookUp(const HistoryMap& map, std::uint32_t index, std::vector<std::uint32_t>& at) const {
        const Key& key = table_.keys_[index];
        const std::string_view text = std::string_view(table_.chars_).substr(key.start, key.size);
        // A missing key is looked up again next time: it may have been added since.
        const std::size_t found = map.IndexOf(text, key.hash);
        if (found != HistoryMap::NPOS) {
            at[index] = static_cast<std::uint32_t>(found + 1);
            return map.ValueAt(found);
        }
        engine::Log::Error("Missing key in dictionary, key: " + std::string(text));
        return false;
    }

    const Prepared& table_;
    const Event& e_;
};

EventConditions::Prepared::Prepared(const std::vector<KingdomEvent>& events) : events_(&events) {
    prepared_.reserve(events.size());
    for (const KingdomEvent& e : events) {
        // Appended once per event, in order, so prepared_[i] belongs to events[i], as the judges
        // assume when they take one index for both.
        Event& p = prepared_.emplace_back();
        p.self = AddKey(e.eventId);
        for (int cell = 0; cell < CELLS; ++cell) p.cells[cell] = AddList(CellText(e, cell));
        p.repeat = RepeatOf(e.repeat);
        p.scripted = ScriptedOf(e.eventId);
        p.programmer = e.characterCode == Constants::CHARACTER_LAP_TRINH_VIEN;
    }
}

std::uint32_t EventConditions::Prepared::AddKey(std::string_view raw) {
    std::string scratch;
    const std::string_view cleaned = Utils::CleanKey(raw, scratch);
    // The start is the size of chars_ before the append: ids of 2 and 3 characters get starts 0
    // and 2. Offsets are kept instead of pointers because chars_ may move as it grows.
    keys_.push_back({static_cast<std::uint32_t>(chars_.size()), static_cast<std::uint32_t>(cleaned.size()),
                     static_cast<std::uint32_t>(engine::TextHash(cleaned)), cleaned == Constants::EMPTY_CELL});
    chars_.append(cleaned);
    return static_cast<std::uint32_t>(keys_.size() - 1);
}

std::vector<std::uint32_t>& EventConditions::Prepared::Relearn(const HistoryMap& map) const {
    const std::uint64_t lineage = map.Lineage();
    // Another map (a new kingdom, a loaded save): its positions are learnt afresh, in place of
    // the table read the longest ago.
    Positions& p = positions_[nextPositions_];
    // Slots are reused in turn, 0, 1, 2, 0. Reading four maps in rotation would miss every time
    // and relearn on each read.
    nextPositions_ = (nextPositions_ + 1) % 3;
    p.lineage = lineage;
    p.at.assign(keys_.size(), 0);
    return p.at;
}

EventConditions::Prepared::List EventConditions::Prepared::AddList(std::string_view cell) {
    // The first index is the one the next key will get, so the ids of a cell must be added with no
    // others in between: "A,B" added after 7 keys gives first 7, count 2.
    List list{static_cast<std::uint32_t>(keys_.size()), 0, IsConditionText(cell)};
    // Split as Utils::ValueMultiple splits: a cell without a separator is one id.
    std::size_t start = 0;
    while (true) {
        const std::size_t end = cell.find(LIST_SEPARATOR, start);
        // An empty piece is still added as an id: "A," gives count 2, and an empty cell gives one.
        const std::uint32_t key = AddKey(cell.substr(start, end == std::string_view::npos ? end : end - start));
        list.ids = list.ids || !keys_[key].marker;
        ++list.count;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return list;
}

bool EventConditions::Prepared::CheckCanHappen(std::size_t index, const Inputs& inputs) const {
    // One index serves both the event list and the prepared cells, and neither access is
    // range-checked.
    return CanHappen((*events_)[index], Cells(*this, index), inputs, true);
}

bool EventConditions::Prepared::CheckHappenImediately(std::size_t index, const Inputs& inputs) const {
    return HappenImediately(Cells(*this, index), inputs);
}

bool EventConditions::Prepared::CheckCanHappenAgain(std::size_t index, const Inputs& inputs) const {
    if (prepared_[index].scripted != Scripted::None) return false;
    return CanHappen((*events_)[index], Cells(*this, index), inputs, false);
}

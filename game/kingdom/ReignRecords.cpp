/*
 * Counts reigns and found endings, and turns those counts into JSON text and back. ReignOf and
 * DayOf reduce a kingdom to a mark and a day, RecordEnding folds them into the totals, and Encode
 * writes out what Decode later reads. Decode's last checks rest on relations between the numbers
 * that RecordEnding keeps true, so a change to the counting rule touches both.
 */
#include "game/kingdom/ReignRecords.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/Saturating.h"

namespace {

using Json = nlohmann::json;

// The file is flat: an object of numbers and strings, and one list of strings.
constexpr int MAX_DEPTH = 2;

// A missing key is no failure: `out` keeps the value the caller put there, which gives absent
// fields their defaults. A refused value leaves `out` untouched too.
bool ReadCount(const Json& json, const char* key, std::int32_t& out, std::string& whyNot) {
    const auto it = json.find(key);
    if (it == json.end()) return true;
    // The parser stores 5 as unsigned and -5 as signed, so each kind is tested in its own type
    // before narrowing: 2147483648 fails the first test, -5 the second. 3.0 is neither kind and is
    // refused.
    const bool inRange =
        (it->is_number_unsigned() && it->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()) ||
        (it->is_number_integer() && !it->is_number_unsigned() && it->get<std::int64_t>() >= 0 &&
         it->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
    if (!inRange) {
        whyNot = std::string("\"") + key + "\" is not a whole number from 0 to 2147483647";
        return false;
    }
    out = static_cast<std::int32_t>(it->get<std::int64_t>());
    return true;
}

}  // namespace

bool ReignRecords::Found(std::string_view endingId) const {
    return std::find(endingsFound.begin(), endingsFound.end(), endingId) != endingsFound.end();
}

// The days are counted even when the ending is old or its id malformed. For a reign met at day 30
// and again at day 45, the first call gives reigns 1 and daysReigned 30; the second adds 45 - 30 =
// 15 and leaves reigns at 1.
bool ReignRecords::RecordEnding(std::string_view endingId, std::string_view reign, std::int32_t day) {
    bool changed = false;
    if (IsEndingId(endingId) && !Found(endingId)) {
        endingsFound.emplace_back(endingId);
        changed = true;
    }
    // At least one day per reign, so that `reigns` stays within `daysReigned`, as Decode demands.
    day = std::max<std::int32_t>(day, 1);
    // An empty mark matches no earlier reign, so a call without one counts a new reign.
    if (!reign.empty() && reign == lastReign) {
        // The same reign again (a later ending, or the same one shown twice): only new days count.
        if (day <= lastReignDays) return changed;
        daysReigned = SaturatingAdd(daysReigned, day - lastReignDays);
    } else {
        reigns = SaturatingAdd(reigns, 1);
        daysReigned = SaturatingAdd(daysReigned, day);
        lastReign = std::string(reign);
    }
    lastReignDays = day;
    bestReign = std::max(bestReign, day);
    return true;
}

std::string ReignRecords::ReignOf(const KingdomStat& kingdom) {
    if (!kingdom.randomHouseIndexs || kingdom.randomHouseIndexs->empty()) return {};
    // FNV-1a over the house order: 24 houses give 24! orders, so two reigns never share one.
    std::uint64_t hash = 14695981039346656037ull;
    // Each index goes in as four bytes, lowest first, whatever the machine's byte order. Another
    // order or width would change the marks, and a reign already stored would be counted a second
    // time.
    for (const std::int32_t index : *kingdom.randomHouseIndexs) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= static_cast<std::uint8_t>(static_cast<std::uint32_t>(index) >> shift);
            hash *= 1099511628211ull;
        }
    }
    // 16 padded hex digits and the closing zero; such a mark passes IsEndingId, which Decode asks
    // of lastReign.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::int32_t ReignRecords::DayOf(const KingdomStat& kingdom) {
    // A negative count is taken as 0, so -3 and 0 both give day 1.
    return SaturatingAdd(std::max<std::int32_t>(kingdom.dayCount, 0), 1);
}

std::vector<ReignRecords::Ending> ReignRecords::Endings(const std::vector<KingdomEvent>& events) {
    std::vector<Ending> endings;
    for (const KingdomEvent& event : events) {
        if (event.characterName != Constants::EVENT_NPC_NGUOI_KE_CHUYEN) continue;
        // A page with both ending texts filled is listed as bad.
        const bool bad = !event.badEnding.empty();
        if (!bad && event.happyEnding.empty()) continue;
        const bool listed = std::any_of(endings.begin(), endings.end(),
                                        [&](const Ending& ending) { return ending.id == event.eventId; });
        if (!listed) endings.push_back({event.eventId, bad ? EndingKind::Bad : EndingKind::Happy});
    }
    for (std::string_view cause : {Constants::GAME_OVER_CODE_NO_PEOPLE, Constants::GAME_OVER_CODE_NO_GOLD,
                                   Constants::GAME_OVER_CODE_NO_HAPPY, Constants::GAME_OVER_CODE_TANG_THUE})
        endings.push_back({std::string(cause), EndingKind::GameOver});
    return endings;
}

bool ReignRecords::IsEndingId(std::string_view id) {
    if (id.empty() || id.size() > MAX_ID_LENGTH) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string ReignRecords::Encode() const {
    Json json = {{"version", VERSION},
                 {"endings", endingsFound},
                 {"reigns", reigns},
                 {"bestReign", bestReign},
                 {"daysReigned", daysReigned},
                 {"lastReign", lastReign},
                 {"lastReignDays", lastReignDays}};
    return json.dump(2);
}

std::optional<ReignRecords> ReignRecords::Decode(std::string_view bytes, std::string& whyNot) {
    if (bytes.size() > MAX_BYTES) {
        whyNot = "it is larger than " + std::to_string(MAX_BYTES) + " bytes";
        return std::nullopt;
    }
    if (!engine::Utf8::IsValid(bytes)) {
        whyNot = "it is not UTF-8";
        return std::nullopt;
    }
    bool tooDeep = false;
    // The root opens at depth 0, its fields come at 1 and the strings of the list at 2; a value in
    // a list inside that list comes at 3. The parser drops what is refused and reads on, so
    // `tooDeep` has to remember it. Malformed text gives a discarded value instead of an
    // exception.
    const Json json = Json::parse(
        bytes,
        [&tooDeep](int depth, Json::parse_event_t, Json&) {
            if (depth > MAX_DEPTH) tooDeep = true;
            return depth <= MAX_DEPTH;  // nothing deeper is built
        },
        false);
    if (json.is_discarded() || !json.is_object()) {
        whyNot = "it is not a JSON object";
        return std::nullopt;
    }
    if (tooDeep) {
        whyNot = "it nests deeper than records do";
        return std::nullopt;
    }
    std::int32_t version = VERSION;
    // Judged before the other fields, so that a file of another version is refused for its
    // version. A file without one counts as current.
    if (!ReadCount(json, "version", version, whyNot)) return std::nullopt;
    if (version != VERSION) {
        whyNot = "it is of version " + std::to_string(version);
        return std::nullopt;
    }
    ReignRecords records;
    if (const auto it = json.find("endings"); it != json.end()) {
        if (!it->is_array()) {
            whyNot = "\"endings\" is not a list";
            return std::nullopt;
        }
        for (const Json& id : *it) {
            if (!id.is_string() || !IsEndingId(id.get_ref<const std::string&>())) {
                whyNot = "\"endings\" holds something that is no ending's name";
                return std::nullopt;
            }
            if (!records.Found(id.get_ref<const std::string&>())) records.endingsFound.push_back(id.get<std::string>());
        }
    }
    if (!ReadCount(json, "reigns", records.reigns, whyNot) ||
        !ReadCount(json, "bestReign", records.bestReign, whyNot) ||
        !ReadCount(json, "daysReigned", records.daysReigned, whyNot) ||
        !ReadCount(json, "lastReignDays", records.lastReignDays, whyNot))
        return std::nullopt;
    if (const auto it = json.find("lastReign"); it != json.end()) {
        if (!it->is_string() || (!it->get_ref<const std::string&>().empty() && !IsEndingId(it->get<std::string>()))) {
            whyNot = "\"lastReign\" is not a reign's mark";
            return std::nullopt;
        }
        records.lastReign = it->get<std::string>();
    }
    // Every reign lasts a day at least, and no reign is longer than all of them together.
    if (records.reigns > records.daysReigned || records.bestReign > records.daysReigned ||
        records.lastReignDays > records.bestReign || (records.reigns == 0) != (records.daysReigned == 0)) {
        // For example 3 reigns in 2 days, or 0 reigns with 10 days. Missing fields count as 0
        // here, so an empty object passes, but "reigns" without "daysReigned" does not.
        whyNot = "its numbers cannot belong together";
        return std::nullopt;
    }
    return records;
}

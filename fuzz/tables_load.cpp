// The table loaders on arbitrary text, then a few questions chosen from what they loaded:
// no input may crash, hang or grow without bound. The input holds the five tables one after
// the other, separated by NUL bytes (characters, events, challenges, visit places, texts).
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/kingdom/EventSelection.h"
#include "game/kingdom/KingdomTables.h"
#include "tools/lib/content/TablesJson.h"

// Cuts the input into five table texts, loads them through a lookup by table name, dumps the
// result as JSON and then plays up to eight rounds of event selection on a new UserData. The
// random seed and the answer to whether an advert is ready come from the input's size, so the same
// input repeats the same choices. Each round prepares an event, marks it answered yes or no in
// turn, and counts a morning, so later rounds meet changed conditions.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    engine::Random::Seed(size);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    // Ends at the fifth part or at the last NUL, whichever comes first; text after a fifth NUL is
    // ignored.
    for (std::size_t start = 0; parts.size() < 5;) {
        std::size_t end = input.find('\0', start);
        parts.emplace_back(input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // "a\0b" gives two parts, so three empty ones are added to make parts[4] exist.
    parts.resize(5);
    const std::map<std::string, std::string, std::less<>> assets = {
        {KingdomTables::CharacterTableName("vi"), parts[0]},
        {KingdomTables::EventTableName("vi"), parts[1]},
        {KingdomTables::SpecialEventTableName("vi"), parts[2]},
        {KingdomTables::VisitPlaceTableName(), parts[3]},
        {KingdomTables::LocalizeTextTableName("vi"), parts[4]}};

    KingdomTables tables;
    KingdomTables::LoadReport report;
    tables.Load(
        "vi",
        [&assets](std::string_view name) -> std::optional<std::string> {
            auto found = assets.find(name);
            if (found == assets.end()) return std::nullopt;
            return found->second;
        },
        &report);
    (void)TablesJson::Dump(tables, {}).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);

    UserData user;
    bool adReady = size % 2 == 0;
    // The callbacks hold references to the locals above, which must outlive the selection.
    EventSelection selection({[&]() -> UserData& { return user; }, [&]() -> KingdomStat& { return *user.kingdomStat; },
                              [&]() -> KingdomTables& { return tables; }, [] {}, [] { return 12; },
                              [&] { return adReady; }});
    selection.RandomHouseIndexIfNeeded();
    for (int question = 0; question < 8; ++question) {
        selection.PrepareCurrentEvent();
        if (!selection.currentEvent) break;
        KingdomStat& kingdom = *user.kingdomStat;
        (question % 2 ? kingdom.selectNo : kingdom.selectYes)->Set(selection.currentEvent->eventId, true);
        // False for the first three rounds, true from the fourth on.
        if (user.specialEvent) user.specialEvent->toldTheKing = question > 2;
        if (++kingdom.morningCount == 3) selection.storyEventHappenedToday = false;
        (void)tables.GetLocalizeText(selection.currentEvent->question);
    }
    return 0;
}

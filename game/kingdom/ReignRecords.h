#pragma once
// What the player keeps from reign to reign, apart from the save (whose format is fixed): the
// endings found and the reigns' lengths, with the rule that counts each reign once. A reign
// that reaches a happy ending is counted then and plays on; when it ends later, only the days
// since are added. A reign is told apart by its house order, drawn once when it starts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/kingdom/KingdomEvent.h"
#include "game/kingdom/KingdomStat.h"

struct ReignRecords {
    enum class EndingKind { Happy, Bad, GameOver };
    struct Ending {
        std::string id;  // the storyteller page's event id, or the game-over text key
        EndingKind kind = EndingKind::Happy;
    };

    // A file this large is not a records file.
    static constexpr std::size_t MAX_BYTES = 64u << 10;
    static constexpr std::size_t MAX_ID_LENGTH = 64;
    static constexpr int VERSION = 1;

    std::vector<std::string> endingsFound;  // in the order found, each once
    std::int32_t reigns = 0;
    std::int32_t bestReign = 0;  // days
    std::int32_t daysReigned = 0;
    // The reign counted last and the day it was counted on.
    std::string lastReign;
    std::int32_t lastReignDays = 0;

    bool operator==(const ReignRecords&) const = default;

    bool Found(std::string_view endingId) const;
    // An ending reached on day `day` of `reign`: the ending is found, and the reign counted
    // once however often its endings are reached. False when nothing changed.
    bool RecordEnding(std::string_view endingId, std::string_view reign, std::int32_t day);

    // The reign's mark (empty when it has no house order yet).
    static std::string ReignOf(const KingdomStat& kingdom);
    // The day on screen: the day count starts at 0.
    static std::int32_t DayOf(const KingdomStat& kingdom);
    // Every ending a reign can meet, as the book lists them: the storyteller's ending pages in
    // table order, then the collapses of people, gold and happiness and the tax uprising.
    static std::vector<Ending> Endings(const std::vector<KingdomEvent>& events);
    // Whether `id` could name an ending at all (letters, digits and "_").
    static bool IsEndingId(std::string_view id);

    std::string Encode() const;
    // The records in `bytes`, or none with `whyNot` set: not UTF-8, not JSON, a value of the
    // wrong type or out of range, numbers that cannot belong together.
    static std::optional<ReignRecords> Decode(std::string_view bytes, std::string& whyNot);
};

// The reign records reader on arbitrary bytes. No input may crash or grow without bound;
// records that are read must be consistent, write back to the same records, and stay
// consistent when a reign's ending is counted on top of them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "game/kingdom/ReignRecords.h"

namespace {

void RequireConsistent(const ReignRecords& records) {
    if (records.reigns < 0 || records.bestReign < 0 || records.daysReigned < 0 || records.lastReignDays < 0)
        std::abort();
    if (records.reigns > records.daysReigned || records.bestReign > records.daysReigned) std::abort();
    if (records.lastReignDays > records.bestReign) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string whyNot;
    std::optional<ReignRecords> records =
        ReignRecords::Decode(std::string_view(reinterpret_cast<const char*>(data), size), whyNot);
    if (!records) {
        if (whyNot.empty()) std::abort();
        return 0;
    }
    RequireConsistent(*records);
    std::optional<ReignRecords> again = ReignRecords::Decode(records->Encode(), whyNot);
    if (!again || !(*again == *records)) std::abort();
    records->RecordEnding("NoGold", records->lastReign, 2147483647);
    records->RecordEnding("NoHappy", "0123456789abcdef", 2147483647);
    RequireConsistent(*records);
    return 0;
}

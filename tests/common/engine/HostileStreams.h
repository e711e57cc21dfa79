#pragma once
// Test helper: streams made to cost a reader far more memory or time than their size, each
// about `bytes` long. The reader's tests, its benchmark and the fuzzer's seeds use them.
#include <cstdint>
#include <string>

#include "StreamBytes.h"

namespace hostile {

// Arrays of strings whose claimed slots one run of nulls fills: 14 bytes for `slots` slots.
inline std::string NullRuns(std::size_t bytes, std::int32_t slots = 4096) {
    StreamBytes b;
    b.Header();
    for (std::int32_t id = 1; b.str().size() + 15 < bytes; ++id)
        b.Byte(17).Int32(id).Int32(slots).Byte(14).Int32(slots);
    return b.End().str();
}

// One class record that declares `members` String members with empty names: two bytes each.
inline std::string ManyMembers(std::int32_t members) {
    StreamBytes b;
    b.Header().Library(2, "L").Byte(5).Int32(1).Text("C").Int32(members);
    b.Raw(std::string(static_cast<std::size_t>(members), '\0'));  // the names' lengths
    b.Raw(std::string(static_cast<std::size_t>(members), '\1'));  // the types: String
    return b.Int32(2).End().str();
}

// An array of objects whose two classes bear one long name; its elements use them by turns,
// nine bytes an object, so a reader that compares names compares the long one each time.
inline std::string AlternatingLongNames(std::size_t bytes) {
    std::string name(bytes / 4, 'N');
    std::int32_t elements = static_cast<std::int32_t>(bytes / 4 / 9);
    StreamBytes b;
    b.Header().Library(2, "L");
    b.Byte(7).Int32(1).Byte(0).Int32(1).Int32(elements).Byte(4).Text(name).Int32(2);  // Class array
    b.Byte(5).Int32(2).Text(name).Int32(0).Int32(2);                                  // class A, object 2
    b.Byte(5).Int32(3).Text(name).Int32(0).Int32(2);                                  // class B, object 3
    for (std::int32_t i = 2; i < elements; ++i) b.Byte(1).Int32(2 + i).Int32(i % 2 == 0 ? 2 : 3);
    return b.End().str();
}

}  // namespace hostile

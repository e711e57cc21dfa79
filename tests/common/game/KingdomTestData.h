#pragma once
// Small builders for table text and events, so each test shows only the cells it is about.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/kingdom/KingdomEvent.h"
#include "game/kingdom/KingdomStat.h"

namespace testdata {

// One event line of 28 cells: a plain event with no conditions, with `cells` overriding
// columns by number.
inline std::string EventLine(const std::map<int, std::string>& cells = {}) {
    std::vector<std::string> line = {"Dan", "NongDan", "E1", "0", "_", "_",  "_", "_", "_", "_", "0", "0", "0", "",
                                     "Q?",  "Yes",     "1",  "2", "3", "No", "4", "5", "6", "0", "",  "",  "",  ""};
    for (const auto& [col, text] : cells) line[static_cast<std::size_t>(col)] = text;
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) text += (i ? "\t" : "") + line[i];
    return text;
}

// A table text: the header lines, then the given lines, joined by line feeds.
inline std::string Table(int headerLines, const std::vector<std::string>& lines) {
    std::string text;
    for (int i = 0; i < headerLines; ++i) text += "header " + std::to_string(i) + "\n";
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

// An event with no conditions.
inline KingdomEvent Event(std::string id, std::string characterCode = "NongDan") {
    KingdomEvent e;
    e.eventId = std::move(id);
    e.characterName = characterCode;
    e.characterCode = std::move(characterCode);
    e.requireHappen = e.requireYes = e.requireNo = "_";
    e.dontHappenIfHappen = e.dontHappenIfYes = e.dontHappenIfNo = "_";
    e.selectionYes.isYes = true;
    return e;
}

// How many numbers have been drawn from `stream` (the rules' by default) since the generator
// was seeded with `seed`; the stream is left where it was. Shows that a step draws exactly what
// the rules say.
inline int DrawsSince(std::uint64_t seed, engine::RandomStream& stream = engine::Random::Rules()) {
    std::uint32_t next = stream.NextUInt();
    engine::Random::Seed(seed);
    for (int n = 0; n < 10000; ++n) {
        if (stream.NextUInt() == next) {
            engine::Random::Seed(seed);
            for (int i = 0; i < n; ++i) stream.NextUInt();
            return n;
        }
    }
    return -1;
}

// A seed whose first draw in [0, n) from the rules' stream is `wanted`.
inline std::uint64_t SeedWithFirstDraw(int n, int wanted) {
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random::Seed(seed);
        if (engine::Random::Rules().Range(0, n) == wanted) {
            engine::Random::Seed(seed);
            return seed;
        }
    }
}

// A kingdom on day `dayCount` whose reign is told apart by its house order.
inline KingdomStat Reign(std::vector<std::int32_t> houses, std::int32_t dayCount) {
    KingdomStat kingdom;
    kingdom.randomHouseIndexs = std::move(houses);
    kingdom.dayCount = dayCount;
    return kingdom;
}

}  // namespace testdata

/*
 * Turns the text of the speech's two tables into vectors that follow the file's line order. Both
 * loaders share one line walker, which skips the header and splits a line into cells, and each
 * passes it a lambda that appends one entry per line. A faulty line is logged but still gets its
 * entry, so a position in the result keeps matching the line it came from.
 */
#include "game/minigame/core/MiniGameLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/TableText.h"

namespace {

// Calls `readLine(lineNumber, cells)` for every line after the header.
template <class ReadLine>
void ForEachLine(std::string_view text, std::string_view table, ReadLine&& readLine) {
    TableText::LogNonUtf8(text, table);
    std::vector<std::string_view> lines = TableText::SplitLines(text);
    // One buffer serves all the lines and holds views, so a callback must copy whatever it keeps.
    std::vector<std::string_view> cells;
    for (std::size_t i = MiniGameLoader::HEADER_LINES; i < lines.size(); ++i) {
        TableText::SplitCells(lines[i], cells);
        readLine(i, cells);
    }
}

}  // namespace

std::vector<MiniGamePhatBieuData> MiniGameLoader::LoadPhatBieuData(std::string_view text, std::string_view table) {
    std::vector<MiniGamePhatBieuData> datas;
    ForEachLine(text, table, [&datas, table](std::size_t line, const std::vector<std::string_view>& cells) {
        MiniGamePhatBieuData& data = datas.emplace_back();
        if (cells.size() >= SENTENCE_CELLS) {
            data.fullSentense = std::string(cells[0]);
            data.reaction = std::string(cells[1]);
        } else {
            engine::Log::Error(std::string(table) + " line " + std::to_string(line) + ": " +
                               std::to_string(cells.size()) + " cells, a sentence needs " +
                               std::to_string(SENTENCE_CELLS) + "; it matches nothing");
        }
    });
    return datas;
}

std::vector<MiniGameWordList> MiniGameLoader::LoadAllWords(std::string_view text, std::string_view table) {
    std::vector<MiniGameWordList> allWords;
    ForEachLine(text, table, [&allWords, table](std::size_t line, const std::vector<std::string_view>& cells) {
        // The clamp comes before the cast: a count of -1 would otherwise turn into a huge unsigned
        // number.
        auto count = static_cast<std::size_t>(std::max(TableText::ParseInt32OrZero(cells[0]), 0));
        std::size_t held = cells.size() - 1;
        // A count past the line's end takes the words there are, so a miscounted line still plays.
        if (count > held) {
            engine::Log::Error(std::string(table) + " line " + std::to_string(line) + ": the count " +
                               std::to_string(count) + " names more words than the line holds (" +
                               std::to_string(held) + ")");
        }
        auto words = cells.begin() + 1;
        // With three words on the line, a count of 2 keeps the first two and a count of 5 keeps
        // all three.
        allWords.emplace_back(words, words + static_cast<std::ptrdiff_t>(std::min(count, held)));
    });
    // An index up to three places past the last line's list therefore still finds a list, an empty
    // one.
    allWords.resize(allWords.size() + TRAILING_EMPTY_LISTS);
    return allWords;
}

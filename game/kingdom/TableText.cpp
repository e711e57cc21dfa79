/*
 * Cuts table text into lines and cells, reads whole numbers from cells, and finds the first byte
 * that is not UTF-8. The splitters share SplitInto and differ only in separator and in who owns
 * the vector. The caller's text must outlive the pieces.
 */
#include "game/kingdom/TableText.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace {

// N separators give N + 1 pieces, so empty ones keep their place: "a,,b" cut at commas gives "a",
// "" and "b", and empty text gives one empty piece.
void SplitInto(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
    pieces.clear();
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool IsNumberWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::vector<std::string_view> TableText::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    SplitInto(text, '\n', lines);
    return lines;
}

std::vector<std::string_view> TableText::SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    SplitInto(line, '\t', cells);
    return cells;
}

void TableText::SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    SplitInto(line, '\t', cells);
}

std::optional<std::int32_t> TableText::ParseInt32(std::string_view cell) {
    while (!cell.empty() && IsNumberWhiteSpace(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && IsNumberWhiteSpace(cell.back())) cell.remove_suffix(1);
    bool negative = false;
    if (!cell.empty() && (cell.front() == '+' || cell.front() == '-')) {
        negative = cell.front() == '-';
        cell.remove_prefix(1);
    }
    // Blank cells and a lone sign end here; without this they would read as 0.
    if (cell.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : cell) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping inside the loop keeps a long run of digits from overflowing value. The limit is
        // one past the int32 maximum so that -2147483648 gets through; the check after the sign is
        // applied rejects +2147483648.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<TableText::Place> TableText::FirstNonUtf8(std::string_view text) {
    if (engine::Utf8::IsValid(text)) return std::nullopt;
    int line = 0;
    std::size_t lineStart = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        if (text[pos] == '\n') {
            ++line;
            // Columns count from here: with lineStart at 10, a bad byte at 12 is column 3.
            lineStart = ++pos;
            continue;
        }
        // Next moves pos past the character, so its first byte is remembered for the column and
        // the comparison.
        const std::size_t start = pos;
        // A replacement character written in the file is UTF-8 like any other.
        if (engine::Utf8::Next(text, pos) == engine::Utf8::REPLACEMENT && text.substr(start, 3) != "\xEF\xBF\xBD")
            return Place{line, start - lineStart + 1};
    }
    return std::nullopt;
}

void TableText::LogNonUtf8(std::string_view text, std::string_view table) {
    if (const std::optional<Place> place = FirstNonUtf8(text))
        engine::Log::Error("Data table \"" + std::string(table) + "\" line " + std::to_string(place->line) +
                           ", column " + std::to_string(place->column) +
                           ": bytes that are not UTF-8, which show as a replacement mark; save the file as UTF-8");
}

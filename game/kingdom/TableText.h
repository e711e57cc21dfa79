#pragma once
// How the data tables are cut up and how their numbers read. Lines end at line feeds only
// and cells at tabs only; nothing is trimmed, so a carriage return stays in the last cell of
// its line. The pieces view the table's text: no copies.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class TableText {
public:
    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string_view> SplitCells(std::string_view line);
    // Fills `cells` again, keeping its storage, for loaders that walk many lines.
    static void SplitCells(std::string_view line, std::vector<std::string_view>& cells);

    // A decimal int32: optional leading sign, white space (tab to carriage return, space)
    // allowed around it; anything else, or a value out of range, is not a number.
    static std::optional<std::int32_t> ParseInt32(std::string_view cell);
    // The same, with 0 for a cell that is not a number.
    static std::int32_t ParseInt32OrZero(std::string_view cell) { return ParseInt32(cell).value_or(0); }

    // Where the first byte that is not UTF-8 stands: its line (from 0) and column (from 1, in
    // bytes); nothing when the whole text is UTF-8. Such bytes show as U+FFFD.
    struct Place {
        int line;
        std::size_t column;
    };
    static std::optional<Place> FirstNonUtf8(std::string_view text);
    // One error line naming the table and the first such place, when there is one.
    static void LogNonUtf8(std::string_view text, std::string_view table);
};

#include "game/kingdom/TableText.h"

namespace {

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
    if (cell.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : cell) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

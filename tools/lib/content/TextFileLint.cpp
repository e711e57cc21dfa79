#include "tools/lib/content/TextFileLint.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/kingdom/TableText.h"

namespace {

// The column (from 1, in bytes) of the line's first byte that is not UTF-8. The JSON library
// refuses invalid UTF-8 when it writes a string and names the byte; no decoder of our own.
std::optional<std::size_t> FirstNonUtf8Column(std::string_view line) {
    try {
        (void)nlohmann::json(std::string(line)).dump();
        return std::nullopt;
    } catch (const nlohmann::json::exception& failure) {
        const std::string_view what = failure.what();
        const std::size_t at = what.find("at index ");
        if (at == std::string_view::npos) return line.size();  // a sequence cut short at the end
        return std::stoul(std::string(what.substr(at + 9))) + 1;
    }
}

}  // namespace

void TextFileLint::Check(std::string_view text, const std::string& file, LintFindings& out) {
    if (text.starts_with("\xEF\xBB\xBF"))
        out.Error(file, 0, "the file starts with a byte-order mark, which becomes part of the first cell");
    if (text.ends_with('\n'))
        out.Error(file, -1, "the file ends with a line feed: the empty last line is read as one more record");
    const std::vector<std::string_view> lines = TableText::SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i);
        if (auto column = FirstNonUtf8Column(lines[i]))
            out.Error(file, line,
                      "the byte at column " + std::to_string(*column) +
                          " is not UTF-8: save the file as UTF-8 without a byte-order mark");
        if (lines[i].empty() && i + 1 < lines.size())
            out.Error(file, line, "an empty line is read as a record with empty cells");
        else if (lines[i].starts_with(' ') && !lines[i].ends_with(' '))
            out.Warning(file, line, "the line starts with a space, which stays in its first cell");
    }
}

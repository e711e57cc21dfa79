/*
 * Checks the two ends of the whole text first, then each line as TableText splits it. Nothing
 * stops at the first finding, so one line can draw both an encoding error and a warning.
 */
#include "tools/lib/content/TextFileLint.h"

#include <optional>
#include <string>

#include "game/kingdom/TableText.h"

void TextFileLint::Check(std::string_view text, const std::string& file, LintFindings& out) {
    if (text.starts_with("\xEF\xBB\xBF"))
        out.Error(file, 0, "the file starts with a byte-order mark, which becomes part of the first cell");
    if (text.ends_with('\n'))
        out.Error(file, -1, "the file ends with a line feed: the empty last line is read as one more record");
    const std::vector<std::string_view> lines = TableText::SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i);
        if (auto place = TableText::FirstNonUtf8(lines[i]))
            out.Error(file, line,
                      "the byte at column " + std::to_string(place->column) +
                          " is not UTF-8: save the file as UTF-8 without a byte-order mark");
        // The last line is left out because an empty one there is already reported by the line
        // feed check above. A line that also ends with a space draws no warning.
        if (lines[i].empty() && i + 1 < lines.size())
            out.Error(file, line, "an empty line is read as a record with empty cells");
        else if (lines[i].starts_with(' ') && !lines[i].ends_with(' '))
            out.Warning(file, line, "the line starts with a space, which stays in its first cell");
    }
}

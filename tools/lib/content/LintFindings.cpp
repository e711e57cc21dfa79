/*
 * Collects findings in the order they are reported, turning table lines counted from 0 into editor
 * lines counted from 1, and gives them back sorted, counted or as text.
 */
#include "tools/lib/content/LintFindings.h"

#include <algorithm>

std::string LintFinding::ToString() const {
    std::string where = line > 0 ? file + ":" + std::to_string(line) : file;
    return where + (severity == Severity::Error ? ": error: " : ": warning: ") + message;
}

void LintFindings::Error(const std::string& file, int tableLine, std::string message) {
    findings_.push_back({LintFinding::Severity::Error, file, tableLine + 1, std::move(message)});
}

void LintFindings::Warning(const std::string& file, int tableLine, std::string message) {
    findings_.push_back({LintFinding::Severity::Warning, file, tableLine + 1, std::move(message)});
}

std::vector<LintFinding> LintFindings::Sorted() const {
    std::vector<LintFinding> sorted = findings_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const LintFinding& a, const LintFinding& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return sorted;
}

int LintFindings::ErrorCount() const {
    return static_cast<int>(std::count_if(findings_.begin(), findings_.end(), [](const LintFinding& f) {
        return f.severity == LintFinding::Severity::Error;
    }));
}

int LintFindings::WarningCount() const { return static_cast<int>(findings_.size()) - ErrorCount(); }

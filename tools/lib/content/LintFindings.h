#pragma once
// What the content check found, each finding with its file and line, in the form editors
// and terminals understand: "text/Vellmora - Event2_vi.tsv:12: error: ...".
#include <string>
#include <vector>

struct LintFinding {
    enum class Severity { Error, Warning };

    Severity severity;
    std::string file;  // relative to the resources folder
    int line;          // counted from 1 as editors count; 0 for the file as a whole
    std::string message;

    std::string ToString() const;
};

class LintFindings {
public:
    // `tableLine` counts from 0, as the tables and the game's log do; -1 for the whole file.
    void Error(const std::string& file, int tableLine, std::string message);
    void Warning(const std::string& file, int tableLine, std::string message);

    // Sorted by file and line; findings on one line keep their order.
    std::vector<LintFinding> Sorted() const;
    int ErrorCount() const;
    int WarningCount() const;

private:
    std::vector<LintFinding> findings_;
};

#pragma once
// What loading one table found: where each record came from and which lines had to be
// logged. The game only logs; the content tool reads this to point at file and line.
#include <string>
#include <vector>

struct TableReport {
    enum class Kind { ParseError, MissingCharacter, ChangeNotNumber };
    struct Problem {
        int line;  // counted from 0, as in the log
        Kind kind;
        std::string message;
        int relatedLine = -1;  // another line the message speaks of (a first definition)
    };

    std::string tableName;
    bool found = false;
    std::vector<int> recordLines;  // the line of each loaded record, in record order
    std::vector<Problem> problems;
};

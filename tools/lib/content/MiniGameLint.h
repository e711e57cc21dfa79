#pragma once
// The speech's two tables: three word lists (a count, then the words), and the known
// sentences, each built of one word from each list, with their reactions.
#include <string>
#include <string_view>

#include "tools/lib/content/LintFindings.h"

class MiniGameLint {
public:
    static constexpr std::size_t LISTS = 3;
    static constexpr int MIN_WORDS = 8;
    static constexpr std::size_t MIN_SENTENCES = 40;

    static void Check(std::string_view words, const std::string& wordsFile, std::string_view sentences,
                      const std::string& sentencesFile, LintFindings& out);
};

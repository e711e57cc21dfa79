#pragma once
// The checks on the bytes of one text table, before any loader reads it: what the game's line
// split (at LF only, nothing trimmed) would turn into a stray record or a stray character.
#include <string>
#include <string_view>

#include "tools/lib/content/LintFindings.h"

class TextFileLint {
public:
    static void Check(std::string_view text, const std::string& file, LintFindings& out);
};

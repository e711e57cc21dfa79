#pragma once
// The interface package's XML texts (Localization_<Language>.xml): the package reads the
// second node of the file as the root and every child of a group as an entry.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/lib/content/LintFindings.h"

class PackageTextLint {
public:
    static constexpr std::string_view REQUIRED_ENTRY = "general_accept_btn";

    static void Check(std::string_view xml, const std::string& file, LintFindings& out);
    // Reports each entry of one language's file whose key the other's lacks: the package shows
    // the key itself there. Files that do not parse were reported by Check.
    static void CompareKeys(std::string_view xml, const std::string& file, std::string_view otherXml,
                            const std::string& otherLanguage, LintFindings& out);
};

#pragma once
// The interface package's XML texts (Localization_<Language>.xml): the package reads the
// second node of the file as the root and every child of a group as an entry.
#include <string>
#include <string_view>

#include "tools/lib/content/LintFindings.h"

class PackageTextLint {
public:
    static constexpr std::string_view REQUIRED_ENTRY = "general_accept_btn";

    static void Check(std::string_view xml, const std::string& file, LintFindings& out);
};

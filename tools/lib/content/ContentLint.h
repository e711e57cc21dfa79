#pragma once
// The check a content author runs before shipping: every table of every language loaded
// through the game's own loaders, then what the game would trip over or silently ignore.
// Errors are faults a player would meet; warnings are content that does nothing.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/lib/content/LintFindings.h"

class ContentLint {
public:
    static constexpr std::array<std::string_view, 2> LANGUAGES = {"vi", "en"};

    // `resources`: the folder with text/ (the tables) and sprites/ (the pictures).
    explicit ContentLint(std::filesystem::path resources);

    LintFindings Run() const;

    // The text keys the game asks for by name.
    static std::vector<std::string> RequiredTextKeys();

private:
    std::filesystem::path resources_;
};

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
    static constexpr std::size_t MIN_CHALLENGES = 12;
    static constexpr std::size_t MIN_VISIT_PLACES = 6;

    // Tables: the rules of each table and between the languages. Game: those, and what the
    // whole game needs besides (the events its code names, enough challenges, places and
    // endings, every story told through, the speech's tables, the package's XML texts).
    enum class Scope { Tables, Game };

    // `resources`: the folder with text/ (the tables) and sprites/ (the pictures).
    explicit ContentLint(std::filesystem::path resources, Scope scope = Scope::Game);

    LintFindings Run() const;

    // The text keys the game asks for by name.
    static std::vector<std::string> RequiredTextKeys();
    // The events the game's code asks for or answers by id.
    static std::vector<std::string> RequiredEvents();

private:
    std::filesystem::path resources_;
    Scope scope_;
};

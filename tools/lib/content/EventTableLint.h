#pragma once
// The checks of one language's event table: ids, condition cells, characters and their
// pictures, repetition and button words, endings, the challenge announcement, the story
// series, and events that can never be asked.
#include <optional>
#include <set>
#include <string>

#include "game/kingdom/KingdomTables.h"
#include "tools/lib/content/LintFindings.h"

class EventTableLint {
public:
    using Pictures = std::set<std::string, std::less<>>;

    // `pictures`: the sprite names there are, or nothing when there is no sprite folder.
    EventTableLint(const KingdomTables& tables, const TableReport& eventReport, std::string file,
                   const std::optional<Pictures>& pictures);

    void Check(LintFindings& out) const;

private:
    void CheckId(std::size_t index, LintFindings& out) const;
    void CheckConditions(const KingdomEvent& e, int line, LintFindings& out) const;
    void CheckCharacter(const KingdomEvent& e, int line, LintFindings& out) const;
    void CheckWordsAndEndings(const KingdomEvent& e, int line, LintFindings& out) const;
    void CheckAnnouncementAndStories(LintFindings& out) const;
    int LineOf(std::size_t index) const;

    const KingdomTables& tables_;
    const TableReport& report_;
    std::string file_;
    const std::optional<Pictures>& pictures_;
    std::set<std::string, std::less<>> ids_;
};

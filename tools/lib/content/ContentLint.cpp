#include "tools/lib/content/ContentLint.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/KingdomTables.h"
#include "game/kingdom/TableText.h"
#include "tools/lib/content/EventTableLint.h"
#include "tools/lib/content/TextAssetFolder.h"

namespace {

struct LoadedLanguage {
    std::string code;
    KingdomTables tables;
    KingdomTables::LoadReport report;
};

// The names (without extension) of every .svg and .png under the sprite folder.
std::optional<EventTableLint::Pictures> CollectPictures(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    EventTableLint::Pictures names;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::string extension = it->path().extension().string();
        if (extension == ".svg" || extension == ".png") names.insert(it->path().stem().string());
    }
    return names;
}

class LintRun {
public:
    LintRun(const std::filesystem::path& resources, LintFindings& out)
        : text_(resources / "text"), pictures_(CollectPictures(resources / "sprites")), out_(out) {}

    void Check() {
        if (!text_.Exists()) {
            out_.Error("text/", -1, "there is no text folder: the tables are read from text/ in the resources folder");
            return;
        }
        if (!pictures_) out_.Warning("sprites/", -1, "there is no sprites folder, so character pictures are not checked");
        LoadLanguages();
        for (const LoadedLanguage& language : languages_) {
            const KingdomTables::LoadReport& r = language.report;
            for (const TableReport* report : {&r.characters, &r.events, &r.specialEvents, &r.visitPlaces, &r.localizeTexts})
                CheckFile(*report);
            if (r.events.found)
                EventTableLint(language.tables, r.events, FileOf(r.events.tableName), pictures_).Check(out_);
            CheckCharacters(language);
            CheckChallenges(language);
            CheckTexts(language);
        }
        CheckVisitPlaces(languages_.front());
        CompareLanguages();
    }

private:
    void LoadLanguages() {
        // The game's log lines say the same as the findings; keep them off the terminal.
        const bool echo = engine::Log::Echo();
        engine::Log::SetEcho(false);
        for (std::string_view code : ContentLint::LANGUAGES) {
            LoadedLanguage& language = languages_.emplace_back();
            language.code = code;
            language.tables.Load(code, text_.Resolver(), &language.report);
        }
        engine::Log::SetEcho(echo);
    }

    std::string FileOf(const std::string& tableName) const {
        std::optional<std::filesystem::path> file = text_.Find(tableName);
        return "text/" + (file ? file->filename().string() : tableName);
    }

    // Once per file: the shared visit-place table belongs to every language.
    void CheckFile(const TableReport& report) {
        const std::string file = FileOf(report.tableName);
        if (!checkedFiles_.insert(file).second) return;
        if (!report.found) {
            out_.Error(file, -1, "the table is missing (looked for \"" + report.tableName +
                                     "\" in text/, with or without an extension); the game loads it empty");
            return;
        }
        for (const TableReport::Problem& problem : report.problems) {
            if (problem.kind != TableReport::Kind::ParseError) continue;
            std::string message = problem.message;
            if (problem.relatedLine >= 0) message += " at line " + std::to_string(problem.relatedLine + 1);
            out_.Error(file, problem.line, message + "; the game skips this line");
        }
        int crLines = 0;
        const std::string text = text_.Read(report.tableName).value_or("");
        for (std::string_view line : TableText::SplitLines(text))
            if (!line.empty() && line.back() == '\r') ++crLines;
        if (crLines > 0)
            out_.Warning(file, -1, std::to_string(crLines) +
                                       " lines end in CR LF; the game splits at LF only, so each CR stays in its "
                                       "line's last cell (badEnding, a text): save the file with LF line ends");
    }

    void CheckCharacters(const LoadedLanguage& language) {
        const auto& characters = language.tables.AllCharacterDatas();
        const auto& lines = language.report.characters.recordLines;
        const std::string file = FileOf(language.report.characters.tableName);
        std::map<std::string, int> firstLine;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            auto [first, added] = firstLine.try_emplace(characters[i].codeName, lines[i]);
            if (!added)
                out_.Warning(file, lines[i], "character code " + characters[i].codeName + " is already defined at line " +
                                                 std::to_string(first->second + 1) + "; the game uses the first");
        }
    }

    void CheckChallenges(const LoadedLanguage& language) {
        const TableReport& report = language.report.specialEvents;
        if (!report.found) return;
        const std::string file = FileOf(report.tableName);
        const auto& challenges = language.tables.AllSpecialEvents();
        if (challenges.empty())
            out_.Error(file, -1, "the table has no challenges, so none can be drawn");
        for (std::size_t i = 0; i < challenges.size(); ++i) {
            const SpecialEvent& challenge = *challenges[i];
            const int line = report.recordLines[i];
            if (!challenge.eventCode) {
                out_.Error(file, line, "this line of one or two cells (a blank last line counts) gives a challenge "
                                       "with no texts, which can be drawn like any other: remove it");
                continue;
            }
            const std::string& stat = *challenge.affectStat;
            if (stat != "people" && stat != "happy" && stat != "gold")
                out_.Error(file, line, "affectStat \"" + stat + "\" is not people, happy or gold: the challenge " +
                                           *challenge.eventCode + " changes no stat");
        }
    }

    void CheckVisitPlaces(const LoadedLanguage& language) {
        const auto& places = language.tables.VisitPlaceDatas();
        const TableReport& report = language.report.visitPlaces;
        for (std::size_t i = 0; i < places.size(); ++i)
            if (!places[i].codeName)
                out_.Warning(FileOf(report.tableName), report.recordLines[i],
                             "the line has fewer than 3 cells, so the place has neither code nor name");
    }

    void CheckTexts(const LoadedLanguage& language) {
        const TableReport& report = language.report.localizeTexts;
        if (!report.found) return;
        for (const std::string& key : ContentLint::RequiredTextKeys())
            if (!language.tables.LocalizeTexts().Contains(key))
                out_.Error(FileOf(report.tableName), -1,
                           "text key " + key + " is missing; the game asks for it and would show the key itself");
    }

    void CompareLanguages() {
        for (const LoadedLanguage& one : languages_) {
            for (const LoadedLanguage& other : languages_) {
                if (&one == &other) continue;
                if (one.report.events.found && other.report.events.found) {
                    std::set<std::string, std::less<>> ids;
                    for (const KingdomEvent& e : other.tables.AllEvents()) ids.insert(e.eventId);
                    const auto& events = one.tables.AllEvents();
                    for (std::size_t i = 0; i < events.size(); ++i)
                        if (!ids.contains(events[i].eventId))
                            out_.Error(FileOf(one.report.events.tableName), one.report.events.recordLines[i],
                                       "event " + events[i].eventId + " is not in the " + other.code +
                                           " table; both languages must tell the same events");
                }
                if (one.report.localizeTexts.found && other.report.localizeTexts.found) {
                    const TableReport& report = one.report.localizeTexts;
                    std::size_t i = 0;
                    for (const auto& [key, text] : one.tables.LocalizeTexts()) {
                        if (!other.tables.LocalizeTexts().Contains(key))
                            out_.Warning(FileOf(report.tableName), report.recordLines[i],
                                         "text key " + std::string(key) + " is not in the " + other.code + " table");
                        ++i;
                    }
                }
            }
        }
    }

    TextAssetFolder text_;
    std::optional<EventTableLint::Pictures> pictures_;
    LintFindings& out_;
    std::vector<LoadedLanguage> languages_;
    std::set<std::string> checkedFiles_;
};

}  // namespace

ContentLint::ContentLint(std::filesystem::path resources) : resources_(std::move(resources)) {}

LintFindings ContentLint::Run() const {
    LintFindings findings;
    LintRun(resources_, findings).Check();
    return findings;
}

std::vector<std::string> ContentLint::RequiredTextKeys() {
    std::vector<std::string> keys = {std::string(Constants::GAME_OVER_CODE_NO_PEOPLE),
                                     std::string(Constants::GAME_OVER_CODE_NO_GOLD),
                                     std::string(Constants::GAME_OVER_CODE_NO_HAPPY),
                                     std::string(Constants::GAME_OVER_CODE_TANG_THUE)};
    auto numbered = [&keys](const std::string& prefix, std::initializer_list<int> numbers) {
        for (int n : numbers) keys.push_back(prefix + std::to_string(n));
    };
    numbered("HouseCode", {1, 2, 3, 4, 5, 6});
    numbered("UICode", {14, 15, 16, 19, 20, 21});
    numbered("PetName", {1, 2, 3, 4, 5, 6});
    numbered("CityName", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    numbered("MiniGame", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    return keys;
}

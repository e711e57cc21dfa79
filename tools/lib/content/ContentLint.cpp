/*
 * Loads the game tables of each language and gathers findings about them, first table by table,
 * then between the languages, then for the game as a whole. ContentLint keeps the folder and the
 * scope; each Run() builds a LintRun, which holds the loaded tables, their load reports and the
 * sprite names while its steps fill one LintFindings. Most steps walk the loaded records by index
 * and look up the same index in the report's recordLines to place a finding. Line numbers count
 * from 0 here, and -1 marks a finding about a whole file.
 */
#include "tools/lib/content/ContentLint.h"

#include "tools/lib/content/BalanceLint.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <tuple>

#include "engine/core/Log.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/KingdomTables.h"
#include "game/kingdom/TableText.h"
#include "game/kingdom/AnswerEffects.h"
#include "tools/lib/content/BalanceLint.h"
#include "tools/lib/content/EventTableLint.h"
#include "tools/lib/content/MiniGameLint.h"
#include "tools/lib/content/PackageTextLint.h"
#include "tools/lib/content/StoryLint.h"
#include "tools/lib/content/TextAssetFolder.h"
#include "tools/lib/content/TextFileLint.h"

namespace {

// One language's tables beside the report of how they loaded. The two must stay in step:
// recordLines[i] of a report is the line that record i came from, so sorting or filtering the
// records alone would send findings to the wrong lines.
struct LoadedLanguage {
    std::string code;
    KingdomTables tables;
    KingdomTables::LoadReport report;
};

// The names (without extension) of every .svg and .png under the sprite folder.
std::optional<EventTableLint::Pictures> CollectPictures(const std::filesystem::path& folder) {
    // The error_code overloads report an unreadable folder without throwing. An absent folder
    // gives nullopt, which callers must keep apart from an empty set: the first means there is
    // nothing to check against, the second that no picture exists.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    EventTableLint::Pictures names;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Subfolders are dropped from the name, so "court/king.svg" and "king.png" both give
        // "king" and the set holds it once. The extension is compared with its case, so "king.PNG"
        // is not collected.
        std::string extension = it->path().extension().string();
        if (extension == ".svg" || extension == ".png") names.insert(it->path().stem().string());
    }
    return names;
}

// The state of a single lint run. The steps share languages_ and checkedFiles_, so an object
// serves for one Check() only: a second call would add the languages again and skip the files
// already seen.
class LintRun {
public:
    // The sprite names are gathered once, since both languages are checked against the same
    // pictures. `out` is held by reference and has to outlive the run.
    LintRun(const std::filesystem::path& resources, ContentLint::Scope scope, LintFindings& out)
        : text_(resources / "text"), pictures_(CollectPictures(resources / "sprites")), scope_(scope), out_(out) {}

    // Runs the steps in the order they depend on: loading fills languages_, and the later steps
    // read it. Calling front() is valid because LoadLanguages adds one entry per code in
    // LANGUAGES, even when a table was not found.
    void Check() {
        // Without this stop, each table of each language would be reported as missing, hiding the
        // one real cause.
        if (!text_.Exists()) {
            out_.Error("text/", -1, "there is no text folder: the tables are read from text/ in the resources folder");
            return;
        }
        // A missing sprite folder is a warning and the run goes on, as the tables can still be
        // checked without pictures.
        if (!pictures_)
            out_.Warning("sprites/", -1, "there is no sprites folder, so character pictures are not checked");
        LoadLanguages();
        for (const LoadedLanguage& language : languages_) {
            const KingdomTables::LoadReport& r = language.report;
            for (const TableReport* report :
                 {&r.characters, &r.events, &r.specialEvents, &r.visitPlaces, &r.localizeTexts})
                CheckFile(*report);
            // A table that was not found already has its finding from CheckFile, so its contents
            // are not checked as well. Other steps guard on `found` for the same reason.
            if (r.events.found)
                EventTableLint(language.tables, r.events, FileOf(r.events.tableName), pictures_).Check(out_);
            CheckCharacters(language);
            CheckChallenges(language);
            CheckTexts(language);
        }
        // The visit places are one table shared by the languages, so checking the first language's
        // copy is enough; a loop would repeat each finding.
        CheckVisitPlaces(languages_.front());
        CompareLanguages();
        if (scope_ == ContentLint::Scope::Game) CheckGame();
    }

private:
    void LoadLanguages() {
        // The game's log lines say the same as the findings; keep them off the terminal.
        const bool echo = engine::Log::Echo();
        // The echo setting belongs to the whole process, so the old value is saved above and put
        // back after the loading rather than simply switched on.
        engine::Log::SetEcho(false);
        for (std::string_view code : ContentLint::LANGUAGES) {
            // The reference is good until the next emplace_back, which may move the vector's
            // elements. It is used within this turn of the loop only, and Load gets the address of
            // the report inside the same element.
            LoadedLanguage& language = languages_.emplace_back();
            language.code = code;
            language.tables.Load(code, text_.Resolver(), &language.report);
        }
        engine::Log::SetEcho(echo);
    }

    // Gives the name findings show for a table: the real file name with its extension if the file
    // is found, else the bare table name, so that a missing table can still be named.
    std::string FileOf(const std::string& tableName) const {
        std::optional<std::filesystem::path> file = text_.Find(tableName);
        return "text/" + (file ? file->filename().string() : tableName);
    }

    // Once per file: the shared visit-place table belongs to every language.
    void CheckFile(const TableReport& report) {
        const std::string file = FileOf(report.tableName);
        // insert() tells whether the name is new. With two languages sharing the visit-place file,
        // the second visit returns here and its problems are listed once.
        if (!checkedFiles_.insert(file).second) return;
        if (!report.found) {
            out_.Error(file, -1,
                       "the table is missing (looked for \"" + report.tableName +
                           "\" in text/, with or without an extension); the game loads it empty");
            return;
        }
        for (const TableReport::Problem& problem : report.problems) {
            // Other kinds of problem are passed over here. A change that is not a number is a
            // warning, while a parse error costs the player the whole line and so is an error.
            if (problem.kind == TableReport::Kind::ChangeNotNumber) out_.Warning(file, problem.line, problem.message);
            if (problem.kind != TableReport::Kind::ParseError) continue;
            std::string message = problem.message;
            if (problem.relatedLine >= 0) message += " at line " + std::to_string(problem.relatedLine + 1);
            out_.Error(file, problem.line, message + "; the game skips this line");
        }
        int crLines = 0;
        // The raw text is read again because the loaded tables no longer show how the file was
        // written, such as its line ends.
        const std::string text = text_.Read(report.tableName).value_or("");
        TextFileLint::Check(text, file, out_);
        for (std::string_view line : TableText::SplitLines(text))
            if (!line.empty() && line.back() == '\r') ++crLines;
        // One finding carries the count for the file; a table saved with CR LF would otherwise
        // give one per line.
        if (crLines > 0)
            out_.Warning(file, -1,
                         std::to_string(crLines) +
                             " lines end in CR LF; the game splits at LF only, so each CR stays in its "
                             "line's last cell (badEnding, a text): save the file with LF line ends");
    }

    // Looks for codes defined twice and for characters who ask a question without a title or name.
    // Both loops rely on characters[i] and lines[i] describing the same record.
    void CheckCharacters(const LoadedLanguage& language) {
        const auto& characters = language.tables.AllCharacterDatas();
        const auto& lines = language.report.characters.recordLines;
        const std::string file = FileOf(language.report.characters.tableName);
        std::map<std::string, int> firstLine;
        // The characters whose questions show their title and name (storyteller pages show none).
        std::set<std::string, std::less<>> asking;
        // The test is on the event's character name and what is kept is its code, so a character
        // used just for storyteller pages may have an empty title and name.
        for (const KingdomEvent& e : language.tables.AllEvents())
            if (e.characterName != Constants::EVENT_NPC_NGUOI_KE_CHUYEN) asking.insert(e.characterCode);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            auto [first, added] = firstLine.try_emplace(characters[i].codeName, lines[i]);
            if (!added)
                out_.Warning(file, lines[i],
                             "character code " + characters[i].codeName + " is already defined at line " +
                                 std::to_string(first->second + 1) + "; the game uses the first");
            if (asking.contains(characters[i].codeName) &&
                (characters[i].titleName.empty() || characters[i].characterRealName.empty()))
                out_.Error(
                    file, lines[i],
                    "character " + characters[i].codeName + " has an empty title or name, which the question shows");
        }
    }

    // Checks the rows of the challenge table, partly through the loaded record and partly through
    // the raw cells, since a cell that failed to parse looks like a real 0 once loaded.
    void CheckChallenges(const LoadedLanguage& language) {
        const TableReport& report = language.report.specialEvents;
        if (!report.found) return;
        const std::string file = FileOf(report.tableName);
        const auto& challenges = language.tables.AllSpecialEvents();
        // SplitLines returns views into this string, so it has to stay alive and unchanged while
        // lines_ is read below.
        const std::string text = text_.Read(report.tableName).value_or("");
        lines_ = TableText::SplitLines(text);
        if (challenges.empty()) out_.Error(file, -1, "the table has no challenges, so none can be drawn");
        for (std::size_t i = 0; i < challenges.size(); ++i) {
            const SpecialEvent& challenge = *challenges[i];
            const int line = report.recordLines[i];
            // An unset eventCode marks a row too short to carry texts. The `continue` matters, as
            // the code is dereferenced further down.
            if (!challenge.eventCode) {
                out_.Error(file, line,
                           "this line of one or two cells (a blank last line counts) gives a challenge "
                           "with no texts, which can be drawn like any other: remove it");
                continue;
            }
            const std::vector<std::string_view> cells = TableText::SplitCells(lines_[static_cast<std::size_t>(line)]);
            // Cells count from 0. The second bound stops at the end of a shorter row: with 7
            // cells, columns 5 and 6 are tested and the absent 7 and 8 are not reported.
            for (std::size_t c = 5; c <= 8 && c < cells.size(); ++c)
                if (!TableText::ParseInt32(cells[c]))
                    out_.Error(file, line,
                               "column " + std::to_string(c) + " is not a number: \"" + std::string(cells[c]) +
                                   "\"; the game reads 0");
            const std::string description = challenge.description.value_or("");
            if (description.find_first_of("#\"") != std::string::npos)
                out_.Error(file, line, "the description is quoted in a dialog: it may hold no '#' and no '\"'");
            // Trailing spaces are ignored, so "We need grain. " is still warned about. An empty or
            // all-space description has no such position and gives npos, which must be ruled out
            // before indexing.
            if (description.find_last_not_of(" ") != std::string::npos &&
                description[description.find_last_not_of(" ")] == '.')
                out_.Warning(file, line, "the quoted description should not end with a full stop");
            const std::string& stat = *challenge.affectStat;
            // The three names are matched exactly, so "Gold" or a name followed by a space is an
            // error too.
            if (stat != "people" && stat != "happy" && stat != "gold")
                out_.Error(file, line,
                           "affectStat \"" + stat + "\" is not people, happy or gold: the challenge " +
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
        // The required keys are checked in each language by itself, so a key absent from both
        // tables is still found; comparing the tables with each other would not show it.
        for (const std::string& key : ContentLint::RequiredTextKeys())
            if (!language.tables.LocalizeTexts().Contains(key))
                out_.Error(FileOf(report.tableName), -1,
                           "text key " + key + " is missing; the game asks for it and would show the key itself");
    }

    // What must be the same in every language: the events in one order and all but their
    // texts, the cast, and the challenges' codes, stats and amounts.
    void CompareWithFirstLanguage(const LoadedLanguage& first, const LoadedLanguage& other) {
        // Rows are paired by position, not by id, because the order itself is part of what must
        // agree.
        const auto& events = first.tables.AllEvents();
        const auto& otherEvents = other.tables.AllEvents();
        const std::string eventFile = FileOf(other.report.events.tableName);
        // The name column is translated; only whether it makes a storyteller page is shared.
        auto shared = [](const KingdomEvent& e) {
            // The tuple lists what both tables must share, and its equality compares field by
            // field. A new rule column in KingdomEvent has to be added here to be compared; a
            // translated column must stay out.
            return std::tuple(e.characterName == Constants::EVENT_NPC_NGUOI_KE_CHUYEN, e.characterCode, e.dayLimit,
                              e.requireHappen, e.requireYes, e.requireNo, e.dontHappenIfHappen, e.dontHappenIfYes,
                              e.dontHappenIfNo, e.requireGold, e.requirePeople, e.requireHappy, e.repeat, e.story,
                              e.buttonShow, e.happyEnding, e.badEnding, e.selectionYes.changeGold,
                              e.selectionYes.changePeople, e.selectionYes.changeHappiness, e.selectionNo.changeGold,
                              e.selectionNo.changePeople, e.selectionNo.changeHappiness, e.sprint);
        };
        // Runs to the end of the shorter table. Events beyond it are found by the id comparison in
        // CompareLanguages.
        for (std::size_t i = 0; i < otherEvents.size() && i < events.size(); ++i) {
            const int line = other.report.events.recordLines[i];
            if (otherEvents[i].eventId != events[i].eventId) {
                out_.Error(eventFile, line,
                           "event " + otherEvents[i].eventId + " stands where the " + first.code + " table has " +
                               events[i].eventId +
                               "; both languages list the events "
                               "in one order");
                // After one row out of place the rest are shifted too. If row 5 was left out, row
                // 5 here meets the first table's row 5 while holding its row 6, and so on, so one
                // finding is enough.
                break;
            }
            if (shared(otherEvents[i]) != shared(events[i]))
                out_.Error(
                    eventFile, line,
                    "event " + otherEvents[i].eventId + " differs from the " + first.code + " table outside its texts");
        }
        // Comparing whole vectors catches a missing, an extra and a moved character alike, which
        // is why the finding names the table and no line.
        std::vector<std::string> codes, otherCodes;
        for (const CharacterData& c : first.tables.AllCharacterDatas()) codes.push_back(c.codeName);
        for (const CharacterData& c : other.tables.AllCharacterDatas()) otherCodes.push_back(c.codeName);
        if (codes != otherCodes)
            out_.Error(FileOf(other.report.characters.tableName), -1,
                       "the character codes differ from the " + first.code + " table's (or their order)");
        // The rows are held through pointers, so their values are copied out; comparing the
        // pointers would always differ between two tables. An unset code or stat counts as "", and
        // order matters.
        auto challenges = [](const LoadedLanguage& l) {
            std::vector<std::tuple<std::string, std::string, std::int32_t>> list;
            for (const auto& c : l.tables.AllSpecialEvents())
                list.emplace_back(c->eventCode.value_or(""), c->affectStat.value_or(""), c->changeStatNumber);
            return list;
        };
        if (challenges(first) != challenges(other))
            out_.Error(FileOf(other.report.specialEvents.tableName), -1,
                       "the challenges differ from the " + first.code + " table's in codes, stats or amounts");
    }

    void CompareLanguages() {
        for (std::size_t i = 1; i < languages_.size(); ++i) CompareWithFirstLanguage(languages_.front(), languages_[i]);
        for (const LoadedLanguage& one : languages_) {
            // Each pair is taken in both directions, because a finding is placed in the table that
            // has the entry: an event found just in "en" shows up when `one` is "en".
            for (const LoadedLanguage& other : languages_) {
                if (&one == &other) continue;
                // Both tables must be there, or a missing one would make each event of the other a
                // finding.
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
                    // The iteration gives no index, so i counts along to find the key's line in
                    // recordLines. It has to advance for keys that match as well. A one-sided key
                    // is a warning here; the keys the game needs are errors in CheckTexts.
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

    // The demands of the whole game, tested on the first language. CompareLanguages has run by
    // then and has reported where the other tables depart from it.
    void CheckGame() {
        const LoadedLanguage& first = languages_.front();
        const auto& events = first.tables.AllEvents();
        const std::string eventFile = FileOf(first.report.events.tableName);
        auto find = [&](std::string_view id) {
            return std::find_if(events.begin(), events.end(), [&](const KingdomEvent& e) { return e.eventId == id; });
        };
        if (first.report.events.found) {
            for (const std::string& id : ContentLint::RequiredEvents())
                if (find(id) == events.end())
                    out_.Error(eventFile, -1, "event " + id + " is missing; the game's code asks for it by id");
            for (const AnswerEffects::Building& building : AnswerEffects::BUILDINGS) {
                auto e = find(building.raisedBy);
                // An absent building event is passed over, since RequiredEvents() includes these
                // ids and the loop above has reported it. The distance from begin() is the event's
                // index, which finds its line.
                if (e != events.end() && (e->buttonShow != "YesOnly" || e->requireYes == Constants::EMPTY_CELL))
                    out_.Error(eventFile, first.report.events.recordLines[static_cast<std::size_t>(e - events.begin())],
                               "building event " + e->eventId + " must be YesOnly and need a proposal's Yes");
            }
            StoryLint::Check(events, first.report.events.recordLines, eventFile, out_);
        }
        const auto& challenges = first.tables.AllSpecialEvents();
        std::set<std::string> stats;
        // The set must equal the three names exactly. Twelve challenges over gold and people alone
        // fail, and so does a fourth value, including the "" that an unset stat adds.
        for (const auto& c : challenges) stats.insert(c->affectStat.value_or(""));
        if (first.report.specialEvents.found && (challenges.size() < ContentLint::MIN_CHALLENGES ||
                                                 stats != std::set<std::string>{"gold", "happy", "people"}))
            out_.Error(FileOf(first.report.specialEvents.tableName), -1,
                       std::to_string(challenges.size()) + " challenges; the game needs at least " +
                           std::to_string(ContentLint::MIN_CHALLENGES) + " over the three stats");
        if (first.report.visitPlaces.found && first.tables.VisitPlaceDatas().size() < ContentLint::MIN_VISIT_PLACES)
            out_.Error(FileOf(first.report.visitPlaces.tableName), -1,
                       std::to_string(first.tables.VisitPlaceDatas().size()) + " places; the city needs " +
                           std::to_string(ContentLint::MIN_VISIT_PLACES));
        CheckMiniGame();
        const std::pair<const char*, const char*> packageTexts[] = {{"Localization_Vietnamese", "Vietnamese"},
                                                                    {"Localization_English", "English"}};
        std::vector<std::optional<std::string>> xmls;
        for (const auto& [name, language] : packageTexts) {
            const std::string file = FileOf(name);
            // The slot is added even when the file is missing, so xmls[i] keeps matching
            // packageTexts[i] in the comparison below, which skips the empty slots.
            if (std::optional<std::string> xml = xmls.emplace_back(text_.Read(name)))
                PackageTextLint::Check(*xml, file, out_);
            else
                out_.Error(file, -1, "the package's texts are missing");
        }
        // Keys are compared both ways, as each call is given one text as the subject and the other
        // as the reference.
        for (std::size_t i = 0; i < xmls.size(); ++i)
            for (std::size_t j = 0; j < xmls.size(); ++j)
                if (i != j && xmls[i] && xmls[j])
                    PackageTextLint::CompareKeys(*xmls[i], FileOf(packageTexts[i].first), *xmls[j],
                                                 packageTexts[j].second, out_);
        // Last: the reigns draw the challenge rows as the game does. The numbers are the same in
        // every language (compared above), so one language's reigns stand for all.
        if (first.report.events.found) BalanceLint::Check(languages_.front().tables, eventFile, out_);
    }

    void CheckMiniGame() {
        // Each language's speech tables are checked alone, then against the Vietnamese ones:
        // word k of list j and sentence i are one another's translations, so the counts and
        // the crowd's reactions line up.
        std::optional<std::pair<std::vector<std::size_t>, std::vector<std::string>>> first;
        for (const std::string_view language : {"vi", "en"}) {
            const std::string wordsName =
                KingdomTables::SpeechTableName(Constants::FILE_NAME_MINI_GAME_PHAT_BIEU_ALL_WORD, language);
            const std::string sentencesName =
                KingdomTables::SpeechTableName(Constants::FILE_NAME_MINI_GAME_PHAT_BIEU_DATA, language);
            std::optional<std::string> words = text_.Read(wordsName), sentences = text_.Read(sentencesName);
            // The pairs hold pointers to avoid copying the texts, so *text is the optional and
            // **text its string. Each table is tested by itself, so when both are missing both are
            // reported.
            for (const auto& [name, text] : {std::pair{&wordsName, &words}, std::pair{&sentencesName, &sentences}}) {
                if (*text)
                    TextFileLint::Check(**text, FileOf(*name), out_);
                else
                    out_.Error(FileOf(*name), -1, "the speech's table is missing");
            }
            // The remaining checks need the words and the sentences together, so a language with
            // one table missing takes no part in the comparison.
            if (!words || !sentences) continue;
            MiniGameLint::Check(*words, FileOf(wordsName), *sentences, FileOf(sentencesName), out_);
            auto shape = std::pair{SpeechWordCounts(*words), SpeechReactions(*sentences)};
            // The first language with both tables sets the shape. That is "vi" when its tables
            // exist; if they do not, "en" lands here and there is nothing left to compare it with.
            if (!first) {
                first = std::move(shape);
                continue;
            }
            if (shape.first != first->first)
                out_.Error(FileOf(wordsName), -1,
                           "the word lists differ in number or length from the vi table's; "
                           "each word stands where its translation does");
            if (shape.second != first->second)
                out_.Error(FileOf(sentencesName), -1,
                           "the sentences differ in number or reactions from the vi "
                           "table's; each sentence stands where its translation does");
        }
    }

    // The number of words of each list (the lines after the header).
    static std::vector<std::size_t> SpeechWordCounts(std::string_view text) {
        std::vector<std::size_t> counts;
        const auto lines = TableText::SplitLines(text);
        // Starts at 1 to pass the header. The first cell of a row is not counted as a word, so a
        // row of 9 cells counts 8; empty lines, such as the one after a final line end, add no
        // list.
        for (std::size_t i = 1; i < lines.size(); ++i)
            if (!lines[i].empty()) counts.push_back(TableText::SplitCells(lines[i]).size() - 1);
        return counts;
    }
    // The crowd's reaction of each sentence, in order.
    static std::vector<std::string> SpeechReactions(std::string_view text) {
        std::vector<std::string> reactions;
        const auto lines = TableText::SplitLines(text);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            const auto cells = TableText::SplitCells(lines[i]);
            // A row without a second cell still adds an entry, "", so the number of sentences
            // stays right and the later ones keep their positions.
            reactions.emplace_back(cells.size() > 1 ? cells[1] : "");
        }
        return reactions;
    }

    TextAssetFolder text_;
    // nullopt when there is no sprite folder; EventTableLint is handed it as it is.
    std::optional<EventTableLint::Pictures> pictures_;
    ContentLint::Scope scope_;
    LintFindings& out_;
    // In the order of ContentLint::LANGUAGES, so the front is the language the others are measured
    // against.
    std::vector<LoadedLanguage> languages_;
    std::vector<std::string_view> lines_;  // of the table being checked
    std::set<std::string> checkedFiles_;
};

}  // namespace

ContentLint::ContentLint(std::filesystem::path resources, Scope scope)
    : resources_(std::move(resources)), scope_(scope) {}

// Each call reads the folder afresh and keeps nothing, so edited files are seen by the next Run().
LintFindings ContentLint::Run() const {
    LintFindings findings;
    LintRun(resources_, scope_, findings).Check();
    return findings;
}

std::vector<std::string> ContentLint::RequiredEvents() {
    std::vector<std::string> ids;
    for (std::string_view id :
         {Constants::EVENT_START_GAME, Constants::EVENT_ANNOUNCE_MINI_GAME, Constants::EVENT_UNLOCK_MINI_GAME,
          Constants::EVENT_ANNOUNCE_SPECIAL_EVENT, Constants::EVENT_GAME_OVER_TANG_THUE, Constants::EVENT_XEM_QUANG_CAO,
          AnswerEffects::EVENT_RAISE_TAXES})
        ids.emplace_back(id);
    // Answered by id in the answer effects.
    for (const char* id : {"NhaThoPhuongPhapDietChuot", "DiBatTrom", "ThuNhanHiepSiLangThang", "XinTienXayNhaTho",
                           "ChoTienMuaNuoc", "ChoTienMuaBanh", "DuaQuanDiXamLuoc"})
        ids.emplace_back(id);
    // Taken from the game's own building list, so a building added there is required here without
    // a change to this function.
    for (const AnswerEffects::Building& building : AnswerEffects::BUILDINGS) ids.emplace_back(building.raisedBy);
    return ids;
}

std::vector<std::string> ContentLint::RequiredTextKeys() {
    std::vector<std::string> keys = {
        std::string(Constants::GAME_OVER_CODE_NO_PEOPLE), std::string(Constants::GAME_OVER_CODE_NO_GOLD),
        std::string(Constants::GAME_OVER_CODE_NO_HAPPY), std::string(Constants::GAME_OVER_CODE_TANG_THUE)};
    // Joins prefix and number: "UICode" with 14 gives "UICode14". The numbers are written out
    // because they need not be consecutive; UICode17 and UICode18, for one, are not required.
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

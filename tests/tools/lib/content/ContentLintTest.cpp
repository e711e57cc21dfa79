#include "tools/lib/content/ContentLint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/kingdom/TableText.h"

namespace {

namespace fs = std::filesystem;

// A copy of the fixture resources that one case may damage.
class Resources {
public:
    explicit Resources(const std::string& name)
        : root_(fs::path(testing::TempDir()) / ("lint_" + name + "_" + std::to_string(getpid()))) {
        fs::remove_all(root_);
        fs::copy(fs::path(VELLMORA_FIXTURES_DIR) / "tables" / "resources", root_, fs::copy_options::recursive);
    }
    // The shipped tables and character pictures, for what only a whole game has.
    static Resources Shipped(const std::string& name) {
        Resources r(name);
        fs::remove_all(r.root_);
        const fs::path shipped = fs::path(VELLMORA_SOURCE_DIR) / "resources";
        fs::create_directories(r.root_ / "sprites");
        fs::copy(shipped / "text", r.root_ / "text", fs::copy_options::recursive);
        fs::copy(shipped / "sprites" / "characters", r.root_ / "sprites" / "characters", fs::copy_options::recursive);
        return r;
    }
    Resources(Resources&& other) noexcept : root_(std::move(other.root_)) { other.root_.clear(); }
    ~Resources() {
        if (!root_.empty()) fs::remove_all(root_);
    }

    const fs::path& Root() const { return root_; }
    fs::path Text(const std::string& table) const { return root_ / "text" / (table + ".tsv"); }

    std::string Read(const std::string& table) const {
        std::ifstream in(Text(table), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const std::string& table, const std::string& text) const {
        std::ofstream(Text(table), std::ios::binary) << text;
    }
    // Sets one cell; lines and columns count from 0 as the tables do.
    void SetCell(const std::string& table, int line, int col, const std::string& value) const {
        EditLines(table, [&](std::vector<std::string>& lines) {
            std::vector<std::string_view> views = TableText::SplitCells(lines[static_cast<std::size_t>(line)]);
            std::vector<std::string> cells(views.begin(), views.end());
            cells[static_cast<std::size_t>(col)] = value;
            std::string joined;
            for (std::size_t i = 0; i < cells.size(); ++i) joined += (i ? "\t" : "") + cells[i];
            lines[static_cast<std::size_t>(line)] = joined;
        });
    }
    // The table line (from 0) of the first line whose cell `col` is `value`.
    int LineWith(const std::string& table, int col, const std::string& value) const {
        const std::string text = Read(table);
        const std::vector<std::string_view> lines = TableText::SplitLines(text);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::vector<std::string_view> cells = TableText::SplitCells(lines[i]);
            if (static_cast<int>(cells.size()) > col && cells[static_cast<std::size_t>(col)] == value)
                return static_cast<int>(i);
        }
        ADD_FAILURE() << table << " has no line with " << value;
        return 0;
    }
    void RemoveLine(const std::string& table, int line) const {
        EditLines(table, [&](std::vector<std::string>& lines) { lines.erase(lines.begin() + line); });
    }

private:
    void EditLines(const std::string& table, const std::function<void(std::vector<std::string>&)>& edit) const {
        std::string text = Read(table);
        std::vector<std::string_view> views = TableText::SplitLines(text);
        std::vector<std::string> lines(views.begin(), views.end());
        edit(lines);
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
        Write(table, joined);
    }

    fs::path root_;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const LintFindings& findings) {
    std::vector<std::string> lines;
    for (const LintFinding& finding : findings.Sorted()) lines.push_back(finding.ToString());
    return lines;
}

const std::string EVENTS_VI = "Vellmora - Event2_vi";
const std::string EVENTS_EN = "Vellmora - Event2_en";
// Table lines of the fixture's events (from 0); findings count from 1.
constexpr int START_GAME = 2, SPECIAL_EVENT = 3, ASK_CHURCH = 4, BUILD_CHURCH = 5, HARVEST = 8, LU_CHUOT = 9,
              HAPPY_END = 16;
std::string Vi(int tableLine) { return "text/Vellmora - Event2_vi.tsv:" + std::to_string(tableLine + 1) + ": "; }
std::string En(int tableLine) { return "text/Vellmora - Event2_en.tsv:" + std::to_string(tableLine + 1) + ": "; }

TEST(ContentLint, TheFixtureResourcesAreClean) {
    Resources resources("clean");
    LintFindings findings = ContentLint(resources.Root(), ContentLint::Scope::Tables).Run();
    EXPECT_EQ(Lines(findings), std::vector<std::string>{});
}

struct FaultCase {
    const char* name;
    std::function<void(const Resources&)> damage;
    std::vector<std::string> expected;  // findings that must be among those reported
};

// Each case damages its own copy of the resources; every finding it expects must be reported.
template <std::size_t N>
void ExpectFindings(const FaultCase (&cases)[N], const std::function<Resources(const std::string&)>& copy,
                    ContentLint::Scope scope) {
    for (const FaultCase& c : cases) {
        Resources resources = copy(c.name);
        c.damage(resources);
        std::vector<std::string> lines = Lines(ContentLint(resources.Root(), scope).Run());
        for (const std::string& expected : c.expected)
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.find(expected) != std::string::npos; }))
                << c.name << "\nexpected: " << expected << "\ngot:\n"
                << ::testing::PrintToString(lines);
    }
}

TEST(ContentLint, EachFaultIsReportedWithFileAndLine) {
    const FaultCase cases[] = {
        {"parse error",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 10, "x"); },
         {Vi(HARVEST) + "error: column 10 (requireGold) is not a number: \"x\"; the game skips this line",
          En(HARVEST) + "error: event MuaTot is not in the vi table; both languages must tell the same events"}},
        {"a change that is not a number",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 21, "5x"); },
         {Vi(HARVEST) + "warning: column 21 (No changeHappiness) is not a number: \"5x\"; all three changes of the "
                        "answer count as 0"}},
        {"condition id naming no event",
         [](const Resources& r) { r.SetCell(EVENTS_VI, BUILD_CHURCH, 5, "XinTienXayNhaTh0"); },
         {Vi(BUILD_CHURCH) + "error: requireYes names XinTienXayNhaTh0, which is no event of this table",
          Vi(BUILD_CHURCH) +
              "warning: event XayNhaTho can never be asked: its requireYes needs \"XinTienXayNhaTh0\" answered "
              "Yes: \"XinTienXayNhaTh0\" names no event",
          Vi(HAPPY_END) + "warning: event KetThucCoHau can never be asked: its requireYes needs \"XayNhaTho\" answered "
                          "Yes: XayNhaTho can never be asked"}},
        {"id in the wrong case",
         [](const Resources& r) { r.SetCell(EVENTS_VI, BUILD_CHURCH, 5, "xintienxaynhatho"); },
         {Vi(BUILD_CHURCH) + "error: requireYes names xintienxaynhatho, which is no event of this table (ids are "
                             "case-sensitive: did you mean XinTienXayNhaTho?)"}},
        {"empty condition cell",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 4, ""); },
         {Vi(HARVEST) + "error: requireHappen is empty; write _ for no condition (an empty cell names the empty id, so "
                        "the requirement is never met)"}},
        {"empty marker with white space",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 6, "_ "); },
         {Vi(HARVEST) + "error: requireNo holds \"_ \": only a cell of exactly _ means no condition, so this "
                        "requirement is never met"}},
        {"unknown character",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 1, "Ghost"); },
         {Vi(HARVEST) + "error: character code \"Ghost\" is not in the character table, so the question has no name to "
                        "show",
          Vi(HARVEST) + "error: character \"Ghost\" has no picture (sprites/**/Ghost.svg or .png); the previous "
                        "character's picture would walk in"}},
        {"missing picture",
         [](const Resources& r) { fs::remove(r.Root() / "sprites" / "characters" / "ThayTu.svg"); },
         {Vi(ASK_CHURCH) + "error: character \"ThayTu\" has no picture (sprites/**/ThayTu.svg or .png); the previous "
                           "character's picture would walk in"}},
        {"duplicate event id",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 2, "XinTienXayNhaTho"); },
         {Vi(HARVEST) + "error: event id XinTienXayNhaTho is already used at line 5; the two share one history entry, "
                        "so ids must be unique"}},
        {"id with a space around it",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 2, "MuaTot "); },
         {Vi(HARVEST) +
          "error: event id \"MuaTot \" has white space or a line break around it; condition cells trim the "
          "ids they name, so none can ever name this one: write \"MuaTot\""}},
        {"story without events",
         [](const Resources& r) { r.SetCell(EVENTS_EN, LU_CHUOT, 24, ""); },
         {"text/Vellmora - Event2_en.tsv: warning: story LuChuot has no events: when it is drawn, the day's story "
          "attempt finds nothing"}},
        {"story that is no series",
         [](const Resources& r) { r.SetCell(EVENTS_VI, LU_CHUOT, 24, "LuChuott"); },
         {Vi(LU_CHUOT) +
          "warning: event LuChuot1 can never be asked: its story \"LuChuott\" is not one of the story series "
          "(LuChuot, KhoBau, NuHoangTuyet, SieuTrom, LoveStory, ThanhGuomDietRong, EmGaiElfMatTich)"}},
        {"NotHappen outside the script",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 13, "NotHappen"); },
         {Vi(HARVEST) + "warning: event MuaTot can never be asked: its repeat rule is NotHappen, and only the scripted "
                        "events (StartGame, ThongBaoMiniGame, UnlockMiniGame) and the challenge announcement are asked "
                        "despite it"}},
        {"requirement of an answer the buttons never offer",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 6, "StartGame"); },
         {Vi(HARVEST) +
          "warning: event MuaTot can never be asked: its requireNo needs \"StartGame\" answered No: "
          "StartGame is never answered No (a storyteller page records no answer, and its buttons must offer "
          "that answer)"}},
        {"requirement ruled out by its own exclusion",
         [](const Resources& r) {
             r.SetCell(EVENTS_VI, HARVEST, 4, "StartGame");
             r.SetCell(EVENTS_VI, HARVEST, 7, "SpecialEvent,StartGame");
         },
         {Vi(HARVEST) + "warning: event MuaTot can never be asked: every event its requireHappen names is also in its "
                        "dontHappenIfHappen, so meeting the one rules it out"}},
        {"exclusion without a requirement",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 8, "StartGame"); },
         {Vi(HARVEST) +
          "warning: dontHappenIfYes is ignored because requireYes is _: an exclusion only applies beside a "
          "requirement of the same kind"}},
        {"repeat rule in the wrong case",
         [](const Resources& r) { r.SetCell(EVENTS_VI, START_GAME, 13, "ask1time"); },
         {Vi(START_GAME) +
          "warning: repeat \"ask1time\" is not Ask1Time (repetition rules are compared exactly), so the "
          "event repeats freely"}},
        {"ending on a question",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 27, "1"); },
         {Vi(HARVEST) + "warning: badEnding is set, but only storyteller pages (characterName NguoiKeChuyen) end the "
                        "game; here it is ignored"}},
        {"CR LF line ends",
         [](const Resources& r) {
             std::string text = r.Read(EVENTS_EN), crlf;
             for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             r.Write(EVENTS_EN, crlf);
         },
         {"text/Vellmora - Event2_en.tsv: warning: 16 lines end in CR LF; the game splits at LF only, so each CR "
          "stays in its line's last cell (badEnding, a text): save the file with LF line ends"}},
        {"carriage return left in a storyteller's ending",
         [](const Resources& r) { r.SetCell(EVENTS_EN, HAPPY_END, 27, "\r"); },
         {En(HAPPY_END) + "error: badEnding holds only \"\\r\" (a CR LF line end leaves its CR here), which still "
                          "ends the game badly at this storyteller page"}},
        {"announcement that tells nothing",
         [](const Resources& r) { r.SetCell(EVENTS_VI, SPECIAL_EVENT, 19, ""); },
         {Vi(SPECIAL_EVENT) +
          "error: the No answer of SpecialEvent is empty: choosing it tells the king nothing, so the "
          "announcement comes back at every question"}},
        {"no announcement",
         [](const Resources& r) { r.SetCell(EVENTS_EN, SPECIAL_EVENT, 2, "SpecialEvent2"); },
         {"text/Vellmora - Event2_en.tsv: error: no event has the id SpecialEvent: the king can never be told of a "
          "challenge, and while he is not, no question can be asked"}},
        {"event in one language only",
         [](const Resources& r) { r.RemoveLine(EVENTS_EN, HARVEST); },
         {Vi(HARVEST) + "error: event MuaTot is not in the en table; both languages must tell the same events"}},
        {"missing text key",
         [](const Resources& r) { r.RemoveLine("Vellmora - Localize Text_en", 42); },
         {"text/Vellmora - Localize Text_en.tsv: error: text key MiniGame9 is missing; the game asks for it and "
          "would show the key itself",
          "text/Vellmora - Localize Text_vi.tsv:43: warning: text key MiniGame9 is not in the en table"}},
        {"repeated text key",
         [](const Resources& r) { r.SetCell("Vellmora - Localize Text_vi", 2, 0, "NoPeople"); },
         {"text/Vellmora - Localize Text_vi.tsv:3: error: the key \"NoPeople\" is already defined at line 2; the "
          "game skips this line",
          "text/Vellmora - Localize Text_vi.tsv: error: text key NoGold is missing; the game asks for it and would "
          "show the key itself"}},
        {"stat a challenge cannot change",
         [](const Resources& r) { r.SetCell("Vellmora - EventSpecial_vi", 3, 4, "hapy"); },
         {"text/Vellmora - EventSpecial_vi.tsv:4: error: affectStat \"hapy\" is not people, happy or gold: the "
          "challenge DichBenh changes no stat"}},
        {"blank last line of challenges",
         [](const Resources& r) { r.Write("Vellmora - EventSpecial_vi", r.Read("Vellmora - EventSpecial_vi") + "\n"); },
         {"text/Vellmora - EventSpecial_vi.tsv:5: error: this line of one or two cells (a blank last line counts) "
          "gives a challenge with no texts, which can be drawn like any other: remove it"}},
        {"short challenge line",
         [](const Resources& r) {
             r.Write("Vellmora - EventSpecial_en", r.Read("Vellmora - EventSpecial_en") + "\nA\tB\tC");
         },
         {"text/Vellmora - EventSpecial_en.tsv:5: error: the line has 3 cells (a challenge needs 9); the game skips "
          "this line"}},
        {"no challenges",
         [](const Resources& r) { r.Write("Vellmora - EventSpecial_en", "code\nheader"); },
         {"text/Vellmora - EventSpecial_en.tsv: error: the table has no challenges, so none can be drawn"}},
        {"repeated character",
         [](const Resources& r) { r.SetCell("Vellmora - Character_en", 2, 0, "VuaCha"); },
         {"text/Vellmora - Character_en.tsv:3: warning: character code VuaCha is already defined at line 2; the game "
          "uses the first"}},
        {"short visit place",
         [](const Resources& r) { r.Write("Vellmora - Visit Places", r.Read("Vellmora - Visit Places") + "\nDao"); },
         {"text/Vellmora - Visit Places.tsv:4: warning: the line has fewer than 3 cells, so the place has neither "
          "code nor name"}},
        {"byte-order mark",
         [](const Resources& r) {
             r.Write("Vellmora - Character_en", "\xEF\xBB\xBF" + r.Read("Vellmora - Character_en"));
         },
         {"text/Vellmora - Character_en.tsv:1: error: the file starts with a byte-order mark, which becomes part of "
          "the first cell"}},
        {"bytes that are not UTF-8",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 14, "Mùa \xFF tốt"); },
         {Vi(HARVEST) + "error: the byte at column 53 is not UTF-8: save the file as UTF-8 without a byte-order "
                        "mark"}},
        {"line feed at the end",
         [](const Resources& r) { r.Write("Vellmora - Visit Places", r.Read("Vellmora - Visit Places") + "\n"); },
         {"text/Vellmora - Visit Places.tsv: error: the file ends with a line feed: the empty last line is read as "
          "one more record"}},
        {"markup in a question",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 14, "<b>Harvest</b>"); },
         {Vi(HARVEST) + "error: the question holds < or >: typed texts are shown letter by letter, so markup would "
                        "be typed out"}},
        {"a question of separators only",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 14, "##"); },
         {Vi(HARVEST) + "error: the question is empty or only '#': it has no sentence to type before its buttons"}},
        {"an empty question",
         [](const Resources& r) { r.SetCell(EVENTS_EN, HARVEST, 14, ""); },
         {En(HARVEST) + "error: the question is empty or only '#': it has no sentence to type before its buttons"}},
        {"an answer of separators only",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 19, "#"); },
         {Vi(HARVEST) + "error: the no answer is empty or only '#', so choosing it types nothing"}},
        {"a question without buttons",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 25, "NoButton"); },
         {Vi(HARVEST) + "error: a character's question without buttons can never be answered",
          En(HARVEST) + "error: event MuaTot differs from the vi table outside its texts"}},
        {"a repeat word that is none",
         [](const Resources& r) { r.SetCell(EVENTS_VI, HARVEST, 13, "Often"); },
         {Vi(HARVEST) + "warning: repeat \"Often\" is no repetition rule, so the event repeats freely"}},
        {"languages in another order",
         [](const Resources& r) { r.SetCell(EVENTS_EN, HARVEST, 2, "MuaXau"); },
         {En(HARVEST) + "error: event MuaXau stands where the vi table has MuaTot; both languages list the events in "
                        "one order"}},
        {"a quoted challenge description",
         [](const Resources& r) { r.SetCell("Vellmora - EventSpecial_vi", 2, 2, "Rats #1"); },
         {"text/Vellmora - EventSpecial_vi.tsv:3: error: the description is quoted in a dialog: it may hold no '#' "
          "and no '\"'"}},
        {"missing table",
         [](const Resources& r) { fs::remove(r.Text("Vellmora - Character_en")); },
         {"text/Vellmora - Character_en: error: the table is missing (looked for \"Vellmora - Character_en\" in "
          "text/, with or without an extension); the game loads it empty"}},
    };
    ExpectFindings(
        cases, [](const std::string& name) { return Resources(name); }, ContentLint::Scope::Tables);
}

TEST(ContentLint, WarningsAloneAreNoErrors) {
    Resources resources("counts");
    for (const std::string& events : {EVENTS_VI, EVENTS_EN}) resources.SetCell(events, HARVEST, 8, "StartGame");
    LintFindings findings = ContentLint(resources.Root(), ContentLint::Scope::Tables).Run();
    EXPECT_EQ(findings.ErrorCount(), 0);
    EXPECT_EQ(findings.WarningCount(), 2);  // one in each language

    Resources none("none");
    fs::remove_all(none.Root() / "text");
    EXPECT_EQ(Lines(ContentLint(none.Root(), ContentLint::Scope::Tables).Run()),
              std::vector<std::string>{
                  "text/: error: there is no text folder: the tables are read from text/ in the resources folder"});
}

TEST(ContentLint, TheShippedGameHasWhatTheGameNeeds) {
    Resources clean = Resources::Shipped("shipped");
    LintFindings findings = ContentLint(clean.Root()).Run();
    EXPECT_EQ(findings.ErrorCount(), 0) << ::testing::PrintToString(Lines(findings));

    const FaultCase cases[] = {
        {"required event missing",
         [](const Resources& r) { r.RemoveLine(EVENTS_VI, r.LineWith(EVENTS_VI, 2, "DiBatTrom")); },
         {"text/Vellmora - Event2_vi.tsv: error: event DiBatTrom is missing; the game's code asks for it by id"}},
        {"building without its proposal",
         [](const Resources& r) { r.SetCell(EVENTS_VI, r.LineWith(EVENTS_VI, 2, "XayQuanRuou"), 5, "_"); },
         {"building event XayQuanRuou must be YesOnly and need a proposal's Yes"}},
        {"story event never reached",
         [](const Resources& r) {
             // Its first event made to require itself.
             const std::string text = r.Read(EVENTS_VI);
             const int line = r.LineWith(EVENTS_VI, 24, "LuChuot");
             const std::string id(
                 TableText::SplitCells(TableText::SplitLines(text)[static_cast<std::size_t>(line)])[2]);
             r.SetCell(EVENTS_VI, line, 4, id);
         },
         {"is never reached in a playthrough of the story"}},
        {"a speech sentence of unknown words",
         [](const Resources& r) { r.SetCell("Vellmora - MiniGame", 1, 0, "Xyz abc def"); },
         {"text/Vellmora - MiniGame.tsv:2: error: \"Xyz abc def\" is not one word of each list in turn"}},
        {"a comment in the package's texts",
         [](const Resources& r) {
             std::ofstream(r.Root() / "text" / "Localization_English.xml", std::ios::app) << "<!-- note -->";
         },
         {"text/Localization_English.xml: error: a comment is read as a group or an entry: remove it"}},
        {"a package text in one language only",
         [](const Resources& r) {
             const fs::path xml = r.Root() / "text" / "Localization_English.xml";
             std::string text = ReadFile(xml);
             // Early in the file, so that texts added at its end leave the line where it is.
             text.replace(text.find("<text name=\"general_cancel_btn\">"), 0,
                          "<text name=\"general_back_btn\">Back</text>\n    ");
             std::ofstream(xml, std::ios::binary) << text;
         },
         {"text/Localization_English.xml:5: warning: entry general_back_btn is not in the Vietnamese file, which "
          "shows the key itself"}},
        {"an English speech table missing",
         [](const Resources& r) { fs::remove(r.Text("Vellmora - MiniGameWord_en")); },
         {"text/Vellmora - MiniGameWord_en.tsv: error: the speech's table is missing"}},
        {"an English word count past its line",
         [](const Resources& r) { r.SetCell("Vellmora - MiniGameWord_en", 2, 0, "99"); },
         {"text/Vellmora - MiniGameWord_en.tsv:3: error: the count says 99 words, the line holds"}},
        {"an English sentence line without its reaction",
         [](const Resources& r) {
             std::string text = r.Read("Vellmora - MiniGame_en");
             const std::size_t start = text.find('\n') + 1;
             text.replace(start, text.find('\n', start) - start, "We cut taxes");
             r.Write("Vellmora - MiniGame_en", text);
         },
         {"text/Vellmora - MiniGame_en.tsv:2: error: a sentence line needs 3 cells",
          "text/Vellmora - MiniGame_en.tsv: error: the sentences differ in number or reactions from the vi table's"}},
        {"English bytes that are not UTF-8",
         [](const Resources& r) { r.SetCell("Vellmora - MiniGameWord_en", 1, 1, "W\xFF"); },
         {"text/Vellmora - MiniGameWord_en.tsv:2: error: the byte at column"}},
    };
    ExpectFindings(cases, Resources::Shipped, ContentLint::Scope::Game);
}

}  // namespace

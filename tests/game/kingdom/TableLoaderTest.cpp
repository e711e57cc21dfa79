/*
 * Feeds tab-separated text to TableLoader and checks the records, log lines and report for each
 * kind of table. Header lines are dropped, the rest are read one by one, and a line that cannot be
 * read is logged and skipped so that the lines around it still load. Line numbers count from zero
 * with the headers included, and the report's recordLines links a record back to its line. How
 * strict the reading is differs by table and column: some bad numbers lose the line, others become
 * 0. Events also need the character list, from which their display names are built.
 */
#include "game/kingdom/TableLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "common/game/KingdomTestData.h"

namespace {

using testdata::EventLine;
using testdata::Table;
using Strings = std::vector<std::string>;

// The code appears twice, and the first entry must win. The fields are code, real name and title,
// while the display name puts the title first.
const std::vector<CharacterData> CHARACTERS = {{"NongDan", "Ba Lan", "Nong dan"}, {"NongDan", "Other", "Ignored"}};

class TableLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }

    std::vector<KingdomEvent> Events(const std::vector<std::string>& lines, TableReport* report = nullptr) {
        return TableLoader::LoadEvents(Table(2, lines), CHARACTERS, "Vellmora - Event2_vi", report);
    }

    engine::LogCapture log;
};

TEST_F(TableLoaderTest, EventLineFillsEveryColumnInOrder) {
    std::vector<std::string> cells;
    // Text cells hold their own column number, so a value read from the wrong column shows at
    // once. The numeric columns are overwritten below, because text such as c3 or c10 would not
    // parse.
    for (int col = 0; col < 28; ++col) cells.push_back("c" + std::to_string(col));
    cells[1] = "NongDan";
    cells[3] = "-1";
    cells[10] = "300";
    // A leading space and a plus sign are both accepted in numbers.
    cells[11] = " 20";
    cells[12] = "+5";
    // Ten times the column number keeps the six changes distinct: column 16 gives 160. Column 19
    // is left out, as it holds the text of the No answer.
    for (int col : {16, 17, 18, 20, 21, 22}) cells[static_cast<std::size_t>(col)] = std::to_string(col * 10);
    cells[23] = "4";
    std::string line;
    // A tab goes before each cell but the first. This works because the first cell has text; if it
    // were empty, the line would still be empty at the second cell and a tab would be lost,
    // shifting the columns.
    for (const std::string& cell : cells) line += (line.empty() ? "" : "\t") + cell;

    std::vector<KingdomEvent> events = Events({line});
    ASSERT_EQ(events.size(), 1u);
    const KingdomEvent& e = events[0];
    EXPECT_EQ(e.characterName, "c0");
    EXPECT_EQ(e.characterCode, "NongDan");
    EXPECT_EQ(e.displayName, "Nong dan Ba Lan");  // the first character of the code
    EXPECT_EQ(e.eventId, "c2");
    EXPECT_EQ(e.dayLimit, -1);
    EXPECT_EQ((Strings{e.requireHappen, e.requireYes, e.requireNo, e.dontHappenIfHappen, e.dontHappenIfYes,
                       e.dontHappenIfNo}),
              (Strings{"c4", "c5", "c6", "c7", "c8", "c9"}));
    EXPECT_EQ(e.requireGold, 300);
    EXPECT_EQ(e.requirePeople, 20);
    EXPECT_EQ(e.requireHappy, 5);
    EXPECT_EQ(e.repeat, "c13");
    EXPECT_EQ(e.question, "c14");
    EXPECT_EQ(e.selectionYes.answer, "c15");
    EXPECT_TRUE(e.selectionYes.isYes);
    EXPECT_EQ(e.selectionYes.changePeople, 160);
    EXPECT_EQ(e.selectionYes.changeHappiness, 170);
    EXPECT_EQ(e.selectionYes.changeGold, 180);
    // Not read from a column: the 28 cells all go to other fields, so this is a preset value.
    EXPECT_EQ(e.selectionYes.nextEventId, -1);
    EXPECT_EQ(e.selectionNo.answer, "c19");
    EXPECT_FALSE(e.selectionNo.isYes);
    EXPECT_EQ(e.selectionNo.changePeople, 200);
    EXPECT_EQ(e.selectionNo.changeHappiness, 210);
    EXPECT_EQ(e.selectionNo.changeGold, 220);
    EXPECT_FALSE(e.selectionNo.postEffect);
    EXPECT_EQ(e.sprint, 4);
    EXPECT_EQ((Strings{e.story, e.buttonShow, e.happyEnding, e.badEnding}), (Strings{"c24", "c25", "c26", "c27"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TableLoaderTest, OneBadChangeZeroesThatAnswerOnly) {
    // In the first event the Yes changes for people and gold are good numbers, but the x in column
    // 17 voids them as well, so an answer does not apply half of its effect. The No columns are
    // judged on their own and keep -1, 2 and 3.
    std::vector<KingdomEvent> events = Events(
        {EventLine({{16, "5"}, {17, "x"}, {18, "3"}, {20, "-1"}, {21, " 2 "}, {22, "+3"}}), EventLine({{18, ""}})});
    ASSERT_EQ(events.size(), 2u);
    const Selection& yes = events[0].selectionYes;
    EXPECT_EQ((std::vector<int>{yes.changePeople, yes.changeHappiness, yes.changeGold}), (std::vector<int>{0, 0, 0}));
    const Selection& no = events[0].selectionNo;
    EXPECT_EQ((std::vector<int>{no.changePeople, no.changeHappiness, no.changeGold}), (std::vector<int>{-1, 2, 3}));
    EXPECT_EQ(events[1].selectionYes.changePeople, 0);
    // The test sets no value for this cell, so the 4 comes from EventLine's own filling; the empty
    // gold cell voids just the Yes side.
    EXPECT_EQ(events[1].selectionNo.changePeople, 4);
    EXPECT_EQ(log.Errors(),
              (Strings{"Change at line 2 : Vellmora - Event2_vi: column 17 (Yes changeHappiness) is not a number: "
                       "\"x\"; all three changes of the answer count as 0",
                       "Change at line 3 : Vellmora - Event2_vi: column 18 (Yes changeGold) is not a number: \"\"; "
                       "all three changes of the answer count as 0"}));
}

TEST_F(TableLoaderTest, BadLineIsLoggedWithItsNumberFromZeroAndSkipped) {
    struct Case {
        std::string line;
        std::string message;
    };
    // Day limit and requirements are strict: an underscore, a letter or a fraction costs the whole
    // line. The line with three cells ends before column 3, so its length is reported instead of a
    // bad number.
    const Case cases[] = {
        {EventLine({{10, "_"}}), "column 10 (requireGold) is not a number: \"_\""},
        {EventLine({{3, "x"}}), "column 3 (dayLimit) is not a number: \"x\""},
        {EventLine({{11, "1.5"}}), "column 11 (requirePeople) is not a number: \"1.5\""},
        {"Dan\tNongDan\tE9", "the line has 3 cells (an event needs 28)"},
        {"", "the line is empty (an event needs 28)"},
    };
    for (const Case& c : cases) {
        log.Clear();
        TableReport report;
        std::vector<KingdomEvent> events =
            Events({EventLine({{2, "Before"}}), c.line, EventLine({{2, "After"}})}, &report);
        ASSERT_EQ(events.size(), 2u) << c.message;
        EXPECT_EQ(events[0].eventId, "Before");
        EXPECT_EQ(events[1].eventId, "After");
        // The logged text ends with a space after the message; the report holds the message
        // without the prefix and the space.
        EXPECT_EQ(log.Errors(),
                  std::vector<std::string>{"Parse error at line 3 : Vellmora - Event2_vi: " + c.message + " "});
        // The gap between 2 and 4 is the skipped line, so a record's index alone does not give its
        // line.
        EXPECT_EQ(report.recordLines, (std::vector<int>{2, 4}));
        ASSERT_EQ(report.problems.size(), 1u);
        EXPECT_EQ(report.problems[0].line, 3);
        EXPECT_EQ(report.problems[0].kind, TableReport::Kind::ParseError);
        EXPECT_EQ(report.problems[0].message, c.message);
    }
}

TEST_F(TableLoaderTest, HeaderLinesAreSkippedAndATrailingLineFeedMakesAnEmptyLine) {
    // Text that ends within the headers has no records, and this is not an error.
    EXPECT_TRUE(TableLoader::LoadEvents("h0\nh1", CHARACTERS, "t").empty());
    EXPECT_EQ(TableLoader::LoadEvents("h0\nh1\n" + EventLine(), CHARACTERS, "t").size(), 1u);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(TableLoader::LoadEvents("", CHARACTERS, "t").empty());

    EXPECT_EQ(TableLoader::LoadEvents("h0\nh1\n" + EventLine() + "\n", CHARACTERS, "t").size(), 1u);
    EXPECT_EQ(log.Errors(), Strings{"Parse error at line 3 : t: the line is empty (an event needs 28) "});
}

TEST_F(TableLoaderTest, CarriageReturnStaysInTheLastCellAndSprintIsLenient) {
    // Lines are split at the line feed only, so with Windows line ends the carriage return becomes
    // part of column 27, even when that cell is otherwise empty. Code that tests badEnding for
    // emptiness would then find text there.
    std::vector<KingdomEvent> events = Events({EventLine({{23, "x"}, {27, "Sad"}}) + "\r", EventLine() + "\r"});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].badEnding, "Sad\r");
    // Unlike the strict columns, a sprint that is not a number reads as 0 and the line is kept.
    EXPECT_EQ(events[0].sprint, 0);
    EXPECT_EQ(events[1].badEnding, "\r");
    EXPECT_EQ(events[1].happyEnding, "");
}

TEST_F(TableLoaderTest, UnknownCharacterIsLoggedAndTheLineStillLoads) {
    TableReport report;
    // The second line has four cells, so column 3 exists and fails as a number before the missing
    // cells are noticed.
    std::vector<KingdomEvent> events =
        Events({EventLine({{1, "Nobody"}}), "Dan\tGhost\tE2\tnot enough cells"}, &report);
    ASSERT_EQ(events.size(), 1u);
    // Absent rather than empty, so a caller can tell an unknown character from a blank name.
    EXPECT_FALSE(events[0].displayName.has_value());
    // The lookup comes before the columns that follow it, so a short line logs both.
    EXPECT_EQ(log.Errors(), (Strings{"character code Nobody not found in character datas",
                                     "character code Ghost not found in character datas",
                                     "Parse error at line 3 : Vellmora - Event2_vi: column 3 (dayLimit) is not a "
                                     "number: \"not enough cells\" "}));
    ASSERT_EQ(report.problems.size(), 3u);
    EXPECT_EQ(report.problems[0].kind, TableReport::Kind::MissingCharacter);
    EXPECT_EQ(report.problems[0].line, 2);
}

TEST_F(TableLoaderTest, CharacterTableReadsColumnsZeroTwoThreeAndSkipsShortLines) {
    TableReport report;
    std::vector<CharacterData> characters = TableLoader::LoadCharacters(
        Table(1, {"NongDan\tunread\tNong dan\tBa Lan\r", "Short\tline", "Vua\t\tNha vua\tAn"}),
        "Vellmora - Character_vi", &report);
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0].codeName, "NongDan");
    EXPECT_EQ(characters[0].titleName, "Nong dan");
    EXPECT_EQ(characters[0].characterRealName, "Ba Lan\r");
    EXPECT_EQ(characters[1].codeName, "Vua");
    EXPECT_EQ(log.Errors(),
              Strings{"Parse error at line 2 : Vellmora - Character_vi: the line has 2 cells (a character needs 4) "});
    EXPECT_EQ(report.recordLines, (std::vector<int>{1, 3}));
}

TEST_F(TableLoaderTest, ChallengeTableFillsLongLinesBlankForShortOnesAndSkipsTheRest) {
    // Length decides what a line becomes: nine cells give a full challenge, four are an error, and
    // one or none give a blank challenge. In the full line the x for requireGold becomes 0 without
    // a message, and the 4 parses despite its carriage return.
    std::vector<std::shared_ptr<SpecialEvent>> challenges = TableLoader::LoadSpecialEvents(
        Table(2, {"Lu\tFlood\tRain comes\tThe river rose\tpeople\t-20\tx\t 3\t4\r", "one cell", "a\tb\tc\td", ""}),
        "Vellmora - EventSpecial_vi");
    ASSERT_EQ(challenges.size(), 3u);
    const SpecialEvent& flood = *challenges[0];
    EXPECT_EQ(flood.eventCode, "Lu");
    EXPECT_EQ(flood.eventName, "Flood");
    EXPECT_EQ(flood.description, "Rain comes");
    EXPECT_EQ(flood.happenMessage, "The river rose");
    EXPECT_EQ(flood.affectStat, "people");
    EXPECT_EQ(flood.changeStatNumber, -20);
    EXPECT_EQ(flood.requireGold, 0);
    EXPECT_EQ(flood.requirePeople, 3);
    EXPECT_EQ(flood.requireHappy, 4);
    // The nine cells go to the fields above, so these two keep their starting values until the
    // challenge is drawn.
    EXPECT_EQ(flood.occurDay, 0);
    EXPECT_FALSE(flood.toldTheKing);
    // A one-cell line and the empty last line give challenges with nothing in them.
    EXPECT_EQ(*challenges[1], SpecialEvent{});
    EXPECT_EQ(*challenges[2], SpecialEvent{});
    EXPECT_EQ(log.Errors(), Strings{"Parse error at line 4 : Vellmora - EventSpecial_vi: the line has 4 cells (a "
                                    "challenge needs 9) "});
}

TEST_F(TableLoaderTest, VisitPlacesNeedThreeCellsOrStayAbsent) {
    // A short line still takes a slot, so positions in the list keep matching the lines of the
    // table; its fields are empty optionals and nothing is logged.
    std::vector<VisitPlaceData> places = TableLoader::LoadVisitPlaces(
        Table(1, {"Bien\tThe sea\tx", "Nui\tMountain", ""}), "Vellmora - Visit Places.tsv");
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].codeName, "Bien");
    EXPECT_EQ(places[0].name, "The sea");
    EXPECT_FALSE(places[1].codeName || places[1].name);
    EXPECT_FALSE(places[2].codeName || places[2].name);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TableLoaderTest, TextTableKeepsTheFirstOfARepeatedKeyAndSkipsShortLines) {
    TableReport report;
    LocalizeTextMap texts =
        TableLoader::LoadLocalizeTexts(Table(1, {"NoGold\tunread\tThe treasury is empty\r", "UICode14\tx\tFirst",
                                                 "UICode14\tx\tSecond", "Lonely", "UICode15\t\t"}),
                                       "Vellmora - Localize Text_vi", &report);
    // Copied to a list and compared as a whole, so an extra entry would fail the test too.
    std::vector<std::pair<std::string, std::string>> entries(texts.begin(), texts.end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::string>>{
                           {"NoGold", "The treasury is empty\r"}, {"UICode14", "First"}, {"UICode15", ""}}));
    EXPECT_EQ(log.Errors(), (Strings{"Parse error at line 3 : Vellmora - Localize Text_vi: the key \"UICode14\" is "
                                     "already defined at line 2 ",
                                     "Parse error at line 4 : Vellmora - Localize Text_vi: the line has 1 cell (a "
                                     "text needs 3) "}));
    ASSERT_EQ(report.problems.size(), 2u);
    // relatedLine points to the earlier definition, so both places can be found from the report.
    EXPECT_EQ(report.problems[0].relatedLine, 2);
    EXPECT_EQ(report.recordLines, (std::vector<int>{1, 2, 5}));
}

}  // namespace

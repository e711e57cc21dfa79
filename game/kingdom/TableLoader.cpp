/*
 * Turns the text of the game's tables into records, one line at a time. Each loader hands
 * TableWalk a function that reads the cells of one line, appends a record and calls Loaded. A line
 * that cannot be read throws LineError, which the walk catches, logs and reports before going on
 * to the next line. How strict the reading is differs by table: some bad cells cost the whole
 * line, others only their own value, and some short lines still give an empty record.
 */
#include "game/kingdom/TableLoader.h"

#include <array>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/TableText.h"

namespace {

using Cells = std::vector<std::string_view>;

// Why a line cannot be loaded. Thrown inside one line's reading and caught per line, so a
// bad line never stops the table.
struct LineError {
    std::string message;
    int relatedLine = -1;  // another line the message speaks of, counted from 0
};

// Indexed by column number in the messages, so the order must follow the columns LoadEvents reads,
// 0 to 27. A name too few would compile and leave a null pointer at the end, which the messages
// would then append.
constexpr std::array<const char*, TableLoader::EVENT_CELLS> EVENT_COLUMNS = {"characterName",
                                                                             "characterCode",
                                                                             "eventId",
                                                                             "dayLimit",
                                                                             "requireHappen",
                                                                             "requireYes",
                                                                             "requireNo",
                                                                             "dontHappenIfHappen",
                                                                             "dontHappenIfYes",
                                                                             "dontHappenIfNo",
                                                                             "requireGold",
                                                                             "requirePeople",
                                                                             "requireHappy",
                                                                             "repeat",
                                                                             "question",
                                                                             "Yes answer",
                                                                             "Yes changePeople",
                                                                             "Yes changeHappiness",
                                                                             "Yes changeGold",
                                                                             "No answer",
                                                                             "No changePeople",
                                                                             "No changeHappiness",
                                                                             "No changeGold",
                                                                             "sprint",
                                                                             "story",
                                                                             "buttonShow",
                                                                             "happyEnding",
                                                                             "badEnding"};

// A cell as a content author should read it in a message: quoted, control characters shown.
std::string Quoted(std::string_view cell) {
    std::string out = "\"";
    for (char c : cell) {
        switch (c) {
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '"': out += "\\\""; break;
            default:
                // The cast matters where char is signed: the bytes of an accented UTF-8 letter are
                // negative there and would be taken for control characters. With it they pass
                // unchanged, while byte 1 is shown as \x01.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += hex;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// Builds the error for the caller to throw. A line of three cells gives "the line has 3 cells (an
// event needs ...)"; a single empty cell is reported as an empty line.
LineError TooFewCells(const Cells& cells, const char* record, std::size_t needed) {
    std::string have = cells.size() == 1 && cells[0].empty()
                           ? "the line is empty"
                           : "the line has " + std::to_string(cells.size()) + (cells.size() == 1 ? " cell" : " cells");
    return {have + " (" + record + " needs " + std::to_string(needed) + ")"};
}

// Walks the lines of one table after its header, logging and reporting what goes wrong.
class TableWalk {
public:
    TableWalk(std::string_view tableName, TableReport* report) : tableName_(tableName), report_(report) {
        if (report_) report_->tableName = std::string(tableName);
    }

    template <class ReadLine>
    void Lines(std::string_view text, int headerLines, ReadLine&& readLine) {
        std::vector<std::string_view> lines = TableText::SplitLines(text);
        Cells cells;
        for (std::size_t i = static_cast<std::size_t>(headerLines); i < lines.size(); ++i) {
            line_ = static_cast<int>(i);
            TableText::SplitCells(lines[i], cells);
            try {
                readLine(cells);
            } catch (const LineError& error) {
                // Only the log line spells out the related line; the report carries it as a number
                // of its own.
                std::string logged = error.message;
                if (error.relatedLine >= 0) logged += " at line " + std::to_string(error.relatedLine);
                Problem(TableReport::Kind::ParseError,
                        "Parse error at line " + std::to_string(line_) + " : " + std::string(tableName_) + ": " +
                            logged + " ",
                        error.message, error.relatedLine);
            }
        }
    }

    // Call for every record appended, in order.
    void Loaded() {
        // Entry k of recordLines is the line of record k. That holds only if each loader calls
        // this once for each record, while the walk is still on its line.
        if (report_) report_->recordLines.push_back(line_);
    }
    // Reports without stopping: the line goes on being read unless the caller throws. One line can
    // therefore leave several problems, and a problem does not mean that the record was lost.
    void Problem(TableReport::Kind kind, const std::string& logLine, std::string message, int relatedLine = -1) {
        engine::Log::Error(logLine);
        if (report_) report_->problems.push_back({line_, kind, std::move(message), relatedLine});
    }
    int Line() const { return line_; }

private:
    std::string_view tableName_;
    TableReport* report_;
    int line_ = 0;
};

class EventLine {
public:
    explicit EventLine(const Cells& cells) : cells_(cells) {}

    // The length is checked per cell and not up front, so a short line fails at the first column
    // it lacks, unless an earlier cell has already failed. Cells beyond the last column read are
    // ignored.
    std::string_view Text(std::size_t col) const {
        if (col >= cells_.size()) throw TooFewCells(cells_, "an event", TableLoader::EVENT_CELLS);
        return cells_[col];
    }
    // For numbers an event cannot do without: a bad one throws and drops the whole line, unlike
    // the changes read by Answer.
    std::int32_t Number(std::size_t col) const {
        std::string_view cell = Text(col);
        if (auto value = TableText::ParseInt32(cell)) return *value;
        throw LineError{"column " + std::to_string(col) + " (" + EVENT_COLUMNS[col] +
                        ") is not a number: " + Quoted(cell)};
    }
    // An answer's three changes count only together: one bad cell zeroes all three. The first
    // such cell is handed to `badCell` (its column).
    template <class BadCell>
    Selection Answer(std::size_t firstCol, bool isYes, BadCell&& badCell) const {
        Selection selection;
        selection.answer = std::string(Text(firstCol));
        selection.isYes = isYes;
        // All three are parsed before any is stored, so a selection never holds part of an
        // answer's changes. With "5", "x" and "7" in the cells, all three stay 0 and `badCell`
        // gets firstCol + 2. A missing cell is another matter: Text throws and the event is lost.
        auto people = TableText::ParseInt32(Text(firstCol + 1));
        auto happiness = TableText::ParseInt32(Text(firstCol + 2));
        auto gold = TableText::ParseInt32(Text(firstCol + 3));
        if (people && happiness && gold) {
            selection.changePeople = *people;
            selection.changeHappiness = *happiness;
            selection.changeGold = *gold;
        } else {
            badCell(firstCol + (!people ? 1 : !happiness ? 2 : 3));
        }
        return selection;
    }

private:
    const Cells& cells_;
};

}  // namespace

std::vector<CharacterData> TableLoader::LoadCharacters(std::string_view text, std::string_view tableName,
                                                       TableReport* report) {
    std::vector<CharacterData> characters;
    TableWalk walk(tableName, report);
    walk.Lines(text, CHARACTER_HEADER_LINES, [&](const Cells& cells) {
        if (cells.size() < CHARACTER_CELLS) throw TooFewCells(cells, "a character", CHARACTER_CELLS);
        // The order is the one CharacterData takes, not that of the columns, and column 1 is not
        // read. All three are strings, so swapping two would still compile.
        characters.push_back({std::string(cells[0]), std::string(cells[3]), std::string(cells[2])});
        walk.Loaded();
    });
    return characters;
}

std::vector<KingdomEvent> TableLoader::LoadEvents(std::string_view text, const std::vector<CharacterData>& characters,
                                                  std::string_view tableName, TableReport* report) {
    // The first character of a code wins, as a scan of the table would find it.
    std::unordered_map<std::string_view, const CharacterData*> characterByCode;
    // The map holds views of the code names and pointers into `characters`, so that vector must
    // not change while the events are read.
    for (const CharacterData& character : characters) characterByCode.try_emplace(character.codeName, &character);

    std::vector<KingdomEvent> events;
    TableWalk walk(tableName, report);
    walk.Lines(text, EVENT_HEADER_LINES, [&](const Cells& cells) {
        EventLine line(cells);
        KingdomEvent e;
        e.characterName = line.Text(0);
        e.characterCode = line.Text(1);
        if (auto found = characterByCode.find(e.characterCode); found != characterByCode.end()) {
            e.displayName = found->second->titleName + " " + found->second->characterRealName;
        } else {
            // The event is still loaded, only without a display name.
            walk.Problem(TableReport::Kind::MissingCharacter,
                         "character code " + e.characterCode + " not found in character datas",
                         "character code " + Quoted(e.characterCode) + " is not in the character table");
        }
        e.eventId = line.Text(2);
        e.dayLimit = line.Number(3);
        e.requireHappen = line.Text(4);
        e.requireYes = line.Text(5);
        e.requireNo = line.Text(6);
        e.dontHappenIfHappen = line.Text(7);
        e.dontHappenIfYes = line.Text(8);
        e.dontHappenIfNo = line.Text(9);
        e.requireGold = line.Number(10);
        e.requirePeople = line.Number(11);
        e.requireHappy = line.Number(12);
        e.repeat = line.Text(13);
        e.question = line.Text(14);
        // Does not throw, so an event with a bad change stays in the table with that answer
        // changing nothing.
        const auto badChange = [&](std::size_t col) {
            const std::string message = "column " + std::to_string(col) + " (" + EVENT_COLUMNS[col] +
                                        ") is not a number: " + Quoted(line.Text(col)) +
                                        "; all three changes of the answer count as 0";
            walk.Problem(
                TableReport::Kind::ChangeNotNumber,
                "Change at line " + std::to_string(walk.Line()) + " : " + std::string(tableName) + ": " + message,
                message);
        };
        // Each call covers four columns, the answer and then people, happiness and gold: 15 to 18
        // for yes, 19 to 22 for no.
        e.selectionYes = line.Answer(15, true, badChange);
        e.selectionNo = line.Answer(19, false, badChange);
        // A cell that is not a number does not cost the line here, but a missing one still does.
        e.sprint = TableText::ParseInt32OrZero(line.Text(23));
        e.story = line.Text(24);
        e.buttonShow = line.Text(25);
        e.happyEnding = line.Text(26);
        e.badEnding = line.Text(27);
        // Shown at once with its buttons; the content lint reports it as an error.
        if (e.characterName != Constants::EVENT_NPC_NGUOI_KE_CHUYEN &&
            e.question.find_first_not_of('#') == std::string::npos)
            engine::Log::Warning("event " + e.eventId + " at line " + std::to_string(walk.Line()) + " : " +
                                 std::string(tableName) + ": the question has no sentence");
        // Reached only when every column has been read, so no half-filled event gets into the
        // list. The warning above needs the id and has to come before the move.
        events.push_back(std::move(e));
        walk.Loaded();
    });
    return events;
}

std::vector<std::shared_ptr<SpecialEvent>> TableLoader::LoadSpecialEvents(std::string_view text,
                                                                          std::string_view tableName,
                                                                          TableReport* report) {
    std::vector<std::shared_ptr<SpecialEvent>> specialEvents;
    TableWalk walk(tableName, report);
    walk.Lines(text, SPECIAL_EVENT_HEADER_LINES, [&](const Cells& cells) {
        auto challenge = std::make_shared<SpecialEvent>();
        // Three outcomes by length: a full line is read, one of three cells or more that is still
        // too short is refused, and a shorter one is kept with its strings absent. Absent differs
        // from the empty string that an empty cell of a full line gives.
        if (cells.size() >= SPECIAL_EVENT_CELLS) {
            challenge->eventCode = std::string(cells[0]);
            challenge->eventName = std::string(cells[1]);
            challenge->description = std::string(cells[2]);
            challenge->happenMessage = std::string(cells[3]);
            challenge->affectStat = std::string(cells[4]);
            challenge->changeStatNumber = TableText::ParseInt32OrZero(cells[5]);
            challenge->requireGold = TableText::ParseInt32OrZero(cells[6]);
            challenge->requirePeople = TableText::ParseInt32OrZero(cells[7]);
            challenge->requireHappy = TableText::ParseInt32OrZero(cells[8]);
        } else if (cells.size() > 2) {
            throw TooFewCells(cells, "a challenge", SPECIAL_EVENT_CELLS);
        }
        // A line of one or two cells (a blank line too) still gives a challenge, left empty.
        specialEvents.push_back(std::move(challenge));
        walk.Loaded();
    });
    return specialEvents;
}

std::vector<VisitPlaceData> TableLoader::LoadVisitPlaces(std::string_view text, std::string_view tableName,
                                                         TableReport* report) {
    std::vector<VisitPlaceData> places;
    TableWalk walk(tableName, report);
    walk.Lines(text, VISIT_PLACE_HEADER_LINES, [&](const Cells& cells) {
        VisitPlaceData place;
        // A short line is neither refused nor reported: it gives a place with no names. Place k
        // therefore stands on line VISIT_PLACE_HEADER_LINES + k, which skipping short lines would
        // upset.
        if (cells.size() >= VISIT_PLACE_CELLS) {
            place.codeName = std::string(cells[0]);
            place.name = std::string(cells[1]);
        }
        places.push_back(std::move(place));
        walk.Loaded();
    });
    return places;
}

LocalizeTextMap TableLoader::LoadLocalizeTexts(std::string_view text, std::string_view tableName, TableReport* report) {
    LocalizeTextMap texts;
    std::unordered_map<std::string_view, int> firstLine;
    TableWalk walk(tableName, report);
    walk.Lines(text, LOCALIZE_TEXT_HEADER_LINES, [&](const Cells& cells) {
        if (cells.size() < LOCALIZE_TEXT_CELLS) throw TooFewCells(cells, "a text", LOCALIZE_TEXT_CELLS);
        auto [first, added] = firstLine.try_emplace(cells[0], walk.Line());
        if (!added) throw LineError{"the key " + Quoted(cells[0]) + " is already defined", first->second};
        // Column 1 is not used; the text comes from column 2.
        texts.TryAdd(std::string(cells[0]), std::string(cells[2]));
        walk.Loaded();
    });
    return texts;
}

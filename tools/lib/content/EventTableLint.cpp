/*
 * Checks one language's event table and reports each problem as an error or a warning to a
 * LintFindings. The constructor gathers the event ids into a set, which the condition check uses
 * to recognise names that no event bears. Check then walks the rows in table order, passes each
 * through the id, condition, character and wording checks, and adds the verdict of
 * EventReachability. What concerns the table as a whole, the challenge announcement and the story
 * series, comes last. The object holds references to the tables, the report and the pictures, so
 * all three must outlive it.
 */
#include "tools/lib/content/EventTableLint.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string_view>

#include "game/foundation/Utils.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventConditions.h"
#include "tools/lib/content/EventReachability.h"

namespace {

// Goes by the character's name, not by characterCode. The character and wording checks branch on
// this, because a storyteller page follows other rules than a question with answers.
bool IsStoryteller(const KingdomEvent& e) { return e.characterName == Constants::EVENT_NPC_NGUOI_KE_CHUYEN; }

// Works byte by byte. The cast matters because std::tolower is undefined for negative values,
// which the bytes of accented UTF-8 letters have where char is signed.
std::string Lower(std::string_view s) {
    std::string lower(s);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The result is copied into a string of its own, since a view resting on scratch would dangle once
// this function returns.
std::string Clean(std::string_view s) {
    std::string scratch;
    return std::string(Utils::CleanKey(s, scratch));
}

// The known word that `value` was probably meant to be, when it is not exactly one.
std::optional<std::string_view> NearMiss(const std::string& value, std::initializer_list<std::string_view> words) {
    // An exact match must be ruled out first, because it would also pass the looser comparison
    // below. With YesOnly among the words, "YesOnly" gives nothing and "yesonly" gives YesOnly.
    if (std::find(words.begin(), words.end(), value) != words.end()) return std::nullopt;
    for (std::string_view word : words)
        if (Lower(Clean(value)) == Lower(word)) return word;
    return std::nullopt;
}

// A non-empty cell that is none of `words`, nor close to one.
bool IsUnknownWord(const std::string& value, std::initializer_list<std::string_view> words) {
    // An empty cell is a legitimate choice and so not unknown. Near misses are left out as well,
    // so that a value gets either the "is not" message or the "is neither" one, not both.
    if (value.empty() || std::find(words.begin(), words.end(), value) != words.end()) return false;
    return !NearMiss(value, words);
}

// A raw carriage return would send a terminal's cursor back to the line start and garble the
// message, so it is spelled out as \r.
std::string Shown(std::string_view cell) {
    std::string out = "\"";
    for (char c : cell) out += c == '\r' ? std::string("\\r") : std::string(1, c);
    return out + "\"";
}

// One condition column, held as pointers to members so that a single loop in CheckConditions can
// serve every column.
struct ConditionCell {
    const char* name;
    const std::string KingdomEvent::*cell;
    // For an exclusion: the requirement beside which it applies.
    const char* requirementName;
    // Null for a requirement column. CheckConditions tells the two kinds apart by this, and must
    // not read through it when it is null.
    const std::string KingdomEvent::*requirement;
};
// The order here is the order of findings within one table row, since LintFindings sorts stably by
// file and line.
constexpr std::array<ConditionCell, 6> CONDITION_CELLS = {{
    {"requireHappen", &KingdomEvent::requireHappen, nullptr, nullptr},
    {"requireYes", &KingdomEvent::requireYes, nullptr, nullptr},
    {"requireNo", &KingdomEvent::requireNo, nullptr, nullptr},
    {"dontHappenIfHappen", &KingdomEvent::dontHappenIfHappen, "requireHappen", &KingdomEvent::requireHappen},
    {"dontHappenIfYes", &KingdomEvent::dontHappenIfYes, "requireYes", &KingdomEvent::requireYes},
    {"dontHappenIfNo", &KingdomEvent::dontHappenIfNo, "requireNo", &KingdomEvent::requireNo},
}};

}  // namespace

// The report must belong to the same load as the tables, because its recordLines are looked up by
// event index. The pictures are kept by reference, so a temporary optional passed here would
// dangle.
EventTableLint::EventTableLint(const KingdomTables& tables, const TableReport& eventReport, std::string file,
                               const std::optional<Pictures>& pictures)
    : tables_(tables), report_(eventReport), file_(std::move(file)), pictures_(pictures) {
    // Ids go in exactly as the table holds them. One with stray white space is therefore not found
    // under its trimmed form.
    for (const KingdomEvent& e : tables_.AllEvents()) ids_.insert(e.eventId);
}

// Gives the row's line counted from 0. An index beyond the report yields -1, which LintFindings
// turns into a finding on the file as a whole.
int EventTableLint::LineOf(std::size_t index) const {
    return index < report_.recordLines.size() ? report_.recordLines[index] : -1;
}

void EventTableLint::Check(LintFindings& out) const {
    const auto& events = tables_.AllEvents();
    // Built once for the whole table, because whether one event can be asked may hang on others.
    // Its indices are those of `events`, so both must come from the same list.
    EventReachability reachability(events, !tables_.AllSpecialEvents().empty());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const KingdomEvent& e = events[i];
        int line = LineOf(i);
        // Takes the index instead of the event, since it has to compare the row with those before
        // it.
        CheckId(i, out);
        CheckConditions(e, line, out);
        CheckCharacter(e, line, out);
        CheckWordsAndEndings(e, line, out);
        if (!reachability.CanBeAsked(i))
            out.Warning(file_, line, "event " + e.eventId + " can never be asked: " + reachability.Reason(i));
    }
    CheckAnnouncementAndStories(out);
}

void EventTableLint::CheckId(std::size_t index, LintFindings& out) const {
    const auto& events = tables_.AllEvents();
    const KingdomEvent& e = events[index];
    int line = LineOf(index);
    if (e.eventId.empty()) {
        out.Error(file_, line, "the event has no id (column 2)");
        // Without this return, a second event lacking an id would also be reported as a duplicate
        // of the first.
        return;
    }
    // There is no return after this finding, so a padded id is still compared with the earlier
    // rows.
    if (Clean(e.eventId) != e.eventId)
        out.Error(file_, line,
                  "event id " + Shown(e.eventId) +
                      " has white space or a line break around it; condition cells trim the ids "
                      "they name, so none can ever name this one: write " +
                      Shown(Clean(e.eventId)));
    // Only earlier rows are searched, so the first holder of an id is not blamed. If rows 3, 7 and
    // 9 share an id, rows 7 and 9 are reported and both point to row 3.
    for (std::size_t first = 0; first < index; ++first) {
        if (events[first].eventId != e.eventId) continue;
        // LintFindings adds 1 to the line it is given, but the line quoted inside the text has to
        // be raised by hand.
        out.Error(file_, line,
                  "event id " + e.eventId + " is already used at line " + std::to_string(LineOf(first) + 1) +
                      "; the two share one history entry, so ids must be unique");
        break;
    }
}

void EventTableLint::CheckConditions(const KingdomEvent& e, int line, LintFindings& out) const {
    for (const ConditionCell& condition : CONDITION_CELLS) {
        const std::string& cell = e.*condition.cell;
        // Only the exact cell ends the check here. This also means that the "is ignored" warning
        // at the end of the loop concerns only exclusions that were really filled in.
        if (cell == Constants::EMPTY_CELL) continue;
        const bool isRequirement = condition.requirement == nullptr;
        const std::string name = condition.name;
        if (cell.empty()) {
            out.Error(file_, line,
                      name + " is empty; write _ for no condition (an empty cell names the empty id" +
                          (isRequirement ? ", so the requirement is never met)"
                                         : ", which the game logs as missing at every question)"));
            continue;
        }
        std::vector<std::string> ids = EventReachability::ConditionIds(cell);
        // Catches a cell such as "_ ", which fails the exact comparison above but whose only piece
        // is "_" once trimmed.
        if (ids.size() == 1 && ids[0] == Constants::EMPTY_CELL) {
            out.Error(file_, line,
                      name + " holds " + Shown(cell) + ": only a cell of exactly _ means no condition" +
                          (isRequirement ? ", so this requirement is never met" : ""));
            continue;
        }
        for (const std::string& id : ids) {
            if (id == Constants::EMPTY_CELL || ids_.contains(id)) continue;
            if (id.empty()) {
                out.Error(file_, line, name + " " + Shown(cell) + " holds an empty id (a stray comma?)");
                continue;
            }
            // Looks for an id that differs only in case, such as King1 for king1. If several do,
            // the last in the set's order is suggested.
            std::string hint;
            for (const std::string& known : ids_)
                if (Lower(known) == Lower(id)) hint = " (ids are case-sensitive: did you mean " + known + "?)";
            out.Error(file_, line, name + " names " + id + ", which is no event of this table" + hint);
        }
        // The test for isRequirement must come first: a requirement column has a null
        // `requirement`, and reading through it would be undefined.
        if (!isRequirement && e.*condition.requirement == Constants::EMPTY_CELL)
            out.Warning(file_, line,
                        name + " is ignored because " + condition.requirementName +
                            " is _: an exclusion only applies beside a requirement of the same kind");
    }
}

void EventTableLint::CheckCharacter(const KingdomEvent& e, int line, LintFindings& out) const {
    const auto& characters = tables_.AllCharacterDatas();
    // The code is compared exactly with each codeName, so a difference in case or white space
    // counts as unknown.
    bool known = std::any_of(characters.begin(), characters.end(),
                             [&](const CharacterData& c) { return c.codeName == e.characterCode; });
    // For storyteller pages a missing code is only a warning, and the early return spares them the
    // picture check.
    if (IsStoryteller(e)) {
        if (!known)
            out.Warning(file_, line,
                        "character code " + Shown(e.characterCode) +
                            " is not in the character table; storyteller pages show no character, "
                            "but the game logs the missing code at every load");
        return;
    }
    if (!known)
        out.Error(file_, line,
                  "character code " + Shown(e.characterCode) +
                      " is not in the character table, so the question has no name to show");
    // With no sprite folder the optional is empty and pictures are not checked. An unknown
    // character can get this finding on top of the one above.
    if (pictures_ && !pictures_->contains(e.characterCode))
        out.Error(file_, line,
                  "character " + Shown(e.characterCode) + " has no picture (sprites/**/" + e.characterCode +
                      ".svg or .png); the previous character's picture would walk in");
}

// The words, the markup and the stat minimums are checked for every event. After that storyteller
// pages take their own branch and return, and the remaining rules apply to questions with answers.
void EventTableLint::CheckWordsAndEndings(const KingdomEvent& e, int line, LintFindings& out) const {
    // The chain gives at most one warning per cell: a near miss names the intended word, anything
    // else that is neither empty nor a rule is unknown. "ask1time" would take the first branch,
    // "sometimes" the second.
    if (auto meant = NearMiss(e.repeat, {EventConditions::REPEAT_ASK_1_TIME, EventConditions::REPEAT_UNTIL_YES,
                                         EventConditions::REPEAT_UNTIL_NO, EventConditions::REPEAT_NOT_HAPPEN}))
        out.Warning(file_, line,
                    "repeat " + Shown(e.repeat) + " is not " + std::string(*meant) +
                        " (repetition rules are compared exactly), so the event repeats freely");
    else if (IsUnknownWord(e.repeat, {EventConditions::REPEAT_ASK_1_TIME, EventConditions::REPEAT_UNTIL_YES,
                                      EventConditions::REPEAT_UNTIL_NO, EventConditions::REPEAT_NOT_HAPPEN}))
        out.Warning(file_, line, "repeat " + Shown(e.repeat) + " is no repetition rule, so the event repeats freely");
    if (auto meant = NearMiss(e.buttonShow, {"YesOnly", "NoButton"}))
        out.Warning(file_, line,
                    "buttonShow " + Shown(e.buttonShow) + " is not " + std::string(*meant) +
                        " (compared exactly), so both buttons are shown");
    else if (IsUnknownWord(e.buttonShow, {"YesOnly", "NoButton"}))
        out.Warning(file_, line,
                    "buttonShow " + Shown(e.buttonShow) +
                        " is neither YesOnly nor NoButton, so both "
                        "buttons are shown");
    // A missing answer is treated like an empty one. These are named variables because the loops
    // below keep their addresses, and one of them recognises the "no" answer by its address.
    const std::string yes = e.selectionYes.answer.value_or(""), no = e.selectionNo.answer.value_or("");
    for (const auto& [name, text] :
         {std::pair{"question", &e.question}, std::pair{"yes answer", &yes}, std::pair{"no answer", &no}})
        if (text->find_first_of("<>") != std::string::npos)
            out.Error(file_, line,
                      std::string("the ") + name +
                          " holds < or >: typed texts are shown letter by "
                          "letter, so markup would be typed out");
    // Only minimums above 0 count, and one of the three is enough.
    if (!e.story.empty() && (e.requireGold > 0 || e.requirePeople > 0 || e.requireHappy > 0))
        out.Warning(file_, line,
                    "a stat minimum on a story event can end its story early: the story is left when "
                    "no event of it can be asked");
    if (IsStoryteller(e)) {
        // A cell of just "\r" is not empty, so it counts as an ending, although nothing is left of
        // it once cleaned.
        if (!e.badEnding.empty() && Clean(e.badEnding).empty())
            out.Error(file_, line,
                      "badEnding holds only " + Shown(e.badEnding) +
                          " (a CR LF line end leaves its CR here), which still ends the game badly "
                          "at this storyteller page");
        if (e.question.find('#') != std::string::npos)
            out.Error(file_, line, "a storyteller page is shown whole, so its '#' would be printed");
        // Compared exactly, so a misspelt rule gets this warning as well as the one about the
        // repeat word.
        if (e.repeat != EventConditions::REPEAT_ASK_1_TIME)
            out.Warning(file_, line, "a storyteller page that is not Ask1Time may come back");
        // The rules below concern answers, buttons and typed sentences, so storyteller pages must
        // not reach them.
        return;
    }
    // The cells are cleaned first, so a lone carriage return left by the line ends is not reported
    // for every ordinary question.
    for (const auto& [name, cell] : {std::pair{"happyEnding", &e.happyEnding}, std::pair{"badEnding", &e.badEnding}})
        if (!Clean(*cell).empty())
            out.Warning(file_, line,
                        std::string(name) +
                            " is set, but only storyteller pages (characterName NguoiKeChuyen) end "
                            "the game; here it is ignored");
    if (e.buttonShow == "NoButton")
        out.Error(file_, line, "a character's question without buttons can never be answered");
    // The dialog types a text a sentence at a time, split at '#'; a text of '#' only has none.
    const auto noSentence = [](std::string_view text) { return text.find_first_not_of('#') == std::string::npos; };
    for (const auto& [name, text] : {std::pair{"yes answer", &yes}, std::pair{"no answer", &no}}) {
        // With YesOnly the "no" answer is not offered, so it may stay empty. Comparing addresses
        // picks out that answer even when both texts are equal.
        if (text == &no && e.buttonShow == "YesOnly") continue;
        // True for "" as well as "##", since neither holds a character other than '#'.
        if (noSentence(*text))
            out.Error(file_, line,
                      std::string("the ") + name +
                          " is empty or only '#', so choosing it types "
                          "nothing");
    }
    if (noSentence(e.question)) {
        out.Error(file_, line, "the question is empty or only '#': it has no sentence to type before its buttons");
        // An empty question would otherwise also be reported by the loop below as having an empty
        // sentence.
        return;
    }
    std::string_view rest = e.question;
    // Cuts one sentence off the front per turn. "Hi.##Go." gives "Hi." and then "", which is
    // reported; "Hi.#" is reported too, for the empty piece after its '#'.
    for (bool last = false; !last;) {
        const std::size_t hash = rest.find('#');
        // Set before the piece is checked, so that the text after the final '#' is still looked
        // at. There `hash` is npos and substr takes all that remains.
        last = hash == std::string_view::npos;
        if (Clean(rest.substr(0, hash)).empty()) {
            out.Warning(file_, line, "the question has an empty sentence (between two '#' or at an end)");
            // One warning per question is enough, however many empty sentences it has.
            break;
        }
        if (!last) rest.remove_prefix(hash + 1);
    }
}

void EventTableLint::CheckAnnouncementAndStories(LintFindings& out) const {
    const auto& events = tables_.AllEvents();
    auto announcement = std::find_if(events.begin(), events.end(), [](const KingdomEvent& e) {
        return e.eventId == Constants::EVENT_ANNOUNCE_SPECIAL_EVENT;
    });
    // The lack of an announcement matters only when there are challenges to announce. It has no
    // row to point to, so it is reported on the whole file.
    if (announcement == events.end()) {
        if (!tables_.AllSpecialEvents().empty())
            out.Error(file_, -1,
                      "no event has the id SpecialEvent: the king can never be told of a challenge, and "
                      "while he is not, no question can be asked");
    } else {
        int line = LineOf(static_cast<std::size_t>(announcement - events.begin()));
        // Both answers are checked, so one row can give two findings. A missing answer is tested
        // for before its text is read, as an empty optional must not be dereferenced.
        for (const Selection* answer : {&announcement->selectionYes, &announcement->selectionNo})
            if (!answer->answer || answer->answer->empty())
                out.Error(file_, line,
                          std::string("the ") + (answer->isYes ? "Yes" : "No") +
                              " answer of SpecialEvent is empty: choosing it tells the king nothing, "
                              "so the announcement comes back at every question");
    }
    // Goes through the story codes the game knows, not those in the table, since a story without
    // events leaves no row to find it by.
    for (std::string_view story : Constants::LIST_STORIES) {
        if (std::none_of(events.begin(), events.end(), [&](const KingdomEvent& e) { return e.story == story; }))
            out.Warning(file_, -1,
                        "story " + std::string(story) +
                            " has no events: when it is drawn, the day's story attempt finds nothing");
    }
}

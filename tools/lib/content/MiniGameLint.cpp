/*
 * Checks the speech's word lists and sentences together, since a sentence is judged by the words
 * in the lists. The raw lines are compared with their stated counts first; then the game's own
 * loader reads both texts, so that the remaining checks see what the game would see. Words are
 * compared in upper case, reactions exactly. If the number of lists is wrong the check stops
 * there, because no sentence can be judged without them.
 */
#include "tools/lib/content/MiniGameLint.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "game/kingdom/TableText.h"
#include "game/minigame/core/MiniGameLoader.h"

namespace {

std::string Upper(std::string_view s) {
    std::string upper(s);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Trims the ends, then splits at each single space, so two spaces in a row leave an empty word
// between them. An empty sentence gives one empty word.
std::vector<std::string> Words(std::string_view sentence) {
    while (!sentence.empty() && std::isspace(static_cast<unsigned char>(sentence.front()))) sentence.remove_prefix(1);
    while (!sentence.empty() && std::isspace(static_cast<unsigned char>(sentence.back()))) sentence.remove_suffix(1);
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t space = sentence.find(' ');; space = sentence.find(' ', start)) {
        // At the last word `space` is npos, and the overlong length is cut by substr to what
        // remains.
        words.push_back(Upper(sentence.substr(start, space - start)));
        if (space == std::string_view::npos) return words;
        start = space + 1;
    }
}

// The game's own log lines say what the findings say; they stay off the terminal meanwhile.
class QuietLog {
public:
    QuietLog() { engine::Log::SetEcho(false); }
    ~QuietLog() { engine::Log::SetEcho(echo_); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    // Initialised before the constructor's body runs, so it holds the earlier setting and not the
    // false set there. The destructor restores it on every return path.
    bool echo_ = engine::Log::Echo();
};

}  // namespace

void MiniGameLint::Check(std::string_view words, const std::string& wordsFile, std::string_view sentences,
                         const std::string& sentencesFile, LintFindings& out) {
    // Must be a named object: a temporary would end at once and the loader calls below would print
    // again.
    const QuietLog quiet;
    const std::vector<std::string_view> lines = TableText::SplitLines(words);
    for (std::size_t i = MiniGameLoader::HEADER_LINES; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = TableText::SplitCells(lines[i]);
        const int count = TableText::ParseInt32OrZero(cells[0]);
        // The first cell is the count, the others are words: the cells 3, A, B, C hold three.
        const int held = static_cast<int>(cells.size()) - 1;
        if (count != held)
            out.Error(wordsFile, static_cast<int>(i),
                      "the count says " + std::to_string(count) + " words, the line holds " + std::to_string(held));
        // Judges the stated count, so a line that says 3 but holds 8 words gets both findings.
        if (count < MIN_WORDS)
            out.Error(wordsFile, static_cast<int>(i),
                      "a word list needs at least " + std::to_string(MIN_WORDS) + " words");
    }
    std::vector<MiniGameWordList> lists = MiniGameLoader::LoadAllWords(words);
    // The loader adds this many empty lists at the end, and they must go before the number of
    // lists is compared.
    lists.resize(lists.size() - MiniGameLoader::TRAILING_EMPTY_LISTS);
    if (lists.size() != LISTS) {
        out.Error(wordsFile, -1,
                  std::to_string(lists.size()) + " word lists; the speech needs " + std::to_string(LISTS));
        return;
    }
    std::vector<std::set<std::string>> known(LISTS);
    for (std::size_t i = 0; i < LISTS; ++i)
        for (const std::string& word : lists[i]) known[i].insert(Upper(word));

    const std::vector<MiniGamePhatBieuData> datas = MiniGameLoader::LoadPhatBieuData(sentences);
    if (datas.size() < MIN_SENTENCES)
        out.Error(sentencesFile, -1,
                  std::to_string(datas.size()) + " sentences; the speech needs " + std::to_string(MIN_SENTENCES));
    // Holds the split, upper-case words, so sentences that differ only in case count as repeats.
    std::set<std::vector<std::string>> seen;
    std::set<std::string> reactions;
    for (std::size_t i = 0; i < datas.size(); ++i) {
        // Entry i comes from the line that many places after the header, so incomplete lines must
        // keep their place in the list.
        const int line = static_cast<int>(i + MiniGameLoader::HEADER_LINES);
        // Skipping the entry also keeps the code below from reading optionals that hold nothing.
        if (!datas[i].fullSentense) {
            out.Error(sentencesFile, line,
                      "a sentence line needs " + std::to_string(MiniGameLoader::SENTENCE_CELLS) +
                          " cells: the sentence, the reaction and one after it");
            continue;
        }
        const std::vector<std::string> sentence = Words(*datas[i].fullSentense);
        // The length is checked first, so sentence[w] stays in range. Word w has to be in list w;
        // the right words in another order fail.
        bool built = sentence.size() == LISTS;
        for (std::size_t w = 0; built && w < LISTS; ++w) built = known[w].contains(sentence[w]);
        if (!built)
            out.Error(sentencesFile, line, "\"" + *datas[i].fullSentense + "\" is not one word of each list in turn");
        if (!seen.insert(sentence).second)
            out.Warning(sentencesFile, line, "the sentence is repeated; only the first one counts");
        const std::string& reaction = *datas[i].reaction;
        if (reaction != "applause" && reaction != "sad" && (Upper(reaction) == "APPLAUSE" || Upper(reaction) == "SAD"))
            out.Warning(sentencesFile, line,
                        "reaction \"" + reaction + "\" is compared exactly: write it in lower case");
        reactions.insert(reaction);
    }
    // Any reaction other than the two exact words counts as puzzled, "Applause" with a capital
    // included.
    const bool puzzled = std::any_of(reactions.begin(), reactions.end(),
                                     [](const std::string& r) { return r != "applause" && r != "sad"; });
    if (!reactions.contains("applause") || !reactions.contains("sad") || !puzzled)
        out.Error(sentencesFile, -1, "the sentences need an applause, a sad and a puzzled reaction");
}

/*
 * Checks how the loader turns its two tab-separated tables into sentence entries and word lists,
 * and which faults it logs on the way. The first line of a table is a header, and each line after
 * it yields one element even if it is unusable, so positions in the result follow the lines of the
 * file. The tests compare whole results, and a log capture collects the error lines.
 */
#include "game/minigame/core/MiniGameLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/kingdom/Constants.h"
#include "common/game/MiniGameTestData.h"

namespace {

using Entry = std::pair<std::optional<std::string>, std::optional<std::string>>;
using Words = std::vector<MiniGameWordList>;

// Reduces each entry to its two optional texts, so that a whole table can be compared at once.
std::vector<Entry> Entries(const std::vector<MiniGamePhatBieuData>& datas) {
    std::vector<Entry> entries;
    for (const MiniGamePhatBieuData& data : datas) entries.emplace_back(data.fullSentense, data.reaction);
    return entries;
}

TEST(MiniGameLoader, EveryLineAfterTheHeaderIsAnEntryAndShortLinesMatchNothing) {
    auto datas = MiniGameLoader::LoadPhatBieuData(
        testdata::MiniGameFixture(std::string(Constants::FILE_NAME_MINI_GAME_PHAT_BIEU_DATA)));
    // Sentences that differ only in case are both kept, and short lines hold their place as empty
    // entries, so an index counts the lines after the header.
    const std::vector<Entry> expected = {
        {"Ta giảm thuế", "applause"},  // the carriage return stays in the third column
        {"Ta tăng thuế", "sad"},      {"Trẫm đi ngủ", "confused"},
        {std::nullopt, std::nullopt},  // two columns only
        {"TA GIẢM THUẾ", "sad"},      {"Ta  đi ngủ", "applause"},
        {std::nullopt, std::nullopt},  // the empty line after the last line feed
    };
    EXPECT_EQ(Entries(datas), expected);

    EXPECT_TRUE(MiniGameLoader::LoadPhatBieuData("").empty());
    EXPECT_TRUE(MiniGameLoader::LoadPhatBieuData("header only").empty());
}

TEST(MiniGameLoader, EachLanguagesTableIsNamedInTheLinesItsFaultsLog) {
    // Echo is a static setting shared by all tests, which is why it is turned on again at the end.
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    MiniGameLoader::LoadPhatBieuData("h\nWe cut taxes\tapplause\t\nWe\tsad", "Vellmora - MiniGame_en.tsv");
    MiniGameLoader::LoadAllWords("h\n3\tWe\tI\n2\tcut\tr\xC3ise", "Vellmora - MiniGameWord_en.tsv");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Vellmora - MiniGame_en.tsv line 2: 2 cells, a sentence needs 3; it matches nothing",
                                "Data table \"Vellmora - MiniGameWord_en.tsv\" line 2, column 8: bytes that are not "
                                "UTF-8, which show as a replacement mark; save the file as UTF-8",
                                "Vellmora - MiniGameWord_en.tsv line 1: the count 3 names more words than the line "
                                "holds (2)"}));
    engine::Log::SetEcho(true);
}

TEST(MiniGameLoader, WordLinesTakeTheirCountOfWordsThenThreeEmptyListsFollow) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    auto allWords = MiniGameLoader::LoadAllWords(
        testdata::MiniGameFixture(std::string(Constants::FILE_NAME_MINI_GAME_PHAT_BIEU_ALL_WORD)));
    // Five lines give five lists and three empty ones are appended, eight in all. A count larger
    // than its line yields the words that are there.
    const Words expected = {
        {"Ta", "Trẫm"},          // the count leaves out the column holding the carriage return
        {"giảm", "tăng", "đi"},  // the count read with spaces around it
        {"thuế", "ngủ"},         // a count of 5 with two words on the line
        {},                      // a count that is no number counts as 0
        {},                      // the empty last line
        {},
        {},
        {},
    };
    EXPECT_EQ(allWords, expected);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{
                  "Vellmora - MiniGameWord.tsv line 3: the count 5 names more words than the line holds (2)"});

    EXPECT_EQ(MiniGameLoader::LoadAllWords(""), Words(3));
    // A negative count takes no words: one empty list for the line plus the three appended ones.
    EXPECT_EQ(MiniGameLoader::LoadAllWords("h\n-2\ta\tb"), Words(4));
    engine::Log::SetEcho(true);
}

}  // namespace

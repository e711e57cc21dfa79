#pragma once
// Reads the speech's two tables: the known sentences and the words to catch. Both are split
// like the other data tables (lines at line feeds, cells at tabs) after one header line.
#include <string>
#include <string_view>
#include <vector>

#include "game/kingdom/Constants.h"
#include "game/minigame/core/MiniGamePhatBieuData.h"

using MiniGameWordList = std::vector<std::string>;

class MiniGameLoader {
public:
    // One entry per line after the header, short lines included (each logged). `table` names
    // the table in the log lines.
    static std::vector<MiniGamePhatBieuData> LoadPhatBieuData(
        std::string_view text, std::string_view table = Constants::FILE_NAME_MINI_GAME_PHAT_BIEU_DATA);
    // One list per line after the header (the choices for the first, second and third word),
    // then TRAILING_EMPTY_LISTS empty lists.
    static std::vector<MiniGameWordList> LoadAllWords(
        std::string_view text, std::string_view table = Constants::FILE_NAME_MINI_GAME_PHAT_BIEU_ALL_WORD);

    static constexpr std::size_t HEADER_LINES = 1;
    // A sentence line needs a column after the reaction, which absorbs a carriage return.
    static constexpr std::size_t SENTENCE_CELLS = 3;
    static constexpr std::size_t TRAILING_EMPTY_LISTS = 3;
};

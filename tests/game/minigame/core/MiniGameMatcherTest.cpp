#include "game/minigame/core/MiniGameMatcher.h"

#include <gtest/gtest.h>

#include <string>

#include "game/kingdom/Constants.h"
#include "game/minigame/core/MiniGameLoader.h"
#include "common/game/MiniGameTestData.h"

namespace {

TEST(MiniGameMatcher, IgnoresCaseAndOuterWhiteSpaceButNotInnerSpacingAndTheFirstEntryWins) {
    const auto datas = MiniGameLoader::LoadPhatBieuData(
        testdata::MiniGameFixture(std::string(Constants::FILE_NAME_MINI_GAME_PHAT_BIEU_DATA)));
    struct Case {
        const char* sentence;
        int entry;  // -1: no match
    };
    const Case cases[] = {
        {"Ta giảm thuế ", 0},  // as built: every caught word followed by a space
        {"ta giảm thuế ", 0},  // and not the later "TA GIẢM THUẾ", which is sad
        {"TA GIẢM THUẾ", 0},
        {"\t Ta giảm thuế\xC2\xA0\xE3\x80\x80", 0},  // tab, no-break and ideographic spaces at the ends
        {"TA TĂNG THUẾ ", 1},
        {"trẫm đi ngủ ", 2},
        {"Ta  giảm thuế ", -1},  // inner spacing counts
        {"Ta giảmthuế ", -1},
        {"Ta giam thue ", -1},  // diacritics count
        {"Ta tang thuế ", -1},
        {"Trẫm giảm thuế ", -1},  // its line was too short to be a sentence
        {"Ta  đi ngủ ", 5},
        {"Ta đi ngủ ", -1},
        {"", -1},
        {" ", -1},
    };
    for (const Case& c : cases) {
        const MiniGamePhatBieuData* match = MiniGameMatcher::FindMatch(datas, c.sentence);
        const MiniGamePhatBieuData* expected = c.entry < 0 ? nullptr : &datas[static_cast<std::size_t>(c.entry)];
        EXPECT_EQ(match, expected) << '"' << c.sentence << '"';
    }
}

}  // namespace

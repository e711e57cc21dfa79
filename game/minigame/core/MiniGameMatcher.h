#pragma once
// Finds the known sentence that a built sentence is. Both sides are compared without the
// white space at their ends and upper-cased, so case and a trailing space do not matter;
// spacing inside the sentence does.
#include <string>
#include <string_view>
#include <vector>

#include "game/minigame/core/MiniGamePhatBieuData.h"

class MiniGameMatcher {
public:
    // The first entry in file order that matches, or none.
    static const MiniGamePhatBieuData* FindMatch(const std::vector<MiniGamePhatBieuData>& datas,
                                                 std::string_view sentence);
    static std::string ComparableForm(std::string_view sentence);
};

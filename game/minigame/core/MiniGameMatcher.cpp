/*
 * Looks a sentence up by scanning the known ones in order, both sides reduced to one form.
 */
#include "game/minigame/core/MiniGameMatcher.h"

#include "game/foundation/Utils.h"
#include "game/minigame/core/TextCase.h"

const MiniGamePhatBieuData* MiniGameMatcher::FindMatch(const std::vector<MiniGamePhatBieuData>& datas,
                                                       std::string_view sentence) {
    std::string wanted = ComparableForm(sentence);
    // The result points into `datas`, so it holds only while that vector is left unchanged.
    for (const MiniGamePhatBieuData& data : datas)
        if (data.fullSentense && ComparableForm(*data.fullSentense) == wanted) return &data;
    return nullptr;
}

std::string MiniGameMatcher::ComparableForm(std::string_view sentence) {
    return TextCase::ToUpper(Utils::Trim(sentence));
}

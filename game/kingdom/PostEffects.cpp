/*
 * Applies the lasting effects of a yes answer to the running kingdom, chosen by event id: a
 * counter goes up, a flag is set, or a building is raised. Some branches save at once, while the
 * others change only the record in memory and leave the writing to a later save. Repeated tax
 * raises also bring a penalty, whose message the routine waits on before it ends.
 */
#include "game/kingdom/PostEffects.h"

#include <algorithm>

#include "engine/routines/Waits.h"
#include "game/flow/Gameplay.h"
#include "game/flow/LocalizedFormat.h"
#include "game/kingdom/GameSystem.h"

namespace {

void Save() { GameSystem::SaveUserDataToLocal(); }

}  // namespace

bool PostEffects::HasBuilding(const KingdomStat& kingdom, std::string_view code) {
    return kingdom.specialBuildings &&
           std::find(kingdom.specialBuildings->begin(), kingdom.specialBuildings->end(), code) !=
               kingdom.specialBuildings->end();
}

bool PostEffects::RaiseBuilding(KingdomStat& kingdom, std::string_view code) {
    if (HasBuilding(kingdom, code)) return false;
    // The list may be absent in a loaded save, so it is created before the first append.
    if (!kingdom.specialBuildings) kingdom.specialBuildings.emplace();
    kingdom.specialBuildings->emplace_back(code);
    Save();
    return true;
}

std::string PostEffects::ApplyTaxPenalty(KingdomStat& kingdom) {
    kingdom.happiness = 0;
    // Integer division rounds down, so 101 people become 50; the message is built afterwards and
    // names the reduced number.
    kingdom.people /= 2;
    return LocalizedFormat::Text(TAX_PENALTY_KEY, TAX_PENALTY_FORMAT, std::to_string(kingdom.people));
}

// The id is taken by value because a routine can outlive the caller's string while it is
// suspended.
engine::Routine PostEffects::PostEffectYes(std::string eventId) {
    Gameplay* gameplay = Gameplay::Instance.get();
    if (!gameplay || !gameplay->kingdomStat) co_return;
    KingdomStat& kingdom = *gameplay->kingdomStat;
    if (eventId == EVENT_RAISE_TAXES) {
        ++kingdom.tangThueCount;
        Save();
        // The count is not reset here, so each raise past the limit applies the penalty again: 100
        // people become 50, then 25.
        if (kingdom.tangThueCount <= TAX_RAISES_TOLERATED) co_return;
        // Shown only by the next refresh and saved by the answer's next save.
        const std::string message = ApplyTaxPenalty(kingdom);
        co_await gameplay->IEShowMessageAndWait(message);
    } else if (eventId == "NhaThoPhuongPhapDietChuot") {
        ++kingdom.chiaSeThuocCount;
    } else if (eventId == "DiBatTrom") {
        ++kingdom.batTromCount;
        Save();
    } else if (eventId == "ThuNhanHiepSiLangThang") {
        kingdom.thuNhanHiepSiLangThang = true;
    } else if (eventId == "XinTienXayNhaTho") {
        kingdom.xayNhaTho = true;
    } else if (eventId == "ChoTienMuaNuoc" || eventId == "ChoTienMuaBanh") {
        ++kingdom.giupAnXin;
    } else if (eventId == "DuaQuanDiXamLuoc") {
        kingdom.dangXamLuocNuocKhac = true;
    } else {
        // The loop does not stop at a match, so one event can raise several buildings; an id found
        // nowhere changes nothing.
        for (const Building& building : BUILDINGS)
            if (eventId == building.raisedBy) RaiseBuilding(kingdom, building.code);
    }
}

engine::Routine PostEffects::PostEffectNo(std::string) { co_await engine::WaitForFrame(); }

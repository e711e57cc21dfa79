/*
 * Turns the id of an event answered Yes into changes on the running kingdom. PostEffectYes fetches
 * the kingdom and hands it to ApplyYes, which applies the rule at once; only a message that comes
 * back makes the routine wait. Ids with a rule of their own are tested first, the rest are looked
 * up in BUILDINGS, and an id found in neither changes nothing.
 */
#include "game/kingdom/AnswerEffects.h"

#include <algorithm>

#include "engine/routines/Waits.h"
#include "game/kingdom/LocalizedFormat.h"
#include "game/kingdom/Saturating.h"

namespace {

// Calling an empty std::function throws, so a caller without a save callback is let through here.
void Call(const std::function<void()>& save) {
    if (save) save();
}

}  // namespace

bool AnswerEffects::HasBuilding(const KingdomStat& kingdom, std::string_view code) {
    return kingdom.specialBuildings && std::find(kingdom.specialBuildings->begin(), kingdom.specialBuildings->end(),
                                                 code) != kingdom.specialBuildings->end();
}

bool AnswerEffects::RaiseBuilding(KingdomStat& kingdom, std::string_view code, const std::function<void()>& save) {
    if (HasBuilding(kingdom, code)) return false;
    if (!kingdom.specialBuildings) kingdom.specialBuildings.emplace();
    kingdom.specialBuildings->emplace_back(code);
    Call(save);
    return true;
}

std::function<std::string()> AnswerEffects::ApplyTaxPenalty(KingdomStat& kingdom) {
    kingdom.happiness = 0;
    // Integer division rounds down: 101 people become 50.
    kingdom.people /= 2;
    // The head count is captured as text now, so later changes to the kingdom do not alter the
    // message, while its wording is looked up on each call.
    return [people = std::to_string(kingdom.people)] {
        return LocalizedFormat::Text(TAX_PENALTY_KEY, TAX_PENALTY_FORMAT, people);
    };
}

// The id and `needs` are taken by value because the routine may outlive the caller's arguments
// while it waits.
engine::Routine AnswerEffects::PostEffectYes(std::string eventId, Needs needs) {
    KingdomStat* running = needs.kingdom ? needs.kingdom() : nullptr;
    if (!running) co_return;
    std::function<std::string()> message = ApplyYes(eventId, *running, needs.save);
    if (message && needs.showMessageAndWait) co_await needs.showMessageAndWait(std::move(message));
}

std::function<std::string()> AnswerEffects::ApplyYes(std::string_view eventId, KingdomStat& kingdom,
                                                     const std::function<void()>& save) {
    if (eventId == EVENT_RAISE_TAXES) {
        kingdom.tangThueCount = SaturatingAdd(kingdom.tangThueCount, 1);
        Call(save);
        // The count is not reset here, so raises 1 to 4 pass and the fifth and later ones are
        // punished.
        if (kingdom.tangThueCount <= TAX_RAISES_TOLERATED) return {};
        // Shown only by the next refresh and saved by the answer's next save.
        return ApplyTaxPenalty(kingdom);
    } else if (eventId == "NhaThoPhuongPhapDietChuot") {
        kingdom.chiaSeThuocCount = SaturatingAdd(kingdom.chiaSeThuocCount, 1);
    } else if (eventId == "DiBatTrom") {
        kingdom.batTromCount = SaturatingAdd(kingdom.batTromCount, 1);
        Call(save);
    } else if (eventId == "ThuNhanHiepSiLangThang") {
        kingdom.thuNhanHiepSiLangThang = true;
    } else if (eventId == "XinTienXayNhaTho") {
        kingdom.xayNhaTho = true;
    } else if (eventId == "ChoTienMuaNuoc" || eventId == "ChoTienMuaBanh") {
        kingdom.giupAnXin = SaturatingAdd(kingdom.giupAnXin, 1);
    } else if (eventId == "DuaQuanDiXamLuoc") {
        kingdom.dangXamLuocNuocKhac = true;
    } else {
        for (const Building& building : BUILDINGS)
            if (eventId == building.raisedBy) RaiseBuilding(kingdom, building.code, save);
    }
    return {};
}

engine::Routine AnswerEffects::PostEffectNo(std::string) { co_await engine::WaitForFrame(); }

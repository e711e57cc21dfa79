#pragma once
// What an answered event does by its id, after either answer: counters and flags that later
// events read, the special buildings of the city, and the penalty for raising taxes too often.
#include <array>
#include <string>
#include <string_view>

#include "engine/routines/Routine.h"
#include "game/kingdom/KingdomStat.h"

class PostEffects {
public:
    struct Building {
        std::string_view code;
        std::string_view raisedBy;  // the event whose answer raises it
    };
    static constexpr std::array<Building, 8> BUILDINGS = {{
        {"TraiLinh", "XayTraiLinh"},
        {"LauDaiMoi", "XayLauDaiMoi"},
        {"QuanRuou", "XayQuanRuou"},
        {"HocVienPhuThuy", "XayHocVienPhuThuy"},
        {"NhaTho", "XayNhaTho"},
        {"CangBien", "XayCangBien"},
        {"NhaHatKich", "XayNhaHatKich"},
        {"TuongDucVuaViDai", "XayTuongDucVuaViDai"},
    }};
    static constexpr std::string_view EVENT_RAISE_TAXES = "QuocKhoTrongRong2";
    // Raises up to this many go unpunished.
    static constexpr int TAX_RAISES_TOLERATED = 4;
    static constexpr std::string_view TAX_PENALTY_KEY = "UI_TaxPenalty";
    static constexpr std::string_view TAX_PENALTY_FORMAT = "Bạn đã tăng thuế quá nhiều, dân - {0}, happy = 0";

    // The effect of `eventId` on the game screen's kingdom. Ends at once, except after a
    // punished tax raise, which waits until its message has been closed.
    static engine::Routine PostEffectYes(std::string eventId);
    // No answer has an effect of its own; one frame.
    static engine::Routine PostEffectNo(std::string eventId);

    // Appends the building once; true when it was not there yet.
    static bool RaiseBuilding(KingdomStat& kingdom, std::string_view code);
    static bool HasBuilding(const KingdomStat& kingdom, std::string_view code);
    // Happiness gone and half the people with it; the message tells the new head count.
    static std::string ApplyTaxPenalty(KingdomStat& kingdom);
};

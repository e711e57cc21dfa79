#pragma once
// What an event answered Yes does by its id: counters and flags that later
// events read, the special buildings of the city, and the penalty for raising taxes too often.
// The rules act on what they are handed (Needs); the screen that runs play fills it.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/routines/Routine.h"
#include "game/kingdom/KingdomStat.h"

class AnswerEffects {
public:
    struct Needs {
        std::function<KingdomStat*()> kingdom;  // the running kingdom; null stops the effects
        std::function<void()> save;             // writes the whole save
        // Shows a message and ends when the player has closed it; the message is read again
        // when the language changes meanwhile.
        std::function<engine::Routine(std::function<std::string()>)> showMessageAndWait;
    };

    struct Building {
        std::string_view code;
        std::string_view raisedBy;  // the event whose Yes raises it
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

    // The effect of a Yes to `eventId` on the kingdom of `needs`. Ends at once, except after a punished
    // tax raise, which waits until its message has been closed.
    static engine::Routine PostEffectYes(std::string eventId, Needs needs);
    // The same effect on `kingdom`, as plain rule code; the message of a punished tax raise, to
    // show, or empty.
    static std::function<std::string()> ApplyYes(std::string_view eventId, KingdomStat& kingdom,
                                                 const std::function<void()>& save);
    // No answer has an effect of its own; one frame.
    static engine::Routine PostEffectNo(std::string eventId);

    // Appends the building once; true when it was not there yet (and `save` was called).
    static bool RaiseBuilding(KingdomStat& kingdom, std::string_view code, const std::function<void()>& save);
    static bool HasBuilding(const KingdomStat& kingdom, std::string_view code);
    // Happiness gone and half the people with it; the message tells the new head count in the
    // language of the moment it is read.
    static std::function<std::string()> ApplyTaxPenalty(KingdomStat& kingdom);
};

/*
 * Fills a card with the pending challenge and a line of days left, worked out from the challenge's
 * day and the kingdom's day count. Enabling, showing and a language change all go through Refresh,
 * which finds the labels anew and rewrites them, so it can run any number of times.
 */
#include "game/kingdom/KingdomInPlay.h"
#include "game/popups/PopupSpecialEventStatus.h"

#include <cmath>
#include <sstream>

#include "engine/scene/ComponentRegistry.h"
#include "game/kingdom/LocalizedFormat.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/GameSystem.h"

ENGINE_REGISTER_COMPONENT(PopupSpecialEventStatus)

std::string PopupSpecialEventStatus::DaysLeft(std::int32_t occurDay, std::int32_t dayCount) {
    // Counted in single precision and printed as a plain number.
    const float left = static_cast<float>(occurDay) - static_cast<float>(dayCount);
    // A default stream prints a whole float without decimals: day 12 seen from day 9 gives "3",
    // and day 8 seen from day 9 gives "-1".
    std::ostringstream text;
    text << left;
    return text.str();
}

void PopupSpecialEventStatus::OnEnable() { Refresh(); }

void PopupSpecialEventStatus::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    PopupWithCallbackFunction::OnCustomShow(instantiateData);
    Refresh();
}

void PopupSpecialEventStatus::Refresh() {
    card.Find(gameObject());
    txtDayLeft = Utils::GetChildComponent<engine::RichText>(gameObject(), "txtDayLeft");
    const std::shared_ptr<SpecialEvent>& challenge = GameSystem::userdata.specialEvent;
    const KingdomStat* kingdom = KingdomInPlay::Kingdom();
    if (!challenge) return;
    card.Fill(*challenge, challenge->description);
    // With no kingdom in play the count is 0, so DaysLeft gives occurDay itself.
    const std::int32_t dayCount = kingdom ? kingdom->dayCount : 0;
    if (txtDayLeft)
        txtDayLeft->text =
            LocalizedFormat::Count("UI_DaysLeft", DAYS_LEFT_FORMAT, DaysLeft(challenge->occurDay, dayCount));
}

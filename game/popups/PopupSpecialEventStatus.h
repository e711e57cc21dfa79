#pragma once
// The pending challenge as it stands, with the days left; opened from the game screen.
#include "engine/scene/Ref.h"
#include "engine/ui/RichText.h"
#include "game/popups/ChallengeCard.h"
#include "game/popups/PopupWithCallbackFunction.h"
#include "game/foundation/ILanguageChangeListerner.h"

class PopupSpecialEventStatus : public PopupWithCallbackFunction, public ILanguageChangeListerner {
public:
    static constexpr std::string_view DAYS_LEFT_FORMAT = "{0} days left";

    ChallengeCard card;
    engine::Ref<engine::RichText> txtDayLeft;

    // Fills the card each time it is shown (a back-key close may leave it active, so the
    // show refills it too); without a challenge the labels keep what they had.
    void OnEnable() override;
    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    void Refresh();
    void NotifyLanguageChange(const std::string&) override { Refresh(); }

    // The days left as the card prints them.
    static std::string DaysLeft(std::int32_t occurDay, std::int32_t dayCount);
};

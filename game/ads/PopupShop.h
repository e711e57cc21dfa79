#pragma once
// The diamond shop: six items (the magnifying glass and five pets), each row with its picture,
// name and price. A pet once bought is owned for good and can be chosen as the throne room's
// pet; the magnifier is used up at once. Diamonds come from watching advertisements.
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/ads/RewardAdData.h"
#include "game/foundation/ILanguageChangeListerner.h"
#include "packages/mini-popup/core/UIPopupBase.h"

class PopupShop : public Korvane::MiniPopup::Core::UIPopupBase, public ILanguageChangeListerner {
public:
    static constexpr float BOTTOM_Y = -400.0f;  // the anchored height it slides in from and out to
    static constexpr float SLIDE_TIME = 0.5f;
    static constexpr std::string_view MAGNIFIER_ID = "kinhlup";

    std::vector<RewardAdData> rewardAdDatas;
    engine::Ref<engine::RectTransform> content;  // row i shows item i
    engine::Ref<engine::RichText> txtDiamond;
    ENGINE_DERIVED_FIELDS(PopupShop, UIPopupBase, content, txtDiamond)

    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    // Slides away, then the shop is deactivated.
    void OnCustomHide() override;
    // The item list, named in the current language.
    void Init();
    // The balance and every row.
    void UpdateDisplay();
    void TryBuyItem(RewardAdData data);
    void Select(RewardAdData data);
    // Offers `amount` diamonds for watching an advertisement.
    void WatchAdForDiamond(int amount);
    ENGINE_ACTIONS(PopupShop, OnCustomHide, UpdateDisplay, WatchAdForDiamond)
    // The items named anew.
    void NotifyLanguageChange(const std::string& language) override;

    // While the shop is open, a diamond grant shows at once.
    void OnEnable() override;
    void OnDisable() override;
};

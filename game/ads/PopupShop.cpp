/*
 * Keeps a list of items for sale, draws it onto the laid-out rows and carries out purchases
 * against GameSystem::userdata, which holds the balance, the owned pets and the pet in use. Each
 * showing rebuilds the list with Init and then draws it with UpdateDisplay, which also binds the
 * row buttons to TryBuyItem and Select. Those two change the user data, save it and draw again, so
 * the rows follow the saved state.
 */
#include "game/ads/PopupShop.h"

#include <charconv>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/RewardManager.h"
#include "game/ads/PetCatalogue.h"
#include "game/flow/Gameplay.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/LocalizedFormat.h"
#include "game/kingdom/GameSystem.h"
#include "game/popups/GamePopupIds.h"
#include "game/foundation/NumberText.h"
#include "packages/mini-popup/UIManager.h"

ENGINE_REGISTER_COMPONENT(PopupShop)

namespace {

using Korvane::MiniPopup::UIManager;

// The balance as a number prints by default: the shortest form that reads back, so a whole
// number has no decimals.
std::string DiamondText(float diamond) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, diamond).ptr);
}

RewardAdData ShopItem(std::string_view id, std::string_view image, int price) {
    RewardAdData item;
    item.rewardAdType = RewardAdType::Pet;
    item.imagePrefabPath = image;
    // OfferText names the item from its kind and picture, so both must be set before this call.
    item.displayText = RewardManager::OfferText(item);
    item.amount = 1;
    item.id = id;
    item.price = price;
    return item;
}

bool Owns(std::string_view id) { return PetCatalogue::Owns(GameSystem::userdata, id); }

void SetVisible(engine::GameObject& row, std::string_view child, bool visible) {
    if (engine::GameObject* part = row.Find(child)) part->SetActive(visible);
}

// UpdateDisplay runs repeatedly over the same rows, so the old listeners go first; otherwise one
// tap after three redraws would buy three times. A missing child or Button is passed over.
template <class Action>
void Rebind(engine::GameObject& row, std::string_view child, Action action) {
    engine::GameObject* part = row.Find(child);
    auto* button = part ? part->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

void PopupShop::OnEnable() {
    GameSystem::refreshShop = [self = engine::Ref<PopupShop>(this)] {
        if (self) self->UpdateDisplay();
    };
}

void PopupShop::OnDisable() { GameSystem::refreshShop = nullptr; }

void PopupShop::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    if (engine::RectTransform* rect = gameObject().rectTransform()) {
        engine::Tweens::Kill(*rect);  // a slide-out still running must not close the shop again
        rect->SetAnchoredPosition({0, BOTTOM_Y});
        engine::Tweens::AnchorPosY(*rect, 0, SLIDE_TIME);
    }
    Init();
    UpdateDisplay();
}

// The list stores the names as finished text, so it is rebuilt before the redraw; a redraw alone
// would keep the old language.
void PopupShop::NotifyLanguageChange(const std::string&) {
    Init();
    UpdateDisplay();
}

void PopupShop::OnCustomHide() {
    UIPopupBase::OnCustomHide();
    engine::RectTransform* rect = gameObject().rectTransform();
    if (!rect) return;
    engine::Tweens::AnchorPosY(*rect, BOTTOM_Y, SLIDE_TIME)
        .OnComplete([shop = engine::Ref<engine::GameObject>(gameObject())] {
            if (shop) shop->SetActive(false);
        });
}

void PopupShop::Init() {
    // The order must match the rows under content: the magnifier is row 0 and the pets follow in
    // the order of PETS.
    rewardAdDatas = {ShopItem(MAGNIFIER_ID, "kinh lup", 50)};
    for (const PetCatalogue::Pet& pet : PetCatalogue::PETS)
        rewardAdDatas.push_back(ShopItem(pet.id, pet.image, pet.price));
}

void PopupShop::UpdateDisplay() {
    if (txtDiamond) txtDiamond->text = DiamondText(GameSystem::userdata.diamond);
    if (!content) return;
    const auto& rows = content->gameObject().children();
    const std::optional<std::string>& currentPet = GameSystem::userdata.currentPet;  // none: no pet chosen
    engine::Ref<PopupShop> self(this);
    for (std::size_t i = 0; i < rewardAdDatas.size() && i < rows.size(); ++i) {
        const RewardAdData& item = rewardAdDatas[i];
        engine::GameObject& row = *rows[i];
        if (auto* name = Utils::GetChildComponent<engine::RichText>(row, "txtName")) name->text = item.displayText;
        if (auto* picture = row.GetComponent<engine::Image>())
            picture->sprite = engine::Resources::LoadSprite(item.imagePrefabPath);
        if (engine::GameObject* buy = row.Find("btnBuy"))
            if (auto* price = buy->GetComponentInChildren<engine::RichText>(true))
                price->text = NumberText::Plain(item.price);
        // Each listener holds its own copy of the item, so it stays valid when Init replaces the
        // list.
        Rebind(row, "btnBuy", [self, item] {
            if (self) self->TryBuyItem(item);
        });
        Rebind(row, "btnSelect", [self, item] {
            if (self) self->Select(item);
        });
        if (item.id == MAGNIFIER_ID) continue;  // always for sale: its buttons stay as laid out
        // One of the three parts shows per pet: not owned gives btnBuy, owned and current gives
        // btnInUse, owned but not current gives btnSelect. With no pet chosen, currentPet equals
        // no id, so every owned pet offers btnSelect.
        const bool owned = Owns(item.id);
        const bool inUse = owned && currentPet == item.id;
        SetVisible(row, "btnBuy", !owned);
        SetVisible(row, "btnInUse", inUse);
        SetVisible(row, "btnSelect", owned && !inUse);
    }
}

// The item must be this call's own copy: UpdateDisplay replaces the button listeners, perhaps
// including the one that made the call and holds the item.
void PopupShop::TryBuyItem(RewardAdData data) {
    UserData& user = GameSystem::userdata;
    // The magnifier shows the awaited answer's changes; with none awaited it is not sold.
    if (data.id == MAGNIFIER_ID && !Gameplay::questionAwaitingAnswer) {
        if (Gameplay* gameplay = Gameplay::Instance.get())
            gameplay->ShowMessage(LocalizedText::Key("UI_MagnifierNothing"));
        return;
    }
    // A balance equal to the price is enough: 50 diamonds buy a 50-diamond item and leave 0, while
    // 49 bring only the message.
    if (user.diamond < static_cast<float>(data.price)) {
        if (Gameplay* gameplay = Gameplay::Instance.get()) gameplay->ShowMessage(LocalizedText::Key("UICode20"));
        return;
    }
    user.diamond -= static_cast<float>(data.price);
    GameSystem::SaveUserDataToLocal();
    UpdateDisplay();
    // The magnifier is not recorded as owned, so the next one has to be paid for again.
    if (data.id == MAGNIFIER_ID) {
        UIManager::ShowPopup(GamePopupIds::popupKinhLup);
        OnCustomHide();
        return;
    }
    PetCatalogue::AddOwned(user, data.id);
    // Saved at once: the diamonds are already spent, so the pet must not wait for a later save.
    GameSystem::SaveUserDataToLocal();
    UpdateDisplay();
}

void PopupShop::Select(RewardAdData data) {
    GameSystem::userdata.currentPet = data.id;
    GameSystem::SaveUserDataToLocal();
    // Moves btnInUse to this pet's row and gives btnSelect back to the one used before.
    UpdateDisplay();
    if (Gameplay* gameplay = Gameplay::Instance.get())
        gameplay->CreatePet(engine::Resources::LoadSprite(data.imagePrefabPath));
}

// Nothing is granted here: the offer travels as element 0 to the advert popup, whose Grant adds
// the diamonds after a rewarded advert. The amount must be set before OfferText, which writes it
// into the text.
void PopupShop::WatchAdForDiamond(int amount) {
    RewardAdData offer;
    offer.rewardAdType = RewardAdType::Diamond;
    offer.imagePrefabPath = "icon diamond new";
    offer.amount = amount;
    offer.displayText = RewardManager::OfferText(offer);
    offer.id = "diamond";
    offer.price = 0;
    UIManager::ShowPopup(GamePopupIds::popupWatchAds, {offer});
}

#pragma once
// The game screen's controller. Other parts reach the running kingdom, the event being asked
// and the coin pile through its published instance.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/kingdom/EventSelection.h"
#include "game/kingdom/KingdomStat.h"
#include "game/scene/Coin.h"

class Gameplay : public engine::Component {
public:
    static inline engine::Ref<Gameplay> Instance;
    // The hand-over between timed steps: a step sets it false, opens a popup and waits until
    // the popup sets it true as it closes.
    static inline bool nextButtonClicked = false;

    // The treasure pile, set in the scene.
    std::vector<engine::Ref<Coin>> coins;
    ENGINE_FIELDS(Gameplay, coins)

    // The same object as the user data's kingdom while the screen runs.
    std::shared_ptr<KingdomStat> kingdomStat;
    EventSelection eventSelection{SelectionNeeds()};

    const std::shared_ptr<const KingdomTables::EventList>& kingdomEvents() const { return eventSelection.kingdomEvents; }
    const std::shared_ptr<const KingdomEvent>& currentEvent() const { return eventSelection.currentEvent; }

    // The king's answer: 0 is Yes, anything else No.
    void Choose(int index);
    // The kingdom's stats change (note the order), animated; not waited for.
    void ChangeStat(std::int32_t gold, std::int32_t people, std::int32_t happiness);
    // A short notice for the player.
    void ShowMessage(std::string_view message);

    void Awake() override;

private:
    EventSelection::Needs SelectionNeeds();
};

/*
 * Keeps the city view in step with the kingdom. UpdateDisplay takes the people count, the house
 * order and the king's Yes answers from the game screen's kingdom and switches houses and special
 * buildings on or off. The light switches pass day or night on to the city's objects, once Prepare
 * has made their night versions. Showing the city whole hides the active coins and the interface
 * and fades the foreground out; hiding it again brings back the coins recorded in
 * avaiableCoinIndex.
 */
#include "game/scene/BackgroundManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/flow/Gameplay.h"
#include "game/foundation/Utils.h"

ENGINE_REGISTER_COMPONENT(BackgroundManager)

namespace {

// Empty references are skipped, so the lists may have gaps.
template <class List, class Action>
void ForEach(const List& list, Action action) {
    for (const auto& item : list)
        if (item) action(*item);
}

}  // namespace

void BackgroundManager::Start() { Prepare(); }

void BackgroundManager::Prepare() {
    if (prepared_) return;
    // Set before the work, so later calls return at once and no object gets a second night
    // version.
    prepared_ = true;
    auto ordered = [](DayNightObject& o) {
        o.UpdateSortingOrder();
        o.CreateNightVersion();
    };
    ForEach(houses, ordered);
    ForEach(specialBuildings, ordered);
    // Map objects keep the drawing order they have; only houses and special buildings have theirs
    // updated.
    ForEach(mapObjects, [](DayNightObject& o) { o.CreateNightVersion(); });
}

void BackgroundManager::UpdateDisplay() {
    const Gameplay* gameplay = Gameplay::Instance.get();
    if (!gameplay || !gameplay->kingdomStat) return;
    const KingdomStat& kingdom = *gameplay->kingdomStat;
    // Stands in for a kingdom without a saved order. UpdateHouses then logs the shortfall and
    // leaves the houses as they are.
    static const std::vector<std::int32_t> noOrder;
    if (!houses.empty()) UpdateHouses(kingdom.people, kingdom.randomHouseIndexs ? *kingdom.randomHouseIndexs : noOrder);
    // A building that names no event stays as the scene has it.
    for (const auto& building : specialBuildings)
        if (building && !building->requireYesEvent.empty())
            building->gameObject().SetActive(Utils::Value(kingdom.selectYes, building->requireYesEvent));
}

void BackgroundManager::UpdateHouses(int people, const std::vector<std::int32_t>& order) {
    const int count = static_cast<int>(houses.size());
    // The houses' share of MAX_PEOPLE, rounded down: 500 people and 30 houses give 7.5, so 7
    // stand. Above 2000 people the result passes the house count, which simply shows them all, and
    // a negative count of people gives 0.
    const int shown = std::max(0, static_cast<int>(std::trunc(static_cast<float>(people) / MAX_PEOPLE * count)));
    // An order saved for a smaller city, or a damaged one, leaves the houses it misses alone.
    if (static_cast<int>(order.size()) < count)
        engine::Log::Error("The house order has " + std::to_string(order.size()) + " entries for " +
                           std::to_string(count) + " houses");
    for (int i = 0; i < count && i < static_cast<int>(order.size()); ++i) {
        const std::int32_t index = order[static_cast<std::size_t>(i)];
        // The skipped entry still uses up its place in the order, so the entries after it do not
        // move up.
        if (index < 0 || index >= count) {
            engine::Log::Error("The house order names house " + std::to_string(index) + " of " + std::to_string(count));
            continue;
        }
        // `i` is the place in the order and `index` the house. With 7 shown, the houses named by
        // the first seven entries stand and later ones are hidden, so while the order stays the
        // same, growth adds houses without moving those already there.
        if (DayNightObject* house = houses[static_cast<std::size_t>(index)]) house->gameObject().SetActive(i < shown);
    }
}

void BackgroundManager::ChangeToDay() { SwitchLight(true); }

void BackgroundManager::ChangeToNight() { SwitchLight(false); }

void BackgroundManager::SwitchLight(bool day) {
    Prepare();
    auto change = [day](DayNightObject& o) { day ? o.ChangeToDay() : o.ChangeToNight(); };
    ForEach(houses, change);
    ForEach(specialBuildings, change);
    ForEach(mapObjects, change);
    ForEach(nightObjs,
            [day](engine::SpriteRenderer& r) { engine::Tweens::Fade(r, day ? 0.0f : 1.0f, NIGHT_FADE_TIME); });
    ForEach(castleSprites, [day](DayNightSpriteColor& s) { day ? s.ChangeToDay() : s.ChangeToNight(); });
    // Flips at once, while the night sprites still take NIGHT_FADE_TIME to fade.
    if (dayLight) dayLight->SetActive(day);
}

void BackgroundManager::ShowHideBackground() {
    // The old value decides which way to go. ShowBackground and HideBackground do not touch the
    // flag, so after a direct call to either the next toggle still goes by the old state.
    const bool wasShown = showBackground;
    showBackground = !showBackground;
    if (wasShown)
        HideBackground();
    else
        ShowBackground();
}

void BackgroundManager::ShowBackground() {
    if (const Gameplay* gameplay = Gameplay::Instance.get()) {
        const auto& coins = gameplay->coins;
        for (std::size_t i = 0; i < coins.size(); ++i) {
            // Inactive coins are not recorded, so HideBackground leaves their sprites alone.
            if (!coins[i] || !coins[i]->gameObject().activeInHierarchy()) continue;
            // Only the drawing is turned off; the coin's object stays active.
            if (auto* sprite = coins[i]->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
            avaiableCoinIndex.push_back(static_cast<int>(i));
        }
    }
    SetInterfaceShown(false);
    FadeForeground(1, 0);
}

void BackgroundManager::HideBackground() {
    if (const Gameplay* gameplay = Gameplay::Instance.get()) {
        const auto& coins = gameplay->coins;
        for (int index : avaiableCoinIndex) {
            // The pile may have changed while the city was shown; a coin that is gone is skipped.
            if (index < 0 || static_cast<std::size_t>(index) >= coins.size() || !coins[static_cast<std::size_t>(index)])
                continue;
            if (auto* sprite = coins[static_cast<std::size_t>(index)]->GetComponent<engine::SpriteRenderer>())
                sprite->SetEnabled(true);
        }
    }
    SetInterfaceShown(true);
    FadeForeground(0, 1);
    // Emptied once the coins are back, so the next showing records a fresh list.
    avaiableCoinIndex.clear();
}

void BackgroundManager::SetInterfaceShown(bool shown) {
    if (!canvas) return;
    // Goes off together with the alpha, so the unseen interface takes no taps either.
    if (auto* raycaster = canvas->GetComponent<engine::GraphicRaycaster>()) raycaster->SetEnabled(shown);
    canvas->alpha = shown ? 1.0f : 0.0f;
}

void BackgroundManager::FadeForeground(float from, float to) {
    ForEach(foreground, [from, to](engine::SpriteRenderer& r) {
        // Sets the starting alpha outright, so a fade cut short does not matter; it also replaces
        // any tint with white.
        r.color = engine::Color::White().WithAlpha(from);
        engine::Tweens::Fade(r, to, FOREGROUND_FADE_TIME);
    });
}

/*
 * Gives tests one component whose listed fields span scalars, an enum, a nested struct, engine
 * values, references, lists and an event. Poke and PokeBy add to a counter that stays out of the
 * field list, and Awake keeps the position seen at that moment, so both can be read back after the
 * engine has run.
 */
#pragma once
// A component with a field of every kind a scene file can set, and two actions.
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace testing_support {

enum class Mood { Calm, Angry };

struct Offer {
    int amount = 0;
    std::string kind;
    ENGINE_FIELDS(Offer, amount, kind)
};

class Everything : public engine::Component {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string title;
    Mood mood = Mood::Calm;
    engine::Vector2 size;
    engine::Vector3 where;
    engine::Color tint;
    engine::Sprite icon;
    engine::Template prefab;
    engine::Ref<engine::GameObject> buddy;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<engine::SpriteRenderer> renderer;
    std::vector<engine::Ref<engine::GameObject>> crowd;
    std::vector<Offer> offers;
    engine::Event<> poked;
    ENGINE_FIELDS(Everything, count, speed, flag, title, mood, size, where, tint, icon, prefab, buddy, anchor, renderer,
                  crowd, offers, poked)

    int pokes = 0;
    void Poke() { ++pokes; }
    void PokeBy(int n) { pokes += n; }
    ENGINE_ACTIONS(Everything, Poke, PokeBy)

    // Where the object stood when it woke.
    engine::Vector3 awakePosition;
    void Awake() override { awakePosition = transform().position(); }
};

}  // namespace testing_support

// Placed outside testing_support, hence the qualified name; the names repeat the enum's values in
// order.
ENGINE_ENUM_NAMES(testing_support::Mood, Calm, Angry)

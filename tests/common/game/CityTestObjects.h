#pragma once
// Small city pieces for the city's tests: sprites that need no picture files.
#include <array>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/scene/DayNightObject.h"

namespace city_test {

inline engine::Sprite Picture(const std::string& name) { return engine::MakeSprite(name, {80, 60}); }

// A colour as its 8-bit channels: what the screen shows, free of the tweens' float rounding.
inline std::array<std::uint8_t, 4> Bytes(engine::Color c) {
    using engine::Color;
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

// A day sprite with its DayNightObject at a world position; with a night picture when named.
inline DayNightObject& CityObject(const std::string& name, engine::Vector3 at, const std::string& nightPicture = "",
                                  engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetPosition(at);
    object->AddComponent<engine::SpriteRenderer>()->sprite = Picture(name);
    auto* dayNight = object->AddComponent<DayNightObject>();
    if (!nightPicture.empty()) dayNight->sprNight = Picture(nightPicture);
    return *dayNight;
}

// The day and night sprites' alphas once a cross-fade has ended.
inline void ExpectAlphas(const DayNightObject& o, float morning, float night) {
    EXPECT_EQ(o.rendererMorning->color.a, morning) << o.name();
    EXPECT_EQ(o.rendererNight->color.a, night) << o.name();
}

}  // namespace city_test

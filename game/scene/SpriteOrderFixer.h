#pragma once
// Gives a still sprite its drawing order from its height once, as the city's sprites have.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class SpriteOrderFixer : public engine::Component {
public:
    static constexpr int ORDER_OFFSET = -100;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    ENGINE_FIELDS(SpriteOrderFixer, spriteRenderer)

    void Start() override;
};

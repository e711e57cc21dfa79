/*
 * Turns the two child sprites in opposite directions every frame and fades them together through
 * FadeTo. Hiding after a fade out is left to a delayed call of the same length as the fade. Each
 * renderer is tested before use, so a light with one child still works.
 */
#include "game/scene/HolyLight.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "game/kingdom/GameSystem.h"

ENGINE_REGISTER_COMPONENT(HolyLight)

namespace {

// Null when the child is absent or has no sprite renderer.
engine::SpriteRenderer* RendererOfChild(const engine::GameObject& object, int index) {
    engine::GameObject* child = object.GetChild(index);
    return child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void HolyLight::FindRenderers() {
    renderer1 = RendererOfChild(gameObject(), 0);
    renderer2 = RendererOfChild(gameObject(), 1);
}

void HolyLight::OnEnable() { FindRenderers(); }
void HolyLight::Start() { FindRenderers(); }

void HolyLight::Update() {
    const float turn = TURN_SPEED * engine::Time::deltaTime();
    if (renderer1) renderer1->transform().Rotate(turn);
    if (renderer2) renderer2->transform().Rotate(-turn);
}

void HolyLight::SetColors(engine::Color color) {
    if (renderer1) renderer1->color = color;
    if (renderer2) renderer2->color = color;
}

void HolyLight::FadeTo(float alpha) {
    // The fade out ends in the frame the light hides itself, and must reach its end there.
    if (renderer1) engine::Tweens::Fade(*renderer1, alpha, FADE_TIME).SetBoundToActivity(false);
    if (renderer2) engine::Tweens::Fade(*renderer2, alpha, FADE_TIME).SetBoundToActivity(false);
}

// Fades from whatever alpha the sprites have now; after Hide that is the full way from 0 to 0.5.
void HolyLight::FadeIn() { FadeTo(TARGET_COLOR); }

void HolyLight::FadeOutAndSetActiveFalse() {
    // Starts the fade out from the full shown alpha, even when a fade in had not finished.
    SetColors(engine::Color::White().WithAlpha(TARGET_COLOR));
    FadeTo(0);
    // The light may be gone when the delay ends, so the callback tests its Ref first.
    GameSystem::DelayCall(FADE_TIME, [light = engine::Ref<engine::GameObject>(gameObject())] {
        if (light) light->SetActive(false);
    });
}

void HolyLight::Hide() { SetColors(engine::Color::White().WithAlpha(0)); }

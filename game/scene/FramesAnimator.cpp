/*
 * Counts frame time in Update, first against a random start delay, then against RATE, and steps
 * the sprite each time RATE is passed. Running off the end of the sheet hands control to the end
 * action, which decides whether the animation wraps round or stops there.
 */
#include "game/scene/FramesAnimator.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Objects.h"

ENGINE_REGISTER_COMPONENT(FramesAnimator)

void FramesAnimator::OnEnable() {
    frameshow = 0;
    count = 0;
    // Copied at each enabling, so a change to endOfAnimation while the animation runs counts from
    // the next enabling.
    currentEndOfAnim = endOfAnimation;
}

void FramesAnimator::Start() {
    count = engine::Random::Range(0.0f, DELAY_RANGE);
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    SetRandomFrame();
    delay = engine::Random::Range(0.0f, DELAY_RANGE);
}

void FramesAnimator::Update() {
    delay -= engine::Time::deltaTime();
    if (delay > 0 || spritesheet.empty()) return;
    count += engine::Time::deltaTime();
    if (count > RATE) {
        // The surplus time is dropped, so a long hitch advances one frame and never several.
        count = 0;
        DrawNextFrame();
    }
}

void FramesAnimator::DrawNextFrame() {
    ++frameshow;
    if (frameshow >= static_cast<int>(spritesheet.size())) {
        // With four sprites, frameshow is 4 here: DoNothing wraps it to 0, while the other actions
        // leave the last sprite in place.
        if (DoEndOfAnimation()) return;
        frameshow = 0;
    }
    if (spriteRenderer && frameshow >= 0 && frameshow < static_cast<int>(spritesheet.size()))
        spriteRenderer->sprite = spritesheet[static_cast<std::size_t>(frameshow)];
}

bool FramesAnimator::DoEndOfAnimation() {
    engine::GameObject* parent = gameObject().parent();
    switch (currentEndOfAnim) {
        case EndOfAnimation::DoNothing: return false;
        case EndOfAnimation::SetActiveFalse: gameObject().SetActive(false); break;
        case EndOfAnimation::Destroy: engine::Destroy(&gameObject()); break;
        case EndOfAnimation::SetActiveFalseParent:
            if (parent) parent->SetActive(false);
            break;
        case EndOfAnimation::DestroyParent: engine::Destroy(parent); break;
        case EndOfAnimation::DisableAnimation: SetEnabled(false); break;
    }
    return true;
}

// Sets the index without drawing; the next DrawNextFrame shows the one after it.
void FramesAnimator::SetRandomFrame() { frameshow = engine::Random::Range(0, static_cast<int>(spritesheet.size())); }

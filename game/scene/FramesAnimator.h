#pragma once
// Frame-by-frame animation of a sprite from a sheet, with an action when the last frame has
// been shown. Copies of one animation start out of step.
#include <cstdint>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Ref.h"

class FramesAnimator : public engine::Component {
public:
    enum class EndOfAnimation : std::int32_t {
        DoNothing = 0,  // loop
        SetActiveFalse = 1,
        Destroy = 2,
        SetActiveFalseParent = 3,
        DestroyParent = 4,
        DisableAnimation = 5,
    };

    std::vector<engine::Sprite> spritesheet;
    float RATE = 0.2f;         // seconds per frame
    float DELAY_RANGE = 0.2f;  // the longest random start delay
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    EndOfAnimation endOfAnimation = EndOfAnimation::DoNothing;
    ENGINE_FIELDS(FramesAnimator, spritesheet, RATE, DELAY_RANGE, spriteRenderer, endOfAnimation)

    int frameshow = 0;  // the frame shown
    float count = 0;    // time since the last frame
    float delay = 0;    // time left before animating
    EndOfAnimation currentEndOfAnim = EndOfAnimation::DoNothing;

    virtual void DrawNextFrame();
    // Carries out the end action; false for DoNothing, which loops.
    bool DoEndOfAnimation();
    void SetRandomFrame();

    void OnEnable() override;
    void Start() override;
    void Update() override;
};

ENGINE_ENUM_NAMES(FramesAnimator::EndOfAnimation, DoNothing, SetActiveFalse, Destroy, SetActiveFalseParent,
                  DestroyParent, DisableAnimation)

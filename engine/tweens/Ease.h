#pragma once
// Easing curves: each a small pure function from progress t in [0, 1] to eased progress
// (0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in between). Back uses the standard
// overshoot 1.70158 unless a tween sets its own; Elastic takes an amplitude (1) and a period
// (0.3). Flash sweeps from start to end and back `flashes` times in all (1 by default, so a
// plain Flash is a straight sweep; an even count ends back at the start); InFlash, OutFlash and
// InOutFlash spread the sweeps along the quadratic curve of the same name.
#include "engine/scene/EnumNames.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// The tween service's ease when a tween sets none.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
inline constexpr float DEFAULT_BACK_OVERSHOOT = 1.70158f;

struct EaseParameters {
    float overshootOrAmplitude;  // Back: overshoot; Elastic: amplitude; Flash: number of flashes
    float period;                // Elastic: period
};

// The defaults of a curve (what a tween uses unless it sets its own).
EaseParameters DefaultEaseParameters(Ease ease);
// Eased progress at t (clamped to [0, 1]).
float Evaluate(Ease ease, float t);
float Evaluate(Ease ease, float t, EaseParameters parameters);

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                  InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
                  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
                  OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash)

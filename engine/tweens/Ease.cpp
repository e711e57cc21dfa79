/*
 * Maps progress to eased progress through a table indexed by the Ease value. Evaluate clamps the
 * progress, picks the entry and calls its curve with the given parameters or the entry's defaults.
 * The curves share one signature so that they fit one table, and those without settings ignore the
 * second argument. They keep no state, so the same input gives the same result in whatever order
 * they are called.
 */
#include "engine/tweens/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

using Curve = float (*)(float t, EaseParameters p);

constexpr float PI = Mathf::PI;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
template <int N>
float InPower(float t, EaseParameters) {
    return Power(t, N);
}
// InPower turned about the centre: with N = 2, t = 0.5 gives 1 - 0.25 = 0.75, where InPower gives
// 0.25.
template <int N>
float OutPower(float t, EaseParameters) {
    return 1 - Power(1 - t, N);
}
// The two halves meet at 0.5. With N = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 -
// 0.25 / 2 = 0.875.
template <int N>
float InOutPower(float t, EaseParameters) {
    return t < 0.5f ? Power(2, N - 1) * Power(t, N) : 1 - Power(-2 * t + 2, N) / 2;
}

float Linear(float t, EaseParameters) { return t; }
float InSine(float t, EaseParameters) { return 1 - std::cos(t * PI / 2); }
float OutSine(float t, EaseParameters) { return std::sin(t * PI / 2); }
float InOutSine(float t, EaseParameters) { return -(std::cos(PI * t) - 1) / 2; }

// The power alone would give 2^-10, about 0.001, at t = 0, so the start is answered exactly.
float InExpo(float t, EaseParameters) { return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float OutExpo(float t, EaseParameters) { return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
float InOutExpo(float t, EaseParameters) {
    if (t == 0 || t == 1) return t;
    return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}

// The root needs t within [0, 1], which the clamp in Evaluate ensures.
float InCirc(float t, EaseParameters) { return 1 - std::sqrt(1 - t * t); }
float OutCirc(float t, EaseParameters) { return std::sqrt(1 - (t - 1) * (t - 1)); }
float InOutCirc(float t, EaseParameters) {
    return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
}

// The second term wins early on, so the curve first dips below 0: with s = 1.70158, t = 0.5 gives
// about 0.338 - 0.425 = -0.088.
float InBack(float t, EaseParameters p) {
    const float s = p.overshootOrAmplitude;
    return (s + 1) * t * t * t - s * t * t;
}
float OutBack(float t, EaseParameters p) {
    const float s = p.overshootOrAmplitude, u = t - 1;
    return 1 + (s + 1) * u * u * u + s * u * u;
}
float InOutBack(float t, EaseParameters p) {
    // Each half is drawn at half height, which would shrink the overshoot; the factor makes up for
    // part of that, raising 1.70158 to about 2.595.
    const float s = p.overshootOrAmplitude * 1.525f;
    if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
    const float u = 2 * t - 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}

// An amplitude below 1 would not reach the end value, so it counts as 1; no period means the
// usual 0.3.
struct Elastic {
    // `shift` moves the sine so that the curve meets its end values. With amplitude 1 it is a
    // quarter period, and OutElastic begins at sin(-PI / 2) + 1 = 0. With amplitude 2 it is a
    // twelfth of the period, and 2 * sin(-PI / 6) + 1 is 0 again.
    float amplitude, period, shift;
    explicit Elastic(EaseParameters p)
        : amplitude(std::max(1.0f, p.overshootOrAmplitude)),
          period(p.period > 0 ? p.period : 0.3f),
          shift(amplitude <= 1 ? period / 4 : period / (2 * PI) * std::asin(1 / amplitude)) {}
};
float InElastic(float t, EaseParameters p) {
    // The power is 2^-10 and not 0 at the start, so both ends are answered exactly.
    if (t == 0 || t == 1) return t;
    const Elastic e(p);
    return -(e.amplitude * std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - e.shift) * 2 * PI / e.period));
}
float OutElastic(float t, EaseParameters p) {
    if (t == 0 || t == 1) return t;
    const Elastic e(p);
    return e.amplitude * std::pow(2.0f, -10 * t) * std::sin((t - e.shift) * 2 * PI / e.period) + 1;
}
// Each half of the progress is stretched to a full [0, 1] run of the In or Out curve, then halved
// in height.
float InOutElastic(float t, EaseParameters p) {
    return t < 0.5f ? InElastic(2 * t, p) / 2 : OutElastic(2 * t - 1, p) / 2 + 0.5f;
}

// Four parabolas of the same steepness that meet at 1. The first reaches 7.5625 / 2.75^2 = 1 at t
// = 1 / 2.75; the later ones sink to 0.75, 0.9375 and 0.984375, each a shallower bounce.
float OutBounce(float t, EaseParameters) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t, EaseParameters p) { return 1 - OutBounce(1 - t, p); }
float InOutBounce(float t, EaseParameters p) {
    return t < 0.5f ? (1 - OutBounce(1 - 2 * t, p)) / 2 : (1 + OutBounce(2 * t - 1, p)) / 2;
}

// Sweeps start -> end -> start ... `flashes` times over the (already eased) progress.
float Sweeps(float t, EaseParameters p) {
    const int flashes = std::max(1, static_cast<int>(std::lround(p.overshootOrAmplitude)));
    if (t <= 0) return 0;
    const float scaled = t * flashes;
    // Rounding up puts a boundary in the sweep that ends there, so t = 1 falls in the last one.
    // With two flashes, t = 0.75 gives scaled 1.5, sweep 2, within 0.5 and result 0.5; t = 1 gives
    // within 1 and result 0.
    const int index = std::min(flashes, static_cast<int>(std::ceil(scaled)));  // 1-based sweep
    const float within = scaled - static_cast<float>(index - 1);
    return index % 2 == 1 ? within : 1 - within;
}
float Flash(float t, EaseParameters p) { return Sweeps(t, p); }
float InFlash(float t, EaseParameters p) { return Sweeps(InPower<2>(t, p), p); }
float OutFlash(float t, EaseParameters p) { return Sweeps(OutPower<2>(t, p), p); }
float InOutFlash(float t, EaseParameters p) { return Sweeps(InOutPower<2>(t, p), p); }

struct EaseEntry {
    Curve curve;
    EaseParameters defaults;
};

constexpr EaseParameters NONE{0, 0};
constexpr EaseParameters BACK{DEFAULT_BACK_OVERSHOOT, 0};
constexpr EaseParameters ELASTIC{1, 0.3f};
constexpr EaseParameters ONE_FLASH{1, 0};

// In the order of the Ease enumeration.
constexpr EaseEntry TABLE[] = {
    {Linear, NONE},        {InSine, NONE},        {OutSine, NONE},       {InOutSine, NONE},     {InPower<2>, NONE},
    {OutPower<2>, NONE},   {InOutPower<2>, NONE}, {InPower<3>, NONE},    {OutPower<3>, NONE},   {InOutPower<3>, NONE},
    {InPower<4>, NONE},    {OutPower<4>, NONE},   {InOutPower<4>, NONE}, {InPower<5>, NONE},    {OutPower<5>, NONE},
    {InOutPower<5>, NONE}, {InExpo, NONE},        {OutExpo, NONE},       {InOutExpo, NONE},     {InCirc, NONE},
    {OutCirc, NONE},       {InOutCirc, NONE},     {InElastic, ELASTIC},  {OutElastic, ELASTIC}, {InOutElastic, ELASTIC},
    {InBack, BACK},        {OutBack, BACK},       {InOutBack, BACK},     {InBounce, NONE},      {OutBounce, NONE},
    {InOutBounce, NONE},   {Flash, ONE_FLASH},    {InFlash, ONE_FLASH},  {OutFlash, ONE_FLASH}, {InOutFlash, ONE_FLASH},
};
// This checks the count and not the order: a new ease must take the same position in the
// enumeration and in the table.
static_assert(std::size(TABLE) == static_cast<std::size_t>(Ease::InOutFlash) + 1, "one entry per ease");

// The index is not range-checked, so `ease` must be a declared value.
const EaseEntry& Entry(Ease ease) { return TABLE[static_cast<int>(ease)]; }

}  // namespace

EaseParameters DefaultEaseParameters(Ease ease) { return Entry(ease).defaults; }

float Evaluate(Ease ease, float t) { return Evaluate(ease, t, Entry(ease).defaults); }

// Only the input is clamped; the result may leave [0, 1], as Back and Elastic need.
float Evaluate(Ease ease, float t, EaseParameters parameters) {
    return Entry(ease).curve(std::clamp(t, 0.0f, 1.0f), parameters);
}

}  // namespace engine

/*
 * Checks the easing curves from three sides: the end points shared by all named curves, single
 * values worked out from the equations, and the overall shape of those that overshoot, flash or
 * oscillate. Shapes are tested by sampling a curve many times and keeping its extremes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/EnumNames.h"
#include "engine/tweens/Ease.h"

using namespace engine;

namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const auto& [name, ease] : EnumNames<Ease>::values) {
        SCOPED_TRACE(std::string(name));
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6f);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6f);
        EXPECT_NEAR(Evaluate(ease, 2), 1, 1e-6f);  // clamped
    }
}

// One point on a curve, worked out by hand. OutQuad at 0.5 gives 1 - 0.5 * 0.5 = 0.75, and
// InOutQuad at 0.25 gives 2 * 0.25 * 0.25 = 0.125.
struct Sample {
    Ease ease;
    float t;
    float expected;
};

class EaseSamples : public ::testing::TestWithParam<Sample> {};

TEST_P(EaseSamples, MatchTheirEquations) {
    const Sample s = GetParam();
    EXPECT_NEAR(Evaluate(s.ease, s.t), s.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseSamples,
                         ::testing::Values(Sample{Ease::Linear, 0.3f, 0.3f}, Sample{Ease::OutQuad, 0.5f, 0.75f},
                                           Sample{Ease::InQuad, 0.5f, 0.25f}, Sample{Ease::InCubic, 0.5f, 0.125f},
                                           Sample{Ease::OutCubic, 0.5f, 0.875f}, Sample{Ease::InOutQuad, 0.25f, 0.125f},
                                           Sample{Ease::InSine, 0.5f, 0.29289f},
                                           Sample{Ease::OutBounce, 0.5f, 0.765625f},
                                           // Back with s = 1.70158: the overshoot peaks near 1.1 at t ~ 0.57
                                           Sample{Ease::OutBack, 0.5f, 1.0876975f},
                                           Sample{Ease::InBack, 0.5f, -0.0876975f}),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                             // GoogleTest needs unique names; the index keeps them apart if a
                             // curve is sampled twice.
                             return std::string(EnumToName(info.param.ease)) + std::to_string(info.index);
                         });

TEST(Ease, BackOvershootsAndUndershootsByTheStandardAmount) {
    float outPeak = 0, inDip = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000;
        outPeak = std::max(outPeak, Evaluate(Ease::OutBack, t));
        inDip = std::min(inDip, Evaluate(Ease::InBack, t));
    }
    EXPECT_NEAR(outPeak, 1.1f, 0.001f);  // the familiar 10% overshoot of 1.70158
    EXPECT_NEAR(inDip, -0.1f, 0.001f);
    // By the usual Back equation these are about 1.22 for an overshoot of 3 and 1.10 for the
    // default.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f, {3.0f, 0}), Evaluate(Ease::OutBack, 0.6f));  // more overshoot
}

TEST(Ease, FlashSweepsBetweenStartAndEnd) {
    // Each of the three sweeps takes a third of the time: up, back, up again. At 0.5 the second
    // one is half done.
    const EaseParameters three{3, 0};
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f / 3, three), 1, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f, three), 0.5f, 1e-5f);  // on its way back
    EXPECT_NEAR(Evaluate(Ease::Flash, 2.0f / 3, three), 0, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 1, three), 1, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 1, {2, 0}), 0, 1e-5f);  // an even count ends at the start
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.4f), 0.4f, 1e-5f);    // one flash by default: a straight sweep
    EXPECT_LT(Evaluate(Ease::InFlash, 0.4f), 0.4f);
}

TEST(Ease, ElasticOscillatesAroundTheEnd) {
    bool above = false, below = false;
    for (int i = 1; i < 100; ++i) {
        const float v = Evaluate(Ease::OutElastic, static_cast<float>(i) / 100);
        above = above || v > 1.01f;
        // The first 20 samples do not count, since a curve still climbing from 0 is below 0.99
        // without any oscillation.
        below = below || (v < 0.99f && i > 20);
    }
    EXPECT_TRUE(above);
    EXPECT_TRUE(below);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Curve.h"

namespace rr {
namespace {

struct Sample {
    float t;
    float expected;
};

void ExpectSamples(const Curve& curve, std::initializer_list<Sample> samples, const char* name) {
    for (const Sample& s : samples) {
        EXPECT_NEAR(curve.Evaluate(s.t), s.expected, 1e-5f) << name << " at t=" << s.t;
    }
}

TEST(CurveTest, FactoriesGiveTheirShapes) {
    ExpectSamples(Curve::Linear(0, 0, 1, 1),
                  {{-1, 0}, {0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.9f, 0.9f}, {1, 1}, {3, 1}},
                  "linear");
    ExpectSamples(Curve::Linear(1, 10, 3, 0), {{0, 10}, {1.5f, 7.5f}, {2, 5}, {3, 0}, {4, 0}},
                  "falling linear");
    // Flat ends: 3s^2 - 2s^3.
    ExpectSamples(Curve::EaseInOut(0, 0, 1, 1),
                  {{0, 0},
                   {0.1f, 0.028f},
                   {0.25f, 0.15625f},
                   {0.5f, 0.5f},
                   {0.75f, 0.84375f},
                   {1, 1},
                   {2, 1}},
                  "ease in-out");
    ExpectSamples(Curve::EaseInOut(0, 2, 2, 4), {{1, 3}, {0.5f, 2.3125f}}, "scaled ease");
}

TEST(CurveTest, HermiteUsesBothTangentsAndEachSegment) {
    // Overshoot: leaves 0 rising at slope 4, arrives at 1 still rising at slope 4.
    const Curve overshoot({{0, 0, 0, 4}, {1, 1, 4, 0}});
    // h10*4 + h01 + h11*4 at s = 0.5: 0.5 + 0.5 - 0.5 = 0.5; at 0.25: 0.5625+0.15625-0.1875.
    ExpectSamples(overshoot, {{0.5f, 0.5f}, {0.25f, 0.53125f}, {0.75f, 0.46875f}}, "tangents");

    // Three keys out of order; the middle one is a peak with flat tangents.
    const Curve peak({{2, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}});
    ExpectSamples(peak, {{0.5f, 0.5f}, {1, 1}, {1.5f, 0.5f}, {1.25f, 0.84375f}, {5, 0}}, "peak");

    // Two keys at one time make a jump; the later key holds from there.
    const Curve step({{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
    ExpectSamples(step, {{0.49f, 0}, {0.5f, 1}, {0.75f, 1}}, "step");

    EXPECT_EQ(Curve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(Curve({{0.3f, 7, 1, 1}}).Evaluate(0.9f), 7.0f);
    EXPECT_EQ(Curve::Linear(0, 0, 1, 1).Evaluate(std::nanf("")), 0.0f);
}

TEST(CurveTest, NamedEasesEvaluateExactly) {
    const float outCirc25 = std::sqrt(1.0f - 0.75f * 0.75f);
    ExpectSamples(Curve::FromEase(Ease::OutCirc),
                  {{-1, 0}, {0, 0}, {0.25f, outCirc25}, {0.5f, std::sqrt(0.75f)}, {1, 1}, {2, 1}},
                  "out-circular");
    ExpectSamples(Curve::FromEase(Ease::InCirc), {{0.5f, 1.0f - std::sqrt(0.75f)}, {1, 1}},
                  "in-circular");
    EXPECT_EQ(Curve::FromEase(Ease::OutCirc).StandardEase(), Ease::OutCirc);
    EXPECT_EQ(Curve::Linear(0, 0, 1, 1).StandardEase(), std::nullopt);
}

}  // namespace
}  // namespace rr

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Gradient.h"

namespace rr {
namespace {

void ExpectColorNear(const Color& actual, const Color& expected, float t) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f) << "t=" << t;
    EXPECT_NEAR(actual.g, expected.g, 1e-6f) << "t=" << t;
    EXPECT_NEAR(actual.b, expected.b, 1e-6f) << "t=" << t;
    EXPECT_NEAR(actual.a, expected.a, 1e-6f) << "t=" << t;
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsBeyondThem) {
    // Keys given out of order, not reaching the ends, with a hard step at 0.6.
    const Gradient g({{Color(0, 0, 1, 1), 0.8f},
                      {Color(1, 0, 0, 0), 0.2f},
                      {Color(0, 1, 0, 1), 0.6f},
                      {Color(1, 1, 1, 1), 0.6f}});
    struct Case {
        float t;
        Color expected;
    };
    const Case cases[] = {
        {-5.0f, Color(1, 0, 0, 0)},
        {0.0f, Color(1, 0, 0, 0)},
        {0.2f, Color(1, 0, 0, 0)},
        {0.3f, Color(0.75f, 0.25f, 0, 0.25f)},
        {0.5f, Color(0.25f, 0.75f, 0, 0.75f)},
        {0.6f, Color(1, 1, 1, 1)},  // the later key of a step wins at its time
        {0.7f, Color(0.5f, 0.5f, 1, 1)},
        {0.8f, Color(0, 0, 1, 1)},
        {1.0f, Color(0, 0, 1, 1)},
        {7.0f, Color(0, 0, 1, 1)},
        {std::numeric_limits<float>::quiet_NaN(), Color(1, 0, 0, 0)},
    };
    for (const Case& c : cases)
        ExpectColorNear(g.Evaluate(c.t), c.expected, c.t);
}

TEST(GradientTest, EmptyAndSingleKeyGradients) {
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color(1, 1, 1, 1));
    const Gradient one({{Color(0.2f, 0.3f, 0.4f, 0.5f), 0.5f}});
    for (float t : {0.0f, 0.5f, 1.0f})
        EXPECT_EQ(one.Evaluate(t), Color(0.2f, 0.3f, 0.4f, 0.5f));

    // The wave colours: t = wave / 10 reaches the end colour at wave 10 and keeps it.
    const Gradient waves = Gradient::Between(Color(0, 0, 0, 1), Color(1, 1, 1, 1));
    ExpectColorNear(waves.Evaluate(3 / 10.0f), Color(0.3f, 0.3f, 0.3f, 1), 0.3f);
    EXPECT_EQ(waves.Evaluate(14 / 10.0f), Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace rr

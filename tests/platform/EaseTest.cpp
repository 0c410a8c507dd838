/*
 * Pins the easing curves at their ends, midpoint and outside the range, then checks the wrapper
 * that tweens use. TweenEase can hold nothing, a named ease, a function or a Curve, and its
 * Evaluate must give what that source gives on its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Curve.h"
#include "platform/Ease.h"
#include "platform/TweenEase.h"

namespace rr {
namespace {

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndClamps) {
    struct Case {
        Ease ease;
        float half;
    };
    // The midpoint tells the shapes apart: InQuad gives 0.5 * 0.5 = 0.25, OutQuad 1 - 0.25 = 0.75.
    const Case cases[] = {
        {Ease::Linear, 0.5f},
        {Ease::InSine, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f},
        {Ease::InQuad, 0.25f},
        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},
        {Ease::InCirc, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are compared exactly, so a finished tween lands on its target without rounding
        // error.
        EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.half, 1e-6f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
        EXPECT_EQ(EvaluateEase(c.ease, -1.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 2.0f), 1.0f);
    }
}

TEST(EaseTest, TweenEaseUsesTheCurveWhenGivenAndTheDefaultOtherwise) {
    EXPECT_EQ(TweenEase().Evaluate(0.5f), EvaluateEase(TweenEase::kDefault, 0.5f));
    EXPECT_EQ(TweenEase(Ease::Linear).Evaluate(0.25f), 0.25f);
    // A custom function's result is not clamped: 0.5 * 3 stays 1.5.
    EXPECT_EQ(TweenEase([](float t) { return t * 3.0f; }).Evaluate(0.5f), 1.5f);
    EXPECT_EQ(TweenEase(Curve::FromEase(Ease::OutCirc)).Evaluate(0.5f),
              EvaluateEase(Ease::OutCirc, 0.5f));
    EXPECT_FLOAT_EQ(TweenEase(Curve::Linear(0.0f, 0.0f, 1.0f, 2.0f)).Evaluate(0.5f), 1.0f);
}

}  // namespace
}  // namespace rr

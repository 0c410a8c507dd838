/*
 * Maps linear progress to eased progress with one closed formula per ease, after limiting the
 * input to [0, 1].
 */
#include "platform/Ease.h"

#include <algorithm>
#include <cmath>

namespace rr {

namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // The circular eases rely on this: InCirc at 1.2 would take the root of -0.44 and give NaN.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // Both halves meet at 0.5: 2 * 0.25 and 1 - 2 * 0.25.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            // The halves join at 0.5, where both roots are 0.
            return t < 0.5f
                       ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                       : (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f) * 0.5f;
    }
    // Reached only by a value that matches no enumerator, which then reads as linear.
    return t;
}

}  // namespace rr

#pragma once

namespace rr {

// The standard eases a tween can follow when no designer curve is given.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCirc,
    OutCirc,
    InOutCirc
};

// The eased progress for a linear progress t; t is clamped to [0, 1], and every ease gives 0
// at 0 and 1 at 1.
float EvaluateEase(Ease ease, float t);

}  // namespace rr

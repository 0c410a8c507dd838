/*
 * Builds curves from sorted keys or a standard ease and evaluates them; a standard ease, when set,
 * takes precedence over the keys.
 */
#include "platform/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rr {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // A stable sort keeps keys of equal time in the given order, which decides the two sides of a
    // jump.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times get slope 0 instead of a division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

Curve Curve::FromEase(Ease ease) {
    Curve curve;
    curve.ease_ = ease;
    return curve;
}

float Curve::Evaluate(float t) const {
    if (ease_)
        return EvaluateEase(*ease_, t);
    if (keys_.empty())
        return 0.0f;
    // NaN fails every comparison, so the search below would return end().
    if (std::isnan(t) || t <= keys_.front().time)
        return keys_.front().value;
    if (t >= keys_.back().time)
        return keys_.back().value;
    // The end checks leave t strictly inside, so next has a key before it and dt is above 0.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float v, const Key& k) { return v < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights; dt turns slopes per time into slopes per segment. Linear(0, 0, 2, 4) at t =
    // 1: 0.5 + 2 - 0.5 = 2.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace rr

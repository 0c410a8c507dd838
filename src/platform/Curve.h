#pragma once

#include <optional>
#include <vector>

#include "platform/Ease.h"

namespace rr {

// A designer float curve, used as an ease: keyframes with a value and in and out
// slopes, joined by cubic Hermite segments, held flat before the first key and
// after the last. A curve can also stand for one of the standard eases.
class Curve {
  public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        // The slope arriving at the key and the slope leaving it, in value per time.
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    Curve() = default;
    // Keys may come in any order; two keys at one time make a jump there.
    explicit Curve(std::vector<Key> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat ends: slow at the start and at the end.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    // A standard ease over [0, 1], such as Ease::OutCirc, evaluated exactly.
    static Curve FromEase(Ease ease);

    // The value at t; 0 for a curve without keys.
    float Evaluate(float t) const;

    const std::vector<Key>& Keys() const { return keys_; }
    const std::optional<Ease>& StandardEase() const { return ease_; }

  private:
    std::vector<Key> keys_;
    std::optional<Ease> ease_;
};

}  // namespace rr

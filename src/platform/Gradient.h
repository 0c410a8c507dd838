#pragma once

#include <vector>

#include "platform/Color.h"

namespace rr {

// A designer colour gradient: colours keyed at times in [0, 1], blended linearly
// between neighbouring keys and held flat before the first and after the last.
class Gradient {
  public:
    struct Key {
        Color color;
        float time = 0.0f;
    };

    Gradient() = default;
    // Keys may come in any order; two keys at one time make a hard step there.
    explicit Gradient(std::vector<Key> keys);
    // A gradient from one colour at 0 to another at 1.
    static Gradient Between(const Color& from, const Color& to);

    // The colour at t, t clamped to [0, 1]; white for a gradient without keys.
    Color Evaluate(float t) const;

    const std::vector<Key>& Keys() const { return keys_; }

  private:
    std::vector<Key> keys_;
};

}  // namespace rr

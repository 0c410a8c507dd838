#include "platform/Gradient.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rr {

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

Gradient Gradient::Between(const Color& from, const Color& to) {
    return Gradient({{from, 0.0f}, {to, 1.0f}});
}

Color Gradient::Evaluate(float t) const {
    if (keys_.empty())
        return Color();
    // A NaN time would fall through every comparison below; it reads as the start.
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    if (t <= keys_.front().time)
        return keys_.front().color;
    if (t >= keys_.back().time)
        return keys_.back().color;
    // The first key after t; the one before it is at or before t.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float v, const Key& k) { return v < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    return Color::Lerp(a.color, b.color, (t - a.time) / span);
}

}  // namespace rr

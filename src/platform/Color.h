/*
 * Holds a colour as four floats, opaque white by default, compared exactly and blended channel by
 * channel, alpha included.
 */
#pragma once

namespace rr {

// A linear colour with alpha, each channel in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    constexpr bool operator==(const Color&) const = default;

    // Uses t unclamped, so a t outside [0, 1] extrapolates: from 0.2 to 0.6, 0.5 gives 0.4 but 2
    // gives 1.
    static Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
};

}  // namespace rr

#pragma once

#include <array>

#include "platform/Color.h"

namespace rr {

// How colours look to an eye that lacks one kind of cone, and how far apart two colours lie
// for a human eye. The game's palette check and the tool that turns a screenshot into the
// views of colour-blind players use the same functions, so that what the check measures is
// what the pictures show.
namespace ColourVision {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

inline constexpr std::array<Vision, 4> kAll{Vision::Normal, Vision::Protanopia,
                                            Vision::Deuteranopia, Vision::Tritanopia};

const char* Name(Vision vision);

// A colour in CIE L*a*b* (D65 white).
struct Lab {
    double l = 0.0;
    double a = 0.0;
    double b = 0.0;
};

// The colour a sRGB colour (channels in [0, 1], as they reach the screen) looks like with the
// given vision, as sRGB again.
Color Simulate(const Color& srgb, Vision vision);

Lab ToLab(const Color& srgb);

// The CIEDE2000 colour difference.
double DeltaE2000(const Lab& x, const Lab& y);

// The CIEDE2000 difference of two sRGB colours as seen with the given vision.
double Difference(const Color& x, const Color& y, Vision vision);

}  // namespace ColourVision
}  // namespace rr

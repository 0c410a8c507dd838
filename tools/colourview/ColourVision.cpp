/*
 * Computes how a colour appears to an eye that lacks one kind of cone, and how far apart two
 * colours look. Difference joins the steps: it sends both colours through Simulate, then ToLab,
 * and measures the result with DeltaE2000. The matrices and the step to XYZ need linear light, so
 * Simulate decodes sRGB, applies a matrix and encodes again, and ToLab decodes once more. No state
 * is kept between calls.
 */
#include "ColourVision.h"

#include <algorithm>
#include <cmath>

namespace rr::ColourVision {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// The matrices of Machado, Oliveira and Fernandes, "A Physiologically-based Model for
// Simulation of Color Vision Deficiency", IEEE Transactions on Visualization and Computer
// Graphics 15(6), 2009, at severity 1.0 (a cone missing altogether, the strongest form of
// each kind), applied to linear RGB as the paper does.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

constexpr double kPi = 3.14159265358979323846;

// Undoes the sRGB curve, which is a straight line near black and a power above it: 0.5 becomes
// about 0.214.
double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double ToSrgb(double c) {
    // The matrices can push a channel out of range: pure red under protanopia gets -0.003882 in
    // blue, which becomes 0 here.
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

double Degrees(double radians) {
    return radians * 180.0 / kPi;
}

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

}  // namespace

const char* Name(Vision vision) {
    switch (vision) {
        case Vision::Normal:
            return "normal";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
    }
    // Reached only by a value outside the four enumerators, so that the function returns a usable
    // string on every path.
    return "normal";
}

Color Simulate(const Color& srgb, Vision vision) {
    if (vision == Vision::Normal)
        return srgb;
    // Normal has already returned, so the last branch stands for tritanopia.
    const Matrix& m = vision == Vision::Protanopia     ? kProtanopia
                      : vision == Vision::Deuteranopia ? kDeuteranopia
                                                       : kTritanopia;
    const double in[3] = {ToLinear(srgb.r), ToLinear(srgb.g), ToLinear(srgb.b)};
    double out[3] = {};
    for (int i = 0; i < 3; ++i)
        out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
    return Color(static_cast<float>(ToSrgb(out[0])), static_cast<float>(ToSrgb(out[1])),
                 static_cast<float>(ToSrgb(out[2])), srgb.a);
}

Lab ToLab(const Color& srgb) {
    const double r = ToLinear(srgb.r), g = ToLinear(srgb.g), b = ToLinear(srgb.b);
    // sRGB to XYZ, over the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    // No white divisor is needed, since these weights already add up to 1. White therefore gives x
    // = y = z = 1, hence l = 100 and a = b = 0.
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) {
        // Below d cubed, about 0.008856, a straight line replaces the cube root, whose slope grows
        // without bound towards zero. Black gives f = 4/29, and 116 * 4/29 - 16 = 0.
        constexpr double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3.0 * d * d) + 4.0 / 29.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// Sharma, Wu and Dalal, "The CIEDE2000 Color-Difference Formula: Implementation Notes,
// Supplementary Test Data, and Mathematical Observations", Color Research and Application
// 30(1), 2005, with kL = kC = kH = 1.
double DeltaE2000(const Lab& x, const Lab& y) {
    const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Stretches the a axis for colours near grey: g is 0.5 at zero chroma, about 0.146 at a mean
    // chroma of 25 and close to 0 for vivid colours.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * x.a, a2 = (1.0 + g) * y.a;
    const double c1p = std::hypot(a1, x.b), c2p = std::hypot(a2, y.b);
    const auto hue = [](double b, double a) {
        if (b == 0.0 && a == 0.0)
            return 0.0;
        // atan2 gives -180 to 180, while the hue terms below expect 0 to 360.
        const double h = Degrees(std::atan2(b, a));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);
    const double dL = y.l - x.l;
    const double dC = c2p - c1p;
    double dh = 0.0;
    // Takes the short way round the circle: from 350 to 10 the raw -340 becomes 20. With a grey on
    // either side the hue difference stays 0.
    if (c1p * c2p != 0.0) {
        dh = h2 - h1;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2.0));
    const double lMean = (x.l + y.l) / 2.0;
    const double cMeanP = (c1p + c2p) / 2.0;
    // If one colour is grey its hue is 0, so the plain sum is already the other colour's hue.
    double hMean = h1 + h2;
    if (c1p * c2p != 0.0) {
        // Hues more than 180 apart are averaged across the zero point: 350 and 10 add up to 360,
        // and (360 - 360) / 2 = 0, where a plain mean would give 180, the opposite hue.
        if (std::abs(h1 - h2) <= 180.0)
            hMean = (h1 + h2) / 2.0;
        else
            hMean = (h1 + h2 + (h1 + h2 < 360.0 ? 360.0 : -360.0)) / 2.0;
    }
    const double t =
        1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
        0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
    // A bell curve around hue 275, in the blues. It makes rT matter there and fade out elsewhere.
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cMeanP7 = std::pow(cMeanP, 7.0);
    const double rC = 2.0 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7.0)));
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    const double sL = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sC = 1.0 + 0.045 * cMeanP;
    const double sH = 1.0 + 0.015 * cMeanP * t;
    const double rT = -std::sin(Radians(2.0 * dTheta)) * rC;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    // The last term can be negative, so dC and dH must keep their signs until here.
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double Difference(const Color& x, const Color& y, Vision vision) {
    return DeltaE2000(ToLab(Simulate(x, vision)), ToLab(Simulate(y, vision)));
}

}  // namespace rr::ColourVision

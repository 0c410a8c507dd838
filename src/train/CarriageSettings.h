#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Curve.h"
#include "platform/Vec.h"

namespace rr {

// The designer data of the carriage template, with the defaults a designer would start from
// until the scene asset provides them.
struct CarriageSettings {
    std::string bodyMesh = "carriage";
    std::size_t bodySlotCount = 2;
    // The body's material slots that take the level colour.
    std::vector<std::int32_t> coloredMaterials{0, 1};
    std::string cannonMesh = "canon";
    // The level colour goes to slot 2 of the cannon, so it needs at least three.
    std::size_t cannonSlotCount = 3;
    // One colour per reachable carriage level, level 0 first (levels 0 to 14).
    std::vector<Color> colorsByLevel{
        {0.62f, 0.62f, 0.62f}, {0.30f, 0.69f, 0.31f}, {0.13f, 0.59f, 0.95f}, {0.61f, 0.15f, 0.69f},
        {1.00f, 0.60f, 0.00f}, {0.96f, 0.26f, 0.21f}, {0.00f, 0.74f, 0.83f}, {0.80f, 0.86f, 0.22f},
        {0.91f, 0.12f, 0.39f}, {0.25f, 0.32f, 0.71f}, {1.00f, 0.92f, 0.23f}, {0.47f, 0.33f, 0.28f},
        {0.00f, 0.59f, 0.53f}, {0.40f, 0.23f, 0.72f}, {1.00f, 0.84f, 0.00f}};
    Vec3 levelTextOffset{0.0f, 0.9f, 0.0f};
    float levelTextSize = 0.4f;
    // The cannon's base node faces the way the carriage runs, so its left is the loop's outside.
    Vec3 cannonOffset{0.0f, 0.5f, 0.0f};
    Vec3 firePointOffset{0.0f, 0.0f, 0.45f};
    std::string muzzleEffect = "muzzleFlash";
    Curve appearCurve = Curve::FromEase(Ease::OutCirc);
    Curve popUpCurve = Curve::FromEase(Ease::OutQuad);
};

}  // namespace rr

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace rr {

// The designer values of the rewards the head-up display shows: the sparks of a merge, the
// coins that fly from a kill to the gold counter, the confetti of a cleared wave and the pops and
// bounces. Sizes, distances and speeds are reference pixels of the 540 x 960 canvas.
struct HudRewardSettings {
    // How many elements each pool is stocked with when the display is built; a burst larger
    // than a pool takes back its oldest pieces instead of making new ones.
    std::size_t sparkCount = 64;
    std::size_t coinCount = 32;
    std::size_t confettiCount = 48;

    // A merge: sparks thrown out round the merged carriage, and its level number popping.
    std::size_t sparksPerMerge = 24;
    float sparkSize = 14.0f;
    float sparkSpeed = 420.0f;
    float sparkSeconds = 0.5f;
    float sparkGravity = 300.0f;
    Color sparkColor{1.0f, 0.78f, 0.2f, 1.0f};
    float labelPopScale = 2.2f;
    float labelPopSeconds = 0.4f;

    // A kill: a coin flies in an arc from the zombie to the gold counter, which pulses as it
    // lands. The coin is the bullet glyph, drawn round at any size.
    std::string coinGlyph = "\u2022";
    float coinSize = 72.0f;
    float coinSeconds = 0.6f;
    // How far the arc bows up, as a share of the flight's length.
    float coinArc = 0.35f;
    Color coinColor{1.0f, 0.8f, 0.16f, 1.0f};
    // With reduced motion the coin only shows at the counter, this long.
    float coinStillSeconds = 0.45f;

    // A cleared wave: confetti thrown up from behind the banner, falling and fluttering.
    std::size_t confettiPerWave = 48;
    float confettiWidth = 10.0f;
    float confettiHeight = 16.0f;
    float confettiSpeed = 560.0f;
    float confettiSeconds = 1.6f;
    float confettiGravity = 900.0f;
    std::vector<Color> confettiColors{{0.96f, 0.26f, 0.21f, 1.0f}, {1.0f, 0.8f, 0.16f, 1.0f},
                                      {0.3f, 0.69f, 0.31f, 1.0f},  {0.13f, 0.59f, 0.95f, 1.0f},
                                      {0.61f, 0.15f, 0.69f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};

    // A purchase: its button squashes and springs back.
    float bounceDepth = 0.14f;
    float bounceSeconds = 0.35f;
};

}  // namespace rr

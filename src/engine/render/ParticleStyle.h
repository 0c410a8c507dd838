#pragma once

#include <cstdint>

#include "platform/Color.h"
#include "platform/Vec.h"

namespace rr {

// How one kind of particle effect looks: a burst of soft dots thrown out from the node.
struct ParticleStyle {
    std::int32_t count = 14;
    // Seconds each particle lives (each one a little less, at random).
    float lifetime = 0.45f;
    // World units per second at the start.
    float speed = 3.0f;
    // Half the opening angle of the cone round the node's forward, in degrees; 180 throws
    // in every direction.
    float spreadDegrees = 180.0f;
    float startSize = 0.35f;
    float endSize = 0.1f;
    Color startColor{1.0f, 0.85f, 0.4f, 1.0f};
    Color endColor{1.0f, 0.3f, 0.1f, 0.0f};
    Vec3 gravity{0.0f, -4.0f, 0.0f};
    // A flash (a hit's sparks, a muzzle's fire), which the renderer leaves out while the player
    // asks for reduced motion.
    bool flash = false;
};

}  // namespace rr

#pragma once

#include <cstdint>
#include <string>

#include "combat/ParticleType.h"

namespace rr {

// The designer values of the projectile template. The defaults stand until the scene data
// sets them.
struct ProjectileSettings {
    std::string mesh = "projectile";
    // The base speed in units per second, before a cannon's factor.
    float speed = 10.0f;
    float hitDistance = 0.65f;
    ParticleType hitFxType = ParticleType::Proj0;
};

// The designer values of a hit-effect pool and its effect template.
struct HitFxSettings {
    std::string effect = "hit";
    // Seconds an effect plays before it returns to its pool.
    float lifeTime = 1.0f;
    std::int32_t poolSize = 10;
    ParticleType particleType = ParticleType::Proj0;
};

// The designer values of a cannon's muzzle effect.
struct CannonLookSettings {
    std::string muzzleEffect = "muzzle";
    float muzzleDuration = 0.25f;
};

}  // namespace rr

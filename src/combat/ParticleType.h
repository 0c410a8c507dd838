#pragma once

#include <cstdint>

namespace rr {

// The kinds of hit effect a projectile can ask the effect pools for.
enum class ParticleType : std::int32_t { Proj0 = 0 };

}  // namespace rr

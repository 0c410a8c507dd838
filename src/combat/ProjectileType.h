#pragma once

#include <cstdint>

namespace rr {

// The kinds of projectile a cannon can ask its pool manager for.
enum class ProjectileType : std::int32_t { Proj0 = 0 };

}  // namespace rr

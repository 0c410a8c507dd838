#pragma once

#include <cstdint>

#include "enemies/EnemyStats.h"

namespace rr {

// Hit points and gold of a zombie by the wave its stats come from.
class IEnemyStatsController {
  public:
    virtual ~IEnemyStatsController() = default;
    virtual EnemyStats GetEnemyStats(std::int32_t wave, bool isBoss) const = 0;
};

}  // namespace rr

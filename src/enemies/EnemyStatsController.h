#pragma once

#include "balance/BalanceData.h"
#include "enemies/IEnemyStatsController.h"

namespace rr {

// The balance formulas for zombie stats. The boss factor raises only the per-wave
// part of the gold; the base gold is paid unmultiplied.
class EnemyStatsController final : public IEnemyStatsController {
  public:
    explicit EnemyStatsController(const BalanceData& balanceData);

    EnemyStats GetEnemyStats(std::int32_t wave, bool isBoss) const override;

  private:
    const BalanceData& balanceData_;
};

}  // namespace rr

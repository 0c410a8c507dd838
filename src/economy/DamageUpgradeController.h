#pragma once

#include "economy/BaseUpgradeManager.h"

namespace rr {

class ITrainDamageManager;

// Buys cannon damage as a percentage on every cannon, up to level 40.
class DamageUpgradeController final : public BaseUpgradeManager {
  public:
    static constexpr std::int32_t kMaxLevel = 40;

    DamageUpgradeController(ITrainDamageManager& trainDamageManager,
                            ICurrencyManager& currencyManager, ITrainDataManager& trainDataManager,
                            const BalanceData& balanceData);

    // The damage percentage follows every level write.
    void SetLevel(std::int32_t value) override;
    void CalculateLevelPrice(std::int32_t lvl) override;
    bool CheckCanUpgrade() override;
    void UpgradeParameter() override {}

  private:
    ITrainDamageManager& trainDamageManager_;
};

}  // namespace rr

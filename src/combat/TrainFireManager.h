#pragma once

#include <cstdint>

#include "combat/ITrainDamageManager.h"

namespace rr {

struct BalanceData;

// The cannon formulas of the whole train, from the balance asset and the damage upgrade.
class TrainFireManager final : public ITrainDamageManager {
  public:
    // The balance asset must outlive the manager.
    explicit TrainFireManager(const BalanceData& balance);

    float PercentDamage() const override { return _percentDamage; }
    void SetPercentDamage(float percentDamage) override { _percentDamage = percentDamage; }
    float GetCanonDamage(std::int32_t lvl) const override;
    float GetCanonReload(std::int32_t lvl) const override;
    float GetProjectileSpeed(std::int32_t lvl) const override;

    float StartDamage;
    float startreloadTime = 0.5f;

  private:
    const BalanceData& _balance;
    float _percentDamage = 0.0f;
};

}  // namespace rr

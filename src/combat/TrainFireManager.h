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

    float PercentDamage() const override { return percentDamage_; }
    void SetPercentDamage(float percentDamage) override { percentDamage_ = percentDamage; }
    float GetCannonDamage(std::int32_t lvl) const override;
    float GetCannonReload(std::int32_t lvl) const override;
    float GetProjectileSpeed(std::int32_t lvl) const override;

    float startDamage;
    float startReloadTime = 0.5f;

  private:
    const BalanceData& balance_;
    float percentDamage_ = 0.0f;
};

}  // namespace rr

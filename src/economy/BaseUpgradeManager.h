#pragma once

#include <cstdint>

#include "balance/BalanceData.h"
#include "currency/ICurrencyManager.h"
#include "economy/ICarriageUpgradeManager.h"
#include "saveslots/ITrainDataManager.h"

namespace rr {

// The skeleton the four upgrades share: a level bought in the current level of the
// game, the price that follows from it, the two button flags and the purchase order.
class BaseUpgradeManager : public ICarriageUpgradeManager {
  public:
    BaseUpgradeManager(ICurrencyManager& currencyManager, ITrainDataManager& trainDataManager,
                       const BalanceData& balanceData, StatType statType);
    BaseUpgradeManager(const BaseUpgradeManager&) = delete;
    BaseUpgradeManager& operator=(const BaseUpgradeManager&) = delete;

    Observable<bool>& NotMax() override { return notMax_; }
    std::int32_t UpgradePrice() const override { return upgradePrice_; }
    Event<StatType, std::int32_t>& OnStatUpdate() override { return onStatUpdate_; }
    Event<std::int32_t>& onUpgradePriceChanged() override { return onUpgradePriceChanged_; }
    Observable<bool>& canPurchase() override { return canPurchase_; }
    // Applies the upgrade, charges the price of the level before the purchase, then
    // raises the level.
    void Upgrade() override;

    virtual std::int32_t Level() const { return level_; }
    // Stores the level, recomputes the price and announces the level, which saves it.
    virtual void SetLevel(std::int32_t value);
    virtual void CalculateLevelPrice(std::int32_t lvl);
    virtual void LoadStats(StatType type, std::int32_t lvl);
    virtual bool CheckCanUpgrade();
    virtual void UpgradeParameter() = 0;

    StatType statType() const { return statType_; }
    void SetUpgradePrice(std::int32_t value);

    // The price start + start * multiply * n, worked in float and truncated. A price
    // past the int32 range is held at its bound, so a high level can never wrap to a
    // negative price.
    static std::int32_t PriceAtLevel(float startPrice, float multiplyPerLevel, std::int32_t n);

  protected:
    // Re-evaluates the purchase and tells the buttons even when nothing changed.
    void SetCanPurchase();

    ICurrencyManager& currencyManager_;
    ITrainDataManager& trainDataManager_;
    const BalanceData& balanceData_;

  private:
    void OnCurrencyChange(CurrencyType type, std::int32_t val);

    std::int32_t level_ = 0;
    StatType statType_;
    std::int32_t upgradePrice_ = 0;
    Event<StatType, std::int32_t> onStatUpdate_;
    Event<std::int32_t> onUpgradePriceChanged_;
    Observable<bool> canPurchase_{true};
    Observable<bool> notMax_{false};
};

}  // namespace rr

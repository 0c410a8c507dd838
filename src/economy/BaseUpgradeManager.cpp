/*
 * Runs the purchase cycle shared by the upgrades. A loaded stat or a purchase goes through
 * SetLevel, which recalculates the price and raises onStatUpdate_, and the constructor's own
 * subscription passes that on to the train data. Gold changes lead back to SetCanPurchase, so the
 * flag follows both the gold and the price.
 */
#include "economy/BaseUpgradeManager.h"

#include <limits>

#include "savekeys/SaveBounds.h"

namespace rr {

BaseUpgradeManager::BaseUpgradeManager(ICurrencyManager& currencyManager,
                                       ITrainDataManager& trainDataManager,
                                       const BalanceData& balanceData, StatType statType)
    : currencyManager_(currencyManager),
      trainDataManager_(trainDataManager),
      balanceData_(balanceData),
      statType_(statType) {
    currencyManager_.onCurrencyChange().Subscribe(
        [this](CurrencyType type, std::int32_t val) { OnCurrencyChange(type, val); });
    trainDataManager_.onStatLoaded().Subscribe(
        [this](StatType type, std::int32_t lvl) { LoadStats(type, lvl); });
    onStatUpdate_.Subscribe([this](StatType type, std::int32_t lvl) {
        trainDataManager_.UpdateUpgradeData(type, lvl);
    });
}

void BaseUpgradeManager::Upgrade() {
    if (!canPurchase_.Value())
        return;
    UpgradeParameter();
    // The charge must precede SetLevel, which replaces UpgradePrice with that of the next level.
    // The flag is evaluated again at the end because the gold change was announced while the old
    // price still stood.
    currencyManager_.AddCurrency(CurrencyType::Gold, -UpgradePrice());
    SetLevel(Level() + 1);
    SetCanPurchase();
}

void BaseUpgradeManager::SetLevel(std::int32_t value) {
    level_ = value;
    CalculateLevelPrice(value);
    onStatUpdate_.Raise(statType_, level_);
}

// Leaves the price as it is; a derived class sets it with SetUpgradePrice.
void BaseUpgradeManager::CalculateLevelPrice(std::int32_t) {}

void BaseUpgradeManager::LoadStats(StatType type, std::int32_t lvl) {
    if (type != statType_)
        return;
    SetLevel(lvl);
    SetCanPurchase();
}

bool BaseUpgradeManager::CheckCanUpgrade() {
    // A level counts purchases in 32 bits; the last one it can hold is not bought past.
    return currencyManager_.IsEnough(CurrencyType::Gold, UpgradePrice()) &&
           Level() < SaveBounds::kMaxCarriageUpgradeLevel;
}

void BaseUpgradeManager::SetUpgradePrice(std::int32_t value) {
    upgradePrice_ = value;
    onUpgradePriceChanged_.Raise(value);
}

std::int32_t BaseUpgradeManager::PriceAtLevel(float startPrice, float multiplyPerLevel,
                                              std::int32_t n) {
    // With start 10, multiply 0.5 and n 3, 10 * 0.5 * 3 gives 15 and the price is 25.
    const float grown = startPrice * multiplyPerLevel * static_cast<float>(n);
    const float price = grown + startPrice;
    // 2^31 is the first float past the int32 range; a cast from there on is undefined.
    constexpr float kLimit = 2147483648.0f;
    // The negated test also sends NaN to the upper bound, where a plain >= would let it reach the
    // cast.
    if (!(price < kLimit))
        return std::numeric_limits<std::int32_t>::max();
    if (price <= -kLimit)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(price);
}

void BaseUpgradeManager::SetCanPurchase() {
    canPurchase_.ForceSet(CheckCanUpgrade());
}

void BaseUpgradeManager::OnCurrencyChange(CurrencyType type, std::int32_t) {
    if (type == CurrencyType::Gold)
        SetCanPurchase();
}

}  // namespace rr

#pragma once

#include <optional>

#include <cstdint>

#include "savekeys/StatType.h"
#include "ui/UiBaseUpgradeButton.h"

namespace rr {

// A speed or damage button: the base button that also shows its stat's level as "lvl N",
// counting from 1, and what the next level gives, a gain in percent that is the same at every
// level.
class UiUpgradeLevelButton final : public UiBaseUpgradeButton {
  public:
    UiUpgradeLevelButton(StatType statType, ICurrencyManager& currencyManager,
                         ICarriageUpgradeManager& trainUpgradeManager,
                         UiMonoUpgradeButton& upgradeButton, const NumberFormatter& numberFormatter,
                         std::optional<float> gainPercent = std::nullopt);

  private:
    void OnStatUpdate(StatType type, std::int32_t level);

    StatType statType_;
};

}  // namespace rr

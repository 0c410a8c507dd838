/*
 * Adds a level text and a gain text to the base upgrade button. The gain is written once, at
 * construction, while the level text is rewritten on the manager's stat updates.
 */
#include "ui/UiUpgradeLevelButton.h"

#include <string>

namespace rr {

UiUpgradeLevelButton::UiUpgradeLevelButton(StatType statType, ICurrencyManager& currencyManager,
                                           ICarriageUpgradeManager& trainUpgradeManager,
                                           UiMonoUpgradeButton& upgradeButton,
                                           const NumberFormatter& numberFormatter,
                                           std::optional<float> gainPercent)
    : UiBaseUpgradeButton(currencyManager, trainUpgradeManager, upgradeButton, numberFormatter),
      statType_(statType) {
    // Without a percentage or a text to hold it, nothing is written and the text keeps what it
    // had.
    if (gainPercent && upgradeButtonMono_.gainText)
        upgradeButtonMono_.gainText->SetText(numberFormatter_.FormatGain(*gainPercent));
    subscriptions_.Add(trainUpgradeManager_.OnStatUpdate().Subscribe(
        [this](StatType type, std::int32_t level) { OnStatUpdate(type, level); }));
}

// Updates for other stats arrive here too and are dropped. Levels count from 0, so level 0 reads
// "lvl1" and level 4 reads "lvl5".
void UiUpgradeLevelButton::OnStatUpdate(StatType type, std::int32_t level) {
    if (type != statType_ || !upgradeButtonMono_.levelText)
        return;
    // In 64 bits, so that the largest level still shows one more.
    upgradeButtonMono_.levelText->SetText("lvl" +
                                          std::to_string(static_cast<std::int64_t>(level) + 1));
}

}  // namespace rr

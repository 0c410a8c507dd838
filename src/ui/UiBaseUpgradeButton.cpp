/*
 * Joins one upgrade button's elements to the gold held and to the upgrade manager. A press goes
 * through Click to onClick_, whose first handler asks the manager to upgrade; price, purchase and
 * maximum changes come back as events that redraw the button. The price's colour depends on the
 * price, the gold and the blocked state, so a change of any of them ends in CheckEnoughColor.
 * Elements that are null are skipped.
 */
#include "ui/UiBaseUpgradeButton.h"

namespace rr {

UiBaseUpgradeButton::UiBaseUpgradeButton(ICurrencyManager& currencyManager,
                                         ICarriageUpgradeManager& trainUpgradeManager,
                                         UiMonoUpgradeButton& upgradeButton,
                                         const NumberFormatter& numberFormatter)
    : currencyManager_(currencyManager),
      trainUpgradeManager_(trainUpgradeManager),
      upgradeButtonMono_(upgradeButton),
      numberFormatter_(numberFormatter) {
    // The upgrade is the first handler of every press; the tutorial listens after it.
    subscriptions_.Add(onClick_.Subscribe([this] { trainUpgradeManager_.Upgrade(); }));
    if (upgradeButtonMono_.button)
        subscriptions_.Add(upgradeButtonMono_.button->OnPress().Subscribe([this] { Click(); }));
    subscriptions_.Add(currencyManager_.onCurrencyChange().Subscribe(
        [this](CurrencyType type, std::int32_t amount) { OnCurrencyChange(type, amount); }));
    subscriptions_.Add(trainUpgradeManager_.onUpgradePriceChanged().Subscribe(
        [this](std::int32_t price) { OnChangePrice(price); }));
    upgradeButtonMono_.disposable.Add(
        trainUpgradeManager_.canPurchase().Subscribe([this](bool val) { OnCanPurchase(val); }));
    upgradeButtonMono_.disposable.Add(
        trainUpgradeManager_.NotMax().Subscribe([this](bool val) { OnNotMax(val); }));
    if (upgradeButtonMono_.blockedLabel) {
        // A pointer going down on the blocked label raises only onBlockedPress_, so it asks for no
        // upgrade.
        upgradeButtonMono_.blockedLabel->AddEntry(UiPointerEvent::PointerDown,
                                                  [this] { onBlockedPress_.Raise(); });
        upgradeButtonMono_.blockedLabel->SetActive(false);
    }
    // The starting look, whatever the properties hold; the price stays as designed until the
    // first price event.
    OnCanPurchase(true);
    // These calls come after the subscriptions, so they override any look set while subscribing.
    ActivateTutorial(false);
    OnNotMax(true);
}

void UiBaseUpgradeButton::Click() {
    // Raises the event instead of upgrading directly, so a call from code runs the same handlers
    // in the same order as a press.
    onClick_.Raise();
}

void UiBaseUpgradeButton::OnCanPurchase(bool val) {
    // The label marks the button as inactive, hence the inverted alpha: 0 when a purchase is
    // possible, 1 when not.
    if (upgradeButtonMono_.inactiveLabel)
        upgradeButtonMono_.inactiveLabel->SetAlpha(val ? 0.0f : 1.0f);
}

void UiBaseUpgradeButton::OnNotMax(bool val) {
    if (upgradeButtonMono_.goldLabel)
        upgradeButtonMono_.goldLabel->SetAlpha(val ? 1.0f : 0.0f);
    if (upgradeButtonMono_.maxLabel)
        upgradeButtonMono_.maxLabel->SetAlpha(val ? 0.0f : 1.0f);
}

// The text is shortened but the colour check gets the exact price: 1234 reads "1.23K", while 1234
// is what the gold is compared with.
void UiBaseUpgradeButton::OnChangePrice(std::int32_t price) {
    if (upgradeButtonMono_.priceText)
        upgradeButtonMono_.priceText->SetText(numberFormatter_.FormatNumber(price));
    CheckEnoughColor(price);
}

void UiBaseUpgradeButton::CheckEnoughColor(std::int32_t price) {
    if (!upgradeButtonMono_.priceText)
        return;
    if (ignoreClick_) {
        // A blocked button cannot be bought from, whatever the gold held.
        upgradeButtonMono_.priceText->SetTextColor(upgradeButtonMono_.blockedLook.textColor);
        return;
    }
    upgradeButtonMono_.priceText->SetTextColor(currencyManager_.IsEnough(CurrencyType::Gold, price)
                                                   ? upgradeButtonMono_.enoughColor
                                                   : upgradeButtonMono_.notEnoughColor);
}

// The amount is not needed, since the check asks the currency manager itself; other currencies
// leave the colour alone.
void UiBaseUpgradeButton::OnCurrencyChange(CurrencyType type, std::int32_t /*amount*/) {
    if (type == CurrencyType::Gold)
        CheckEnoughColor(trainUpgradeManager_.UpgradePrice());
}

// The pointer takes precedence, and the plain visual is switched only where there is no pointer.
void UiBaseUpgradeButton::ActivateTutorial(bool val) {
    if (upgradeButtonMono_.pointer)
        upgradeButtonMono_.pointer->SetShown(val);
    else if (upgradeButtonMono_.tutorialVisual)
        upgradeButtonMono_.tutorialVisual->SetActive(val);
}

void UiBaseUpgradeButton::SetIgnoreClick(bool ignoreClick) {
    // Set before the colour check at the end, which reads it to choose between the blocked colour
    // and the gold-dependent ones.
    ignoreClick_ = ignoreClick;
    if (upgradeButtonMono_.button)
        upgradeButtonMono_.button->SetInteractable(!ignoreClick);
    if (upgradeButtonMono_.blockedLabel)
        upgradeButtonMono_.blockedLabel->SetActive(ignoreClick);
    upgradeButtonMono_.blockedLook.Show(ignoreClick);
    CheckEnoughColor(trainUpgradeManager_.UpgradePrice());
}

}  // namespace rr

#include "ui/UiBaseUpgradeButton.h"

namespace rr {

UiBaseUpgradeButton::UiBaseUpgradeButton(ICurrencyManager& currencyManager_,
                                         ICarriageUpgradeManager& trainUpgradeManager_,
                                         UiMonoUpgradeButton& upgradeButton,
                                         const NumberFormatter& numberFormatter_)
    : currencyManager(currencyManager_),
      trainUpgradeManager(trainUpgradeManager_),
      upgradeButtonMono(upgradeButton),
      numberFormatter(numberFormatter_) {
    // The upgrade is the first handler of every press; the tutorial listens after it.
    subscriptions.Add(onClick_.Subscribe([this] { trainUpgradeManager.Upgrade(); }));
    if (upgradeButtonMono.Button)
        subscriptions.Add(upgradeButtonMono.Button->OnPress().Subscribe([this] { Click(); }));
    subscriptions.Add(currencyManager.onCurrencyChange().Subscribe(
        [this](CurrencyType type, std::int32_t amount) { OnCurrencyChange(type, amount); }));
    subscriptions.Add(trainUpgradeManager.onUpgradePriceChanged().Subscribe(
        [this](std::int32_t price) { OnChangePrice(price); }));
    upgradeButtonMono.disposable_.Add(
        trainUpgradeManager.canPurchase().Subscribe([this](bool val) { OnCanPurchase(val); }));
    upgradeButtonMono.disposable_.Add(
        trainUpgradeManager.NotMax().Subscribe([this](bool val) { OnNotMax(val); }));
    if (upgradeButtonMono.blockedLabel) {
        upgradeButtonMono.blockedLabel->AddEntry(UiPointerEvent::PointerDown,
                                                 [this] { onBlockedPress_.Raise(); });
        upgradeButtonMono.blockedLabel->SetActive(false);
    }
    // The starting look, whatever the properties hold; the price stays as designed until the
    // first price event.
    OnCanPurchase(true);
    ActivateTutorial(false);
    OnNotMax(true);
}

void UiBaseUpgradeButton::Click() {
    onClick_.Raise();
}

void UiBaseUpgradeButton::OnCanPurchase(bool val) {
    if (upgradeButtonMono.InactiveLabel)
        upgradeButtonMono.InactiveLabel->SetAlpha(val ? 0.0f : 1.0f);
}

void UiBaseUpgradeButton::OnNotMax(bool val) {
    if (upgradeButtonMono.goldLabel)
        upgradeButtonMono.goldLabel->SetAlpha(val ? 1.0f : 0.0f);
    if (upgradeButtonMono.MaxLabel)
        upgradeButtonMono.MaxLabel->SetAlpha(val ? 0.0f : 1.0f);
}

void UiBaseUpgradeButton::OnChangePrice(std::int32_t price) {
    if (upgradeButtonMono.priceText)
        upgradeButtonMono.priceText->SetText(numberFormatter.FormatNumber(price));
    CheckEnoughColor(price);
}

void UiBaseUpgradeButton::CheckEnoughColor(std::int32_t price) {
    if (!upgradeButtonMono.priceText)
        return;
    if (ignoreClick_) {
        // A blocked button cannot be bought from, whatever the gold held.
        upgradeButtonMono.priceText->SetTextColor(upgradeButtonMono.blockedLook.textColor);
        return;
    }
    upgradeButtonMono.priceText->SetTextColor(currencyManager.IsEnough(CurrencyType::Gold, price)
                                                  ? upgradeButtonMono.EnoughColor
                                                  : upgradeButtonMono.NotEnoughColor);
}

void UiBaseUpgradeButton::OnCurrencyChange(CurrencyType type, std::int32_t /*amount*/) {
    if (type == CurrencyType::Gold)
        CheckEnoughColor(trainUpgradeManager.UpgradePrice());
}

void UiBaseUpgradeButton::ActivateTutorial(bool val) {
    if (upgradeButtonMono.pointer)
        upgradeButtonMono.pointer->SetShown(val);
    else if (upgradeButtonMono.tutorialVisual)
        upgradeButtonMono.tutorialVisual->SetActive(val);
}

void UiBaseUpgradeButton::SetIgnoreClick(bool ignoreClick) {
    ignoreClick_ = ignoreClick;
    if (upgradeButtonMono.Button)
        upgradeButtonMono.Button->SetInteractable(!ignoreClick);
    if (upgradeButtonMono.blockedLabel)
        upgradeButtonMono.blockedLabel->SetActive(ignoreClick);
    upgradeButtonMono.blockedLook.Show(ignoreClick);
    CheckEnoughColor(trainUpgradeManager.UpgradePrice());
}

}  // namespace rr

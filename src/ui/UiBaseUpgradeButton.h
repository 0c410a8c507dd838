#pragma once

#include <cstdint>

#include "currency/CurrencyType.h"
#include "currency/ICurrencyManager.h"
#include "economy/ICarriageUpgradeManager.h"
#include "platform/Subscription.h"
#include "ui/ITutorialAffected.h"
#include "ui/NumberFormatter.h"
#include "ui/UiMonoUpgradeButton.h"

namespace rr {

// The logic of an upgrade button: shows the upgrade's price coloured by the gold held, whether
// it can be bought and whether it is at its maximum, and asks the upgrade manager to upgrade
// on every press. The merge button is one of these as it is.
class UiBaseUpgradeButton : public ITutorialAffected {
  public:
    UiBaseUpgradeButton(ICurrencyManager& currencyManager,
                        ICarriageUpgradeManager& trainUpgradeManager,
                        UiMonoUpgradeButton& upgradeButton, const NumberFormatter& numberFormatter);
    ~UiBaseUpgradeButton() override = default;
    UiBaseUpgradeButton(const UiBaseUpgradeButton&) = delete;
    UiBaseUpgradeButton& operator=(const UiBaseUpgradeButton&) = delete;

    Event<>& OnClick() override { return onClick_; }
    void ActivateTutorial(bool val) override;
    bool IgnoreClick() const override { return ignoreClick_; }
    void SetIgnoreClick(bool ignoreClick) override;
    Event<>& OnBlockedPress() override { return onBlockedPress_; }

    void Click();

  protected:
    void OnCanPurchase(bool val);
    void OnNotMax(bool val);
    void OnChangePrice(std::int32_t price);
    void CheckEnoughColor(std::int32_t price);
    void OnCurrencyChange(CurrencyType type, std::int32_t amount);

    ICurrencyManager& currencyManager_;
    ICarriageUpgradeManager& trainUpgradeManager_;
    UiMonoUpgradeButton& upgradeButtonMono_;
    const NumberFormatter& numberFormatter_;
    // The subscriptions to the services' events, ended with the button.
    SubscriptionBag subscriptions_;

  private:
    Event<> onClick_;
    Event<> onBlockedPress_;
    bool ignoreClick_ = false;
};

}  // namespace rr

#pragma once

#include <cstdint>
#include <optional>

#include "currency/ICurrencyManager.h"
#include "platform/ITweenService.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"
#include "platform/Tween.h"
#include "ui/NumberFormatter.h"

namespace rr {

// How the gold number pulses: from scale down to 1 over seconds; no tweens, no pulse.
struct GoldPulse {
    ITweenService* tweens = nullptr;
    float scale = 1.2f;
    float seconds = 0.25f;
    // False where coins fly to the counter: a gain then pulses as each coin lands (Pulse),
    // and only spending pulses at once.
    bool onGain = true;
};

// Shows the gold held in the short number format. With tweens, the number pulses (grows and
// settles back) whenever the amount changes, so a kill's pay or a purchase catches the eye.
class GoldCurrencyPanel {
  public:
    GoldCurrencyPanel(ICurrencyManager& currencyManager, IUiText& goldText,
                      const NumberFormatter& numberFormatter, GoldPulse pulse = GoldPulse());
    ~GoldCurrencyPanel() { pulseTween_.Kill(); }
    GoldCurrencyPanel(const GoldCurrencyPanel&) = delete;
    GoldCurrencyPanel& operator=(const GoldCurrencyPanel&) = delete;

    // Grows the number and lets it settle back, unless the panel is still.
    void Pulse();
    // With reduced motion the number changes without pulsing.
    void SetStill(bool still);

  private:
    void OnGold(std::int32_t amount);

    IUiText& goldText_;
    const NumberFormatter& numberFormatter_;
    GoldPulse pulse_;
    std::optional<std::int32_t> shown_;
    bool still_ = false;
    Tween pulseTween_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr

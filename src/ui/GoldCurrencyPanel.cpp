/*
 * Turns each gold announcement into the number's text and, when the amount really moved, a scale
 * tween. OnGold compares with the amount last shown, Pulse restarts the tween, and SetStill stops
 * it at normal size.
 */
#include "ui/GoldCurrencyPanel.h"

namespace rr {

GoldCurrencyPanel::GoldCurrencyPanel(ICurrencyManager& currencyManager, IUiText& goldText,
                                     const NumberFormatter& numberFormatter, GoldPulse pulse)
    : goldText_(goldText), numberFormatter_(numberFormatter), pulse_(pulse) {
    subscriptions_.Add(currencyManager.onCurrencyChange().Subscribe(
        [this](CurrencyType, std::int32_t amount) { OnGold(amount); }));
}

void GoldCurrencyPanel::OnGold(std::int32_t amount) {
    goldText_.SetText(numberFormatter_.FormatNumber(amount));
    // Every upgrade re-announces the gold; only a new amount pulses.
    const bool changed = shown_.has_value() && *shown_ != amount;
    const bool gain = shown_.has_value() && amount > *shown_;
    shown_ = amount;
    // The first amount has nothing to compare with, so it does not pulse. With onGain false, 50 to
    // 80 stays quiet here and 80 to 30 pulses.
    if (changed && (pulse_.onGain || !gain))
        Pulse();
}

void GoldCurrencyPanel::SetStill(bool still) {
    still_ = still;
    if (still) {
        pulseTween_.Kill();
        goldText_.SetScale(Vec2(1.0f));
    }
}

void GoldCurrencyPanel::Pulse() {
    if (still_ || pulse_.tweens == nullptr)
        return;
    pulseTween_.Kill();
    IUiText* text = &goldText_;
    pulseTween_ = pulse_.tweens->FloatFromTo([text](float s) { text->SetScale(Vec2(s)); },
                                             pulse_.scale, 1.0f, pulse_.seconds, Ease::OutQuad);
}

}  // namespace rr

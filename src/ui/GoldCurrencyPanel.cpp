#include "ui/GoldCurrencyPanel.h"

namespace rr {

GoldCurrencyPanel::GoldCurrencyPanel(ICurrencyManager& currencyManager, IUiText& goldtext,
                                     const NumberFormater& numberFormater)
    : _goldtext(goldtext) {
    subscriptions_.Add(currencyManager.onCurrencyChange().Subscribe(
        [this, &numberFormater](CurrencyType, std::int32_t amount) {
            _goldtext.SetText(numberFormater.FormatNumber(amount));
        }));
}

}  // namespace rr
